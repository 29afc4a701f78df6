"""Turns solids into lit pixels."""

import math
import random
from collections.abc import Iterator, Sequence
from functools import cache

from .geometry import Frame, Vec

# (x, y, depth, light): y is up, a greater depth is nearer, and light runs from -1 to 1.
Fragment = tuple[int, int, float, float]

LIGHT = Vec(0.5, 0.62, 0.6).unit()


def tube(start: Vec, end: Vec, radii: tuple[float, float], capped: bool, plump: float = 1) -> Iterator[Fragment]:
    """A tapered rod. Less `plump` flattens it into a band that faces the viewer."""
    first, last = radii
    run = end - start
    square = run.x * run.x + run.y * run.y or 1e-6
    margin = max(radii)
    for y in _pixels(min(start.y, end.y) - margin, max(start.y, end.y) + margin):
        for x in _pixels(min(start.x, end.x) - margin, max(start.x, end.x) + margin):
            dx, dy = x + 0.5 - start.x, y + 0.5 - start.y
            along = (dx * run.x + dy * run.y) / square
            sink = 0.0
            if not 0 <= along <= 1:
                if not capped:
                    continue
                sink = margin * 0.25  # Keeps a round end from showing through the next rod of a chain.
                along = 0 if along < 0 else 1
            radius = first + (last - first) * along
            across_x, across_y = (dx - run.x * along) / radius, (dy - run.y * along) / radius
            height = 1 - across_x * across_x - across_y * across_y
            if height > 0:
                height = math.sqrt(height)
                light = across_x * LIGHT.x + across_y * LIGHT.y + height * LIGHT.z
                yield x, y, start.z + run.z * along + height * radius * plump - sink, light


def ball(frame: Frame, cuts: Sequence[Sequence[float]]) -> Iterator[Fragment]:
    """The unit sphere of `frame`, less whatever lies beyond one of the planes (x, y, z, distance)."""
    du, dv, dw = frame.duals()
    square = du.z * du.z + dv.z * dv.z + dw.z * dw.z
    for x, y, u, v, w in _rays(frame, 1):
        middle = -(u * du.z + v * dv.z + w * dw.z) / square
        half_chord = middle * middle - (u * u + v * v + w * w - 1) / square
        if half_chord <= 0:
            continue
        depth = middle + math.sqrt(half_chord)
        u, v, w = u + du.z * depth, v + dv.z * depth, w + dw.z * depth
        if cuts and any(u * a + v * b + w * c > distance for a, b, c, distance in cuts):
            continue
        nx, ny, nz = du.x * u + dv.x * v + dw.x * w, du.y * u + dv.y * v + dw.y * w, du.z * u + dv.z * v + dw.z * w
        yield x, y, frame.origin.z + depth, (nx * LIGHT.x + ny * LIGHT.y + nz * LIGHT.z) / math.hypot(nx, ny, nz)


def polyhedron(frame: Frame, faces: Sequence[Vec]) -> Iterator[Fragment]:
    """The solid whose local points p have p . face <= 1 for every face."""
    du, dv, dw = frame.duals()
    normals = [du * face.x + dv * face.y + dw * face.z for face in faces]
    planes = [(-n.x / n.z, -n.y / n.z, 1 / n.z, n.unit().dot(LIGHT)) for n in (n + Vec(0, 0, 1e-6) for n in normals)]
    front = [plane for plane in planes if plane[2] > 0]
    back = [plane for plane in planes if plane[2] < 0]
    for x, y, *_ in _rays(frame, 1.5):
        dx, dy = x + 0.5 - frame.origin.x, y + 0.5 - frame.origin.y
        depth, light = min([(a * dx + b * dy + c, light) for a, b, c, light in front])
        for a, b, c, _light in back:
            if a * dx + b * dy + c > depth:
                break
        else:
            yield x, y, frame.origin.z + depth, light


_SQUARE_FACES = (Vec(1, 0, 0), Vec(-1, 0, 0), Vec(0, 1, 0), Vec(0, -1, 0), Vec(0, 0, 1), Vec(0, 0, -1))

# A box with its twelve edges bevelled.
BLOCK_FACES = _SQUARE_FACES + tuple(
    (first + second) * 0.6
    for index, first in enumerate(_SQUARE_FACES)
    for second in _SQUARE_FACES[:index]
    if first.dot(second) == 0
)


@cache
def rock_faces(seed: int) -> list[Vec]:
    """A rough stone about the size of the unit sphere."""
    dice = random.Random(seed)
    corners = [Vec(x, y, z).unit() for x in (-1, 1) for y in (-1, 1) for z in (-1, 1)]
    return [
        (face + Vec(*(dice.random() - 0.5 for _ in range(3))) * 0.55).unit() * 1.08
        for face in (*_SQUARE_FACES, *corners)
    ]


def _pixels(low: float, high: float) -> range:
    return range(math.floor(low), math.ceil(high))


def _rays(frame: Frame, radius: float) -> Iterator[tuple[int, int, float, float, float]]:
    """The pixels around a sphere of `frame`, each with its local coordinates at the depth of the centre."""
    du, dv, dw = frame.duals()
    centre = frame.origin
    width = radius * math.hypot(frame.x.x, frame.y.x, frame.z.x)
    height = radius * math.hypot(frame.x.y, frame.y.y, frame.z.y)
    for y in _pixels(centre.y - height, centre.y + height):
        dy = y + 0.5 - centre.y
        for x in _pixels(centre.x - width, centre.x + width):
            dx = x + 0.5 - centre.x
            yield x, y, du.x * dx + du.y * dy, dv.x * dx + dv.y * dy, dw.x * dx + dw.y * dy
