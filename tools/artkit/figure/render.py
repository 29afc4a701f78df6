"""Draws a posed figure as a cel-shaded, outlined sprite."""

from __future__ import annotations

import math
from bisect import bisect
from collections.abc import Iterable, Mapping
from dataclasses import dataclass
from typing import Any, NamedTuple

from ..canvas import Canvas, polygon_spans
from .body import LOOSE, Shape, bones_of, fragments
from .geometry import Vec
from .materials import BASE, DEEP, GLOW, LIT, OUTLINE, SHADE, SHINE, Materials
from .pose import Build, Pose, Skeleton, pose_skeleton, read_poses

# The light at which each tone above the deepest begins.
_MATTE_STEPS = (0.02, 0.45, 0.86)
_SHINY_STEPS = (0.1, 0.5, 0.78, 0.95)

_NEIGHBOURS = ((1, 0), (-1, 0), (0, 1), (0, -1))
_OUTLINE_GAP = 2.5  # A part this far in front of another is outlined against it.

Pixel = tuple[int, int]  # from the axis, y up
Box = tuple[int, int, int, int]  # left, top, right, bottom as the engine reads them: from the axis, y down


class Surface(NamedTuple):
    depth: float
    material: str
    tone: int
    part: str


@dataclass(frozen=True)
class Shot:
    """Everything that decides what one sprite looks like."""

    pose: Pose
    phase: float = 0  # of the wave in hair and cloth, from 0 to 1
    smear: str = ""  # the part that leaves a trail,
    smear_from: Pose | None = None  # and where the trail starts


@dataclass(frozen=True)
class Drawing:
    canvas: Canvas
    axis: tuple[int, int]
    boxes: Mapping[str, Box]  # by part
    skeleton: Skeleton


