"""Letter shapes, read from pixel sheets or written with a broad nib, and their metal finish.

A shape is a canvas whose pixels are 0 or 1.
"""

import math
from collections.abc import Mapping, Sequence
from dataclasses import dataclass
from pathlib import Path

from .canvas import Canvas, Point
from .inks import Ramp

Stroke = Sequence[Point]

_GRID_WIDTH = 4  # of an ordinary letter
_GRID_HEIGHT = 6


def read_glyphs(path: Path) -> dict[str, Canvas]:
    """A sheet is blocks of glyphs drawn in "#" and ".", each block under a line of their characters."""
    shapes = {}
    for block in path.read_text().split("\n\n"):
        for character, *rows in zip(*(line.split() for line in block.splitlines()), strict=True):
            shapes[character] = shape = Canvas(len(rows[0]), len(rows))
            shape.pixels = bytearray(pixel == "#" for pixel in "".join(rows))
    return shapes


def read_strokes(path: Path) -> dict[str, list[Stroke]]:
    """A line is a character and its strokes, parted by commas. A point is two digits: column and row."""
    return {
        line[0]: [[(int(x), int(y)) for x, y in stroke.split()] for stroke in line[2:].split(",")]
        for line in path.read_text().splitlines()
    }


@dataclass(frozen=True)
class Pen:
    height: int
    width: int  # of an ordinary letter
    nib: Sequence[int]  # the thickness of upright and of level strokes
    slant: float = 0

    def letter(self, strokes: Sequence[Stroke]) -> Canvas:
        nib_x, nib_y = self.nib
        step_x, step_y = (self.width - nib_x) / _GRID_WIDTH, (self.height - nib_y) / _GRID_HEIGHT
        columns = max(x for stroke in strokes for x, _ in stroke)
        shape = Canvas(round(columns * step_x) + nib_x, self.height)
        for stroke in strokes:
            points = [(round(x * step_x), round(y * step_y)) for x, y in stroke]
            for (x0, y0), (x1, y1) in zip(points, points[1:]):
                steps = max(abs(x1 - x0), abs(y1 - y0), 1)
                for step in range(steps + 1):
                    x, y = x0 + (x1 - x0) * step / steps, y0 + (y1 - y0) * step / steps
                    shape.rect(round(x), round(y), nib_x, nib_y, 1)
        return slanted(shape, self.slant)

    def write(self, alphabet: Mapping[str, Sequence[Stroke]], text: str) -> Canvas:
        shape = Canvas(len(text) * self.width * 2, self.height)
        x = 0
        for character in text:
            if character == " ":
                x += self.width // 2
                continue
            letter = self.letter(alphabet[character])
            shape.paste(letter, x, 0)
            x += letter.width - self.overhang() + self.nib[0] // 3 + 1
        return shape.crop(*shape.bounds())

    def overhang(self) -> int:
        """How far the top of a letter leans past its foot."""
        return math.floor((self.height - 1) * self.slant)


def slanted(shape: Canvas, slant: float) -> Canvas:
    leaning = Canvas(shape.width + math.floor((shape.height - 1) * slant), shape.height)
    for y in range(shape.height):
        leaning.paste(shape.crop(0, y, shape.width, 1), math.floor((shape.height - 1 - y) * slant), y)
    return leaning


def emboldened(shape: Canvas) -> Canvas:
    """Thickens upright strokes, except where that would close a gap."""
    bold = Canvas(shape.width + 1, shape.height)
    bold.rect(0, 0, bold.width, bold.height, lambda x, y: shape.get(x, y) or shape.get(x - 1, y) > shape.get(x + 1, y))
    return bold


def embossed(shape: Canvas, face: Ramp, outline: int, depth: int = 0) -> Canvas:
    """Polished metal, outlined, that stands `depth` pixels out of the picture. Small letters are only shaded."""
    bevel = shape.height // 30 + 1 if shape.height > 12 else 0

    def level(x: int, y: int) -> float:
        down = y / shape.height
        if not bevel:
            return 1.05 - down * 0.85
        if not (shape.get(x, y - bevel) and shape.get(x - 1, y)):
            return 1.1 - down * 0.4
        if not (shape.get(x, y + bevel) and shape.get(x + 1, y)):
            return 0.3 - down * 0.15
        return 0.95 - down * 0.85 if down < 0.52 else down * 0.7 - 0.1  # The horizon, mirrored in the metal.

    picture = Canvas(shape.width + depth // 2 + 2, shape.height + depth + 2)
    front = Canvas(picture.width, picture.height)
    for y in range(shape.height):
        for x in range(shape.width):
            if shape.get(x, y):
                front.put(x + 1, y + 1, face.at(level(x, y), x, y) if bevel > 1 else face(level(x, y)))
                for step in range(1, depth + 1):
                    picture.put(x + 1 + step // 2, y + 1 + step, face(0))
    front.outline(outline)
    picture.outline(outline)
    picture.paste(front, 0, 0)
    return picture
