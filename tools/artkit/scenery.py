"""Things that several screens and stages show: clouds, mountains, paving, fire, lightning and light."""

import math
from collections.abc import Callable, Sequence
from random import Random

from .canvas import Canvas, Point
from .inks import Ramp
from .painting import painted

_LATTICE = 64


class Noise:
    """Smooth random values between 0 and 1, which repeat after `across` and `down` units."""

    def __init__(self, seed: int, across: int = _LATTICE, down: int = _LATTICE) -> None:
        random = Random(seed)
        self._values = [[random.random() for _ in range(across)] for _ in range(down)]
        self._across, self._down = across, down

    def __call__(self, x: float, y: float = 0) -> float:
        column, row = math.floor(x), math.floor(y)
        u, v = x - column, y - row
        u, v = u * u * (3 - 2 * u), v * v * (3 - 2 * v)
        left, right = column % self._across, (column + 1) % self._across
        upper, lower = self._values[row % self._down], self._values[(row + 1) % self._down]
        top = upper[left] + (upper[right] - upper[left]) * u
        return top + (lower[left] + (lower[right] - lower[left]) * u - top) * v

    def rough(self, x: float, y: float = 0) -> float:
        """With finer detail laid over it."""
        return self(x, y) * 0.57 + self(x * 2 + 7.3, y * 2 + 3.1) * 0.28 + self(x * 4 + 1.7, y * 4 + 5.9) * 0.15


def halo(radius_x: int, radius_y: int, ramp: Ramp, strength: float = 1) -> Canvas:
    """A pool of light, to be added to the picture."""

    def level(x: int, y: int) -> float:
        return max(1 - math.hypot(x / radius_x - 1, y / radius_y - 1), 0) ** 1.6 * strength

    return painted(radius_x * 2, radius_y * 2, ramp.glow(level))


def clouds(width: int, height: int, ramp: Ramp, seed: int, cover: float = 0.5) -> Canvas:
    """Long clouds, lit from below. The picture tiles sideways."""
    cells = width // 80
    noise = Noise(seed, cells)

    def density(x: int, y: int) -> float:
        return noise.rough(x * cells / width, y / 13) - (1 - cover) - (2 * y / height - 1) ** 4 * 0.6

    def ink(x: int, y: int) -> int:
        here = density(x, y)
        return ramp.at(0.42 + (here - density(x + 1, y + 3)) * 3.6 - here * 1.2, x, y) if here > 0 else 0

    return painted(width, height, ink)