class Figure:
    def __init__(self, recipe: Mapping[str, Any]) -> None:
        colours = recipe["palettes"][0]
        self.materials = Materials(colours)
        self.palettes = [self.materials.palette(colours | changes) for changes in recipe["palettes"]]
        self.poses = read_poses(recipe["poses"])
        self._build = Build(**recipe["build"])
        self._shapes = [Shape(**shape) for shape in recipe["body"]["shapes"]]
        self._face = recipe["face"]

    def draw(self, shot: Shot, zoom: float = 1, face: bool = True) -> Drawing:
        skeleton = pose_skeleton(self._build, shot.pose, zoom)
        surfaces, boxes = self._surfaces(shot, skeleton)
        pixels = self._smear(shot, skeleton, zoom) | self._inked(surfaces, zoom)
        if face and shot.pose.look > 0:
            pixels |= self._features(shot.pose, skeleton, surfaces)
        left, top, right, bottom = _bounds(pixels)
        canvas = Canvas(right - left + 1, bottom - top + 1)
        for (x, y), index in pixels.items():
            canvas.put(x - left, -1 - y - top, index)
        return Drawing(canvas, (-left, -top), boxes, skeleton)

    def _surfaces(self, shot: Shot, skeleton: Skeleton) -> tuple[dict[Pixel, Surface], dict[str, Box]]:
        """The nearest surface at every pixel, and the extent of every part, hidden or not."""
        nearest: dict[Pixel, Surface] = {}
        covered: dict[str, list[Pixel]] = {}
        for seed, shape in enumerate(self._shapes):
            steps = _SHINY_STEPS if shape.shiny else _MATTE_STEPS
            for part, frame in bones_of(shape, shot.pose, skeleton):
                bias = shape.light - (0.14 if part in ("larm", "lleg") else 0)  # Far limbs are in the shade.
                pixels = covered.setdefault(part, [])
                for x, y, depth, light in fragments(shape, frame, Vec(*shot.pose.wind), shot.phase, seed):
                    pixels.append(pixel := (x, y))
                    if pixel not in nearest or nearest[pixel].depth < depth:
                        nearest[pixel] = Surface(depth, shape.of, DEEP + bisect(steps, light + bias), part)
        return nearest, {part: _bounds(pixels) for part, pixels in covered.items() if pixels and part != LOOSE}

    def _inked(self, surfaces: Mapping[Pixel, Surface], zoom: float) -> dict[Pixel, int]:
        """Adds the outlines, and the shadows that nearer things cast."""
        index = self.materials.index
        pixels: dict[Pixel, int] = {}
        outlines: dict[Pixel, int] = {}
        cast_x, cast_y = round(0.7 * zoom), round(1.6 * zoom)
        for (x, y), (depth, material, tone, part) in surfaces.items():
            above = surfaces.get((x + cast_x, y + cast_y))
            if material == GLOW:
                tone = min(tone + 1, SHINE)
            elif above and above.depth > depth + 0.4 * zoom and (above.material, above.part) != (material, part):
                tone = max(min(tone - 1, SHADE), DEEP)
            pixels[x, y] = index(material, tone)
            for dx, dy in _NEIGHBOURS:
                beside = surfaces.get((x + dx, y + dy))
                if not beside:
                    outlines[x + dx, y + dy] = index(material, OUTLINE)
                elif depth - beside.depth > _OUTLINE_GAP * (zoom if beside.part != part else zoom**0.5 * 1.5):
                    outlines[x + dx, y + dy] = index(material, OUTLINE if beside.part != part else DEEP)
        return pixels | outlines

    def _features(self, pose: Pose, skeleton: Skeleton, surfaces: Mapping[Pixel, Surface]) -> dict[Pixel, int]:
        """Eyes and mouth are too small to model, so they are stamped on from hand-placed pixels."""
        rows = self._face[pose.face]
        centre = skeleton["head"].point(self._face["centre"])
        tilt = round((pose.nod + pose.spin) / 30) * 30
        pixels = {}
        for dx in range(-8, 9):
            for dy in range(-8, 9):
                offset = Vec(dx, dy).tilted(-tilt)
                row, column = len(rows) // 2 - round(offset.y), len(rows[0]) // 2 + round(offset.x)
                pixel = math.floor(centre.x) + dx, math.floor(centre.y) + dy
                on_head = pixel in surfaces and surfaces[pixel].part == "head"
                if on_head and 0 <= row < len(rows) and 0 <= column < len(rows[row]) and rows[row][column] != ".":
                    pixels[pixel] = self.materials.ink(self._face["inks"][rows[row][column]])
        return pixels

    def _smear(self, shot: Shot, skeleton: Skeleton, zoom: float) -> dict[Pixel, int]:
        """A crescent along the arc that a fist, foot or tool has just swept."""
        if not shot.smear_from:
            return {}
        before = pose_skeleton(self._build, shot.smear_from, zoom)
        (old_pivot, old), (pivot, new) = self._swing(shot.smear, before), self._swing(shot.smear, skeleton)
        sweep = (math.degrees(math.atan2(old.y, old.x) - math.atan2(new.y, new.x)) + 180) % 360 - 180

        def point(along: float, inset: float) -> tuple[float, float]:
            radius = old.length() + (new.length() - old.length()) * math.sqrt(along)
            place = old_pivot + (pivot - old_pivot) * along + old.unit().tilted(sweep * along) * (radius * (1 - inset))
            return place.x, place.y

        pixels = {}
        steps = [step / 16 for step in range(17)]
        bands = ((SHADE, 0.44, 0.5, 5), (BASE, 0, 0.36, 2.2), (LIT, 0, 0.24, 1.6), (SHINE, 0, 0.12, 1.1))
        for tone, outer, inner, taper in bands:
            edge = [point(along, outer * along**2) for along in steps]
            edge += [point(along, outer * along**2 + (inner - outer) * along**taper) for along in reversed(steps)]
            for y, left, right in polygon_spans(edge):
                pixels |= {(x, y): self.materials.index(GLOW, tone) for x in range(left, right) if y >= 0}
        return pixels

    def _swing(self, part: str, skeleton: Skeleton) -> tuple[Vec, Vec]:
        """The joint that a part swings from, and the way from there to its tip, flat in the picture."""
        side = part[0]
        if part == "tool":
            pivot, tip = skeleton["rarm"].origin, skeleton["tool"].point((0, self._build.tool, 0))
        elif part.endswith("arm"):
            pivot, tip = skeleton[part].origin, skeleton[side + "hand"].point((0, -8, 0))
        else:
            pivot, tip = skeleton[side + "thigh"].origin, skeleton[side + "foot"].point((9, -4, 0))
        return pivot, Vec(tip.x - pivot.x, tip.y - pivot.y)


def _bounds(pixels: Iterable[Pixel]) -> Box:
    columns, rows = zip(*pixels)
    return min(columns), -1 - max(rows), max(columns), -1 - min(rows)
