"""A picture of palette indices, with the drawing primitives. Index 0 is transparent."""

from __future__ import annotations

import math
from collections.abc import Callable, Iterator, Sequence

Point = tuple[float, float]

# A palette index, or a function that picks one for the pixel (x, y).
Ink = int | Callable[[int, int], int]

_BAYER = ((0, 8, 2, 10), (12, 4, 14, 6), (3, 11, 1, 9), (15, 7, 13, 5))


def dither(level: float, x: int, y: int) -> int:
    """Rounds `level` up or down in an ordered pattern, so that an area averages to it."""
    return math.floor(level + (_BAYER[y & 3][x & 3] + 0.5) / 16)


def polygon_spans(points: Sequence[Point]) -> Iterator[tuple[int, int, int]]:
    """The runs (y, first x, x past the last) of pixels whose centres lie inside a polygon."""
    edges = list(zip(points, [*points[1:], points[0]]))
    heights = [y for _, y in points]
    for y in range(math.floor(min(heights)), math.ceil(max(heights))):
        centre = y + 0.5
        crossings = sorted(
            x0 + (centre - y0) * (x1 - x0) / (y1 - y0)
            for (x0, y0), (x1, y1) in edges
            if (y0 <= centre) != (y1 <= centre)
        )
        for left, right in zip(crossings[::2], crossings[1::2]):
            yield y, math.ceil(left - 0.5), math.ceil(right - 0.5)


class Canvas:
    """Drawing is clipped to the picture, and reading outside it gives 0."""

    def __init__(self, width: int, height: int, fill: int = 0) -> None:
        self.width = width
        self.height = height
        self.pixels = bytearray([fill]) * (width * height)

    def get(self, x: int, y: int) -> int:
        return self.pixels[y * self.width + x] if 0 <= x < self.width and 0 <= y < self.height else 0

    def put(self, x: int, y: int, ink: Ink) -> None:
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y * self.width + x] = ink(x, y) if callable(ink) else ink

    def row(self, y: int) -> bytearray:
        return self.pixels[y * self.width : (y + 1) * self.width]

    def span(self, y: int, left: int, right: int, ink: Ink) -> None:
        """Fills row `y` from `left` up to, but not including, `right`."""
        columns = range(max(left, 0), min(right, self.width))
        if columns and 0 <= y < self.height:
            values = bytes(ink(x, y) for x in columns) if callable(ink) else bytes([ink]) * len(columns)
            start = y * self.width + columns.start
            self.pixels[start : start + len(values)] = values

    def rect(self, x: int, y: int, width: int, height: int, ink: Ink) -> None:
        for row in range(y, y + height):
            self.span(row, x, x + width, ink)

    def polygon(self, points: Sequence[Point], ink: Ink) -> None:
        for y, left, right in polygon_spans(points):
            self.span(y, left, right, ink)

    def ellipse(self, x: float, y: float, radius_x: float, radius_y: float, ink: Ink) -> None:
        for row in range(math.floor(y - radius_y), math.ceil(y + radius_y)):
            height = (row + 0.5 - y) / radius_y
            if abs(height) < 1:
                half = radius_x * math.sqrt(1 - height * height)
                self.span(row, math.ceil(x - half - 0.5), math.ceil(x + half - 0.5), ink)

    def line(self, start: Point, end: Point, ink: Ink) -> None:
        (x0, y0), (x1, y1) = start, end
        steps = max(math.ceil(max(abs(x1 - x0), abs(y1 - y0))), 1)
        for step in range(steps + 1):
            self.put(math.floor(x0 + (x1 - x0) * step / steps), math.floor(y0 + (y1 - y0) * step / steps), ink)

    def paste(self, source: Canvas, x: int, y: int) -> None:
        """Draws the opaque pixels of `source` with its top left corner at (x, y)."""
        for row in range(source.height):
            for column, index in enumerate(source.row(row)):
                if index:
                    self.put(x + column, y + row, index)

    def outline(self, ink: Ink) -> None:
        """Paints every transparent pixel that has an opaque one beside, above or below it."""
        rim = [
            (x, y)
            for y in range(self.height)
            for x in range(self.width)
            if not self.get(x, y)
            and (self.get(x - 1, y) or self.get(x + 1, y) or self.get(x, y - 1) or self.get(x, y + 1))
        ]
        for x, y in rim:
            self.put(x, y, ink)

    def crop(self, x: int, y: int, width: int, height: int) -> Canvas:
        """A copy of a rectangle that lies inside the picture."""
        part = Canvas(width, height)
        part.pixels = bytearray().join(self.row(row)[x : x + width] for row in range(y, y + height))
        return part

    def mirrored(self) -> Canvas:
        mirror = Canvas(self.width, self.height)
        mirror.pixels = bytearray().join(self.row(y)[::-1] for y in range(self.height))
        return mirror

    def bounds(self) -> tuple[int, int, int, int]:
        """The smallest (x, y, width, height) around the opaque pixels; one pixel when there are none."""
        rows = {y: row for y in range(self.height) if any(row := self.row(y))}
        if not rows:
            return 0, 0, 1, 1
        left = min(self.width - len(row.lstrip(b"\0")) for row in rows.values())
        right = max(len(row.rstrip(b"\0")) for row in rows.values())
        return left, min(rows), right - left, max(rows) - min(rows) + 1
