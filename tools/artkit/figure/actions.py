"""Draws the sprites that a fighter's actions call for, and writes its animation file."""

from collections.abc import Mapping, Sequence
from dataclasses import dataclass, replace

from ..canvas import Canvas
from ..formats import Sprite
from .effects import Effect, draw_effect
from .pose import Pose
from .render import Box, Drawing, Figure, Shot

_BODY_PARTS = ("head", "trunk", "larm", "rarm", "lleg", "rleg")

# Other fighters' throws carry a victim by these bones: the next two groups hold its sprite with the axis there.
_HOLDS = ("waist", "head")


@dataclass(frozen=True)
class Action:
    name: str
    frames: Sequence[str]
    wave: int = 0  # How often the wave in hair and cloth goes round in one play.


class Animator:
    def __init__(self, figure: Figure) -> None:
        self.sprites: list[Sprite] = []
        self._figure = figure
        self._drawn: dict[Shot, tuple[str, Drawing]] = {}
        self._texts: dict[int, list[str]] = {}

    def add_hit_sprite(self, group: int, image: int, pose: str, held: bool) -> None:
        shot = Shot(self._figure.poses[pose])
        drawing = self._figure.draw(shot)
        self._drawn[shot] = self._add(group, image, drawing.canvas, drawing.axis), drawing
        for number, bone in enumerate(_HOLDS if held else (), group + 1):
            place = drawing.skeleton[bone].origin
            axis = drawing.axis[0] + round(place.x), drawing.axis[1] - round(place.y)
            self._add(number, image, drawing.canvas, axis)

    def add_action(self, number: int, action: Action) -> None:
        lines = self._begin(number, action.name)
        previous = None
        for place, text in enumerate(action.frames):
            source, ticks, *words = text.split()
            options = dict(word.partition("=")[::2] for word in words)
            if options.pop("loop", None) is not None:
                lines.append("LoopStart")
            if source.startswith("@"):
                lines.append(f"{source[1:]}, 0,0, {ticks}" + (f", {options['flip']}" if options else ""))
                continue
            hit, smear = options.pop("hit", ""), options.pop("smear", "")
            pose = self._pose(source, options)
            phase = place * action.wave / len(action.frames) % 1
            key, drawing = self._draw(Shot(pose, phase, smear, previous if smear else None), number)
            lines += _box_lines(1, [_grown(drawing.boxes[part], 2) for part in hit.split("+") if part])
            lines += _box_lines(2, [_grown(drawing.boxes[part], -1) for part in _BODY_PARTS])
            lines.append(f"{key}, 0,0, {ticks}")
            previous = pose

    def add_effect(self, number: int, effect: Effect) -> None:
        lines = self._begin(number, effect.name)
        for frame in range(effect.frames):
            if effect.hit and effect.active[0] <= frame + 1 <= effect.active[1]:
                lines += _box_lines(1, [effect.hit]) + _box_lines(2, [effect.hit] if effect.solid else [])
            key = self._add(number, frame, *draw_effect(effect, frame, self._figure.materials))
            lines.append(f"{key}, 0,0, {effect.ticks}")

    def animation_file(self) -> str:
        return "\n".join(line for _, lines in sorted(self._texts.items()) for line in (*lines, ""))

    def _begin(self, number: int, name: str) -> list[str]:
        return self._texts.setdefault(number, [f"; {name}", f"[Begin Action {number}]"])

    def _pose(self, source: str, changes: Mapping[str, str]) -> Pose:
        """Reads "name" or "first>second:amount", with numbers of the pose changed."""
        first, _, rest = source.partition(">")
        pose = self._figure.poses[first]
        if rest:
            second, amount = rest.split(":")
            pose = pose.blend(self._figure.poses[second], float(amount))
        return replace(pose, **{key: float(value) for key, value in changes.items()})

    def _draw(self, shot: Shot, group: int) -> tuple[str, Drawing]:
        if shot not in self._drawn:
            taken = {sprite.image for sprite in self.sprites if sprite.group == group}
            image = min(set(range(len(taken) + 1)) - taken)
            drawing = self._figure.draw(shot)
            self._drawn[shot] = self._add(group, image, drawing.canvas, drawing.axis), drawing
        return self._drawn[shot]

    def _add(self, group: int, image: int, canvas: Canvas, axis: tuple[int, int]) -> str:
        self.sprites.append(Sprite(group, image, canvas, axis, self._figure.palettes[0]).trimmed())
        return f"{group},{image}"


def _grown(box: Box, margin: int) -> Box:
    left, top, right, bottom = box
    return left - margin, top - margin, right + margin, bottom + margin


def _box_lines(kind: int, boxes: Sequence[Sequence[int]]) -> list[str]:
    lines = [f"  Clsn{kind}[{index}] = {', '.join(map(str, box))}" for index, box in enumerate(boxes)]
    return [f"Clsn{kind}: {len(boxes)}", *lines] if boxes else []
