"""PNG contact sheets, for looking at sprites without starting the game."""

import struct
import zlib
from collections.abc import Sequence

from .colour import Colour
from .formats import Sprite

_BACKDROP: Colour = (92, 100, 116)
_MARGIN = 3


def contact_sheet(sprites: Sequence[Sprite], width: int = 800, zoom: int = 2) -> bytes:
    """Lays sprites out in rows `width` pixels wide, with the axes of each row on one level."""
    lines: list[bytes] = []
    for row in _rows(sprites, width):
        above = max(sprite.axis[1] for sprite in row)
        below = max(sprite.canvas.height - sprite.axis[1] for sprite in row)
        for y in range(-above - _MARGIN, below + _MARGIN):
            colours = [colour for sprite in row for colour in _line(sprite, y)]
            colours = (colours + [_BACKDROP] * width)[:width]
            lines += [b"".join(bytes(colour) * zoom for colour in colours)] * zoom
    return png(lines)


def png(lines: Sequence[bytes]) -> bytes:
    """A picture from rows of red, green and blue bytes."""
    chunks = (
        b"IHDR" + struct.pack(">II5B", len(lines[0]) // 3, len(lines), 8, 2, 0, 0, 0),
        b"IDAT" + zlib.compress(b"".join(b"\0" + line for line in lines)),
        b"IEND",
    )
    return b"\x89PNG\r\n\x1a\n" + b"".join(
        struct.pack(">I", len(chunk) - 4) + chunk + struct.pack(">I", zlib.crc32(chunk)) for chunk in chunks
    )


def _rows(sprites: Sequence[Sprite], width: int) -> list[list[Sprite]]:
    rows: list[list[Sprite]] = []
    used = width
    for sprite in sprites:
        if used + sprite.canvas.width + _MARGIN > width:
            rows.append([])
            used = 0
        rows[-1].append(sprite)
        used += sprite.canvas.width + _MARGIN
    return rows


def _line(sprite: Sprite, y: int) -> list[Colour]:
    indices = (sprite.canvas.get(x, y + sprite.axis[1]) for x in range(-_MARGIN, sprite.canvas.width))
    return [sprite.palette[index] if index else _BACKDROP for index in indices]
