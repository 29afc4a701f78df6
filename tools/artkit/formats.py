"""Writers of the engine's binary files."""

from __future__ import annotations

import io
import re
import struct
import zipfile
from collections.abc import Mapping, Sequence
from dataclasses import dataclass, replace

from .canvas import Canvas
from .colour import Palette, palette_bytes

Files = dict[str, bytes]  # Contents by relative file name.

_ARCHIVE_HEADER_SIZE = 512
_ARCHIVE_VERSION = 0x01000100

# A PCX run repeats one byte up to 63 times. A lone byte that looks like a run's count needs a run too.
_PCX_RUN = re.compile(rb"(.)\1{1,62}|[\xc0-\xff]", re.DOTALL)


@dataclass(frozen=True)
class Sprite:
    group: int
    image: int
    canvas: Canvas
    axis: tuple[int, int]  # The pixel that is drawn at the sprite's position.
    palette: Palette

    def trimmed(self) -> Sprite:
        """The same sprite without its transparent margin."""
        x, y, width, height = self.canvas.bounds()
        return replace(self, canvas=self.canvas.crop(x, y, width, height), axis=(self.axis[0] - x, self.axis[1] - y))


def pcx(canvas: Canvas, palette: Palette) -> bytes:
    stride = canvas.width + canvas.width % 2
    header = struct.pack(
        "<4B6H49xBHH58x", 10, 5, 1, 8, 0, 0, canvas.width - 1, canvas.height - 1, 72, 72, 1, stride, 1
    )
    rows = (bytes(canvas.row(y)).ljust(stride, b"\0") for y in range(canvas.height))
    packed = b"".join(_PCX_RUN.sub(lambda run: bytes([0xC0 | len(run[0]), run[0][0]]), row) for row in rows)
    return header + packed + b"\x0c" + palette_bytes(palette)


def sprite_archive(sprites: Sequence[Sprite]) -> bytes:
    """Neighbouring sprites with equal palettes share one palette in the engine."""
    groups = {sprite.group for sprite in sprites}
    header = struct.pack(
        "<12s5I", b"VorlanexSpr", _ARCHIVE_VERSION, len(groups), len(sprites), _ARCHIVE_HEADER_SIZE, 32
    )
    archive = bytearray(header.ljust(_ARCHIVE_HEADER_SIZE, b"\0"))
    previous: Palette | None = None
    for sprite in sprites:
        # Each picture keeps its palette even when it is shared, because portraits are loaded alone.
        picture = pcx(sprite.canvas, sprite.palette)
        following = len(archive) + 32 + len(picture)
        shared = sprite.palette == previous
        fields = following, len(picture), *sprite.axis, sprite.group, sprite.image, 0, shared
        archive += struct.pack("<Ii5h?13x", *fields) + picture
        previous = sprite.palette
    return bytes(archive)


def palette_file(palette: Palette) -> bytes:
    """An .act file, which lists the colours from last to first."""
    colours = palette_bytes(palette)
    return b"".join(colours[start : start + 3] for start in range(765, -1, -3))


def font_file(strip: Canvas, palette: Palette, definition: str) -> bytes:
    """`strip` holds the glyphs side by side, and `definition` says where each one is."""
    picture, text = pcx(strip, palette), definition.encode()
    start = 64
    header = struct.pack("<12s5I", b"VorlanexFnt", 0x100, start, len(picture), start + len(picture), len(text))
    return header.ljust(start, b"\0") + picture + text


def wav(samples: Sequence[float], rate: int) -> bytes:
    """16-bit mono from samples between -1 and 1."""
    data = struct.pack(f"<{len(samples)}h", *(round(max(-1.0, min(1.0, sample)) * 32767) for sample in samples))
    form = struct.pack("<4s4sIHHIIHH4sI", b"WAVE", b"fmt ", 16, 1, 1, rate, rate * 2, 2, 16, b"data", len(data))
    return b"RIFF" + struct.pack("<I", len(form) + len(data)) + form + data


def sound_archive(sounds: Mapping[tuple[int, int], bytes]) -> bytes:
    """Packs WAV files under their (group, number)."""
    header = struct.pack("<12s3I", b"VorlanexSnd", _ARCHIVE_VERSION, len(sounds), _ARCHIVE_HEADER_SIZE)
    archive = bytearray(header.ljust(_ARCHIVE_HEADER_SIZE, b"\0"))
    for (group, number), data in sounds.items():
        archive += struct.pack("<IIii", len(archive) + 16 + len(data), len(data), group, number) + data
    return bytes(archive)


def zip_archive(files: Files) -> bytes:
    """Entries are sorted and undated, so the archive is the same on every build."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for name, data in sorted(files.items()):
            entry = zipfile.ZipInfo(name)
            entry.external_attr = 0o644 << 16
            archive.writestr(entry, data, zipfile.ZIP_DEFLATED)
    return buffer.getvalue()
