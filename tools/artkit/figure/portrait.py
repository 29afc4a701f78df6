"""Portraits: painted in curved strokes, over a close-up of the figure if the recipe names a pose."""

from collections.abc import Mapping, Sequence
from typing import Any

from ..canvas import Canvas, Point
from ..colour import Palette
from .render import Figure, Shot

_LARGE = (120, 140)
_SMALL = 25
_REDUCTION = 3


def draw_portraits(figure: Figure, recipe: Mapping[str, Any]) -> tuple[Canvas, Canvas]:
    """The small portrait and the large one."""
    large = Canvas(*_LARGE)
    if "pose" in recipe:
        drawing = figure.draw(Shot(figure.poses[recipe["pose"]]), recipe["zoom"], face=False)
        head = drawing.skeleton["head"].origin
        x, y = recipe["head"]
        large.paste(drawing.canvas, x - drawing.axis[0] - round(head.x), y - drawing.axis[1] + round(head.y))
    for stroke in recipe["strokes"]:
        ink = figure.materials.ink(stroke["ink"])
        if "fill" in stroke:
            outline = _curve(stroke["fill"], closed=True)
            large.polygon(outline, ink)
            if "edge" in stroke:
                _trace(large, outline, figure.materials.ink(stroke["edge"]))
        else:
            _trace(large, _curve(stroke["line"], closed=False), ink)
    side = _SMALL * _REDUCTION
    return _reduced(large.crop(*recipe["small"], side, side), figure.palettes[0]), large


def _curve(path: str, closed: bool) -> list[Point]:
    """Reads points "x,y x,y ...". The curve bends past a point that begins with "~", and meets the others."""
    words = path.split()
    points = [complex(*map(float, word.lstrip("~").split(","))) for word in words]
    curve = []
    for index, (word, point) in enumerate(zip(words, points)):
        if not word.startswith("~"):
            curve.append(point)
            continue
        start, end = (
            (points[other] + point) / 2 if words[other].startswith("~") else points[other]
            for other in (index - 1, (index + 1) % len(points))
        )
        curve += [start * (1 - t) ** 2 + point * 2 * t * (1 - t) + end * t * t for t in (n / 6 for n in range(7))]
    return [(point.real, point.imag) for point in curve + curve[:closed]]


def _trace(canvas: Canvas, points: Sequence[Point], ink: int) -> None:
    for start, end in zip(points, points[1:]):
        canvas.line(start, end, ink)


def _reduced(picture: Canvas, palette: Palette) -> Canvas:
    """Each pixel is the one of its block that lies nearest to the block's mean colour."""

    def ink(x: int, y: int) -> int:
        block = picture.crop(x * _REDUCTION, y * _REDUCTION, _REDUCTION, _REDUCTION).pixels.replace(b"\0", b"")
        if len(block) * 2 < _REDUCTION**2:
            return 0
        mean = [sum(channel) / len(block) for channel in zip(*(palette[index] for index in block))]
        return min(block, key=lambda index: sum((a - b) ** 2 for a, b in zip(palette[index], mean)))

    small = Canvas(_SMALL, _SMALL)
    small.rect(0, 0, _SMALL, _SMALL, ink)
    return small