def billows(width: int, height: int, ramp: Ramp, seed: int) -> Canvas:
    """The top of a bank of cloud, lit from above. The picture tiles sideways."""
    random = Random(seed)
    picture = Canvas(width, height)
    for top in range(8, height + 8, 5):
        for _ in range(width // 16):
            middle, centre, radius = random.uniform(0, width), top + random.uniform(-2, 2), random.uniform(9, 20)
            puff = ramp.shade(lambda x, y: 0.62 - (y - centre) / radius * 0.9 - top / height * 0.45)
            for shift in (-width, 0, width):
                picture.ellipse(middle + shift, centre, radius, radius * 0.32, puff)
    return picture


def mountains(width: int, height: int, peaks: Sequence[Point], ramp: Ramp, seed: int, steep: float = 0.8) -> Canvas:
    """Peaks lit from the right, whose feet fade into mist of the ramp's middle colour."""
    noise = Noise(seed)
    picture = Canvas(width, height)
    for middle, top in sorted(peaks, key=lambda peak: peak[1]):

        def level(x: int, y: int) -> float:
            across, down = x - middle, y - top + 4
            spur = noise.rough(across / (down + 14) * 5 + middle, y / 22) - 0.5
            lit = 0.72 if across / down + spur * 3.2 > 0.15 else 0.16
            mist = (y / height) ** 2
            return (lit + spur * 0.5) * (1 - mist) + 0.5 * mist

        for x in range(width):
            rise = abs(x - middle) * steep
            skyline = top + rise + (noise.rough(x / 13, middle) - 0.5) * min(rise * 1.5 + 2, 20)
            picture.rect(x, round(skyline), 1, height, ramp.shade(level))
    return picture


def paving(width: int, height: int, spread: float, rows: int, ink: Callable[[int, int, float], int]) -> Canvas:
    """Flagstones in perspective, `spread` times as wide at the bottom as at the top.

    `ink` is given a pixel and its relief: -1 in a joint, up to 1 on a worn edge, near 0 on a stone's face.
    """
    noise = Noise(rows)

    def stone(x: int, y: int) -> tuple[int, int]:
        scale = 1 + (spread - 1) * y / height
        row = math.floor((1 - 1 / scale) / (1 - 1 / spread) * rows)
        return math.floor((x - width / 2) / scale / 38 + row % 2 / 2), row

    def relief(x: int, y: int) -> float:
        here = stone(x, y)
        if here != stone(x + 1, y) or here != stone(x, y + 1):
            return -1
        if here != stone(x, y - 1):
            return noise(x / 7, y)
        return (noise(*here) - 0.5) * 0.5 + (noise.rough(x / 14, y / 2.5) - 0.5) * 0.6

    return painted(width, height, lambda x, y: ink(x, y, relief(x, y)))


def flame(width: int, height: int, ramp: Ramp, phase: float) -> Canvas:
    """One frame of a fire, which loops as `phase` goes from 0 to 1."""
    noise = Noise(width, down=3)

    def level(x: int, y: int) -> float:
        up, across = 1 - y / height, (x + 0.5) / width * 2 - 1
        lick = noise.rough(x / (3 + width / 9), y / height * 2.5 + phase * 3)
        return (1 - across * across) * (1 - up) ** 0.6 * 1.5 - 0.12 - lick * (0.5 + up * 0.8)

    return painted(width, height, ramp.glow(level))


def lightning(width: int, height: int, ramp: Ramp, seed: int) -> Canvas:
    """A forked bolt from the top of the picture to its bottom."""
    random = Random(seed)

    def jagged(start: complex, end: complex) -> list[complex]:
        if abs(end - start) < 7:
            return [start, end]
        middle = (start + end) / 2 + (end - start) * 1j * random.uniform(-0.2, 0.2)
        return jagged(start, middle)[:-1] + jagged(middle, end)

    trunk = jagged(complex(width / 2, 0), complex(width / 2, height))
    roots = [trunk[len(trunk) * part // 7] for part in (1, 2, 4)]
    forks = [jagged(root, root + complex(width * side, height * 0.3)) for root, side in zip(roots, (0.3, -0.35, 0.25))]
    picture = Canvas(width, height)
    for path, shift, level in [*((fork, 0, 0.7) for fork in forks), (trunk, 0, 1), (trunk, 1, 1)]:
        for start, end in zip(path, path[1:]):
            picture.line((start.real + shift, start.imag), (end.real + shift, end.imag), ramp(level))
    for level in (0.45, 0.2):
        picture.outline(ramp(level))
    return picture


def specks(width: int, height: int, ramp: Ramp, seed: int, count: int, size: Point = (1, 1)) -> Canvas:
    """Scattered stars, embers or petals. The brightest are the given size and the rest smaller."""
    random = Random(seed)
    picture = Canvas(width, height)
    for _ in range(count):
        x, y, level = random.randrange(width), random.randrange(height), random.uniform(0.3, 1)
        picture.rect(x, y, math.ceil(size[0] * level), math.ceil(size[1] * level), ramp(level))
    return picture


def cylinder(ramp: Ramp, left: float, width: float, gain: float = 1) -> Callable[[int, int], int]:
    """The ink of an upright round thing that is lit from the right."""
    return ramp.shade(lambda x, y: (0.15 + 0.75 * math.exp(-((((x - left) / width - 0.72) * 3) ** 2))) * gain)
