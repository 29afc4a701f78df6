"""Colours, blends and shading ramps."""

from collections.abc import Sequence

Colour = tuple[int, int, int]
Palette = Sequence[Colour]  # Up to 256 entries; the engine never draws entry 0.


def rgb(text: str) -> Colour:
    """Reads "#rrggbb"."""
    red, green, blue = bytes.fromhex(text.removeprefix("#"))
    return red, green, blue


def mix(first: Colour, second: Colour, amount: float) -> Colour:
    red, green, blue = (round(a + (b - a) * amount) for a, b in zip(first, second))
    return red, green, blue


def gradient(stops: Sequence[Colour], count: int) -> list[Colour]:
    """`count` colours that run evenly through two or more stops."""
    colours = []
    for step in range(count):
        position = step * (len(stops) - 1) / max(count - 1, 1)
        index = min(int(position), len(stops) - 2)
        colours.append(mix(stops[index], stops[index + 1], position - index))
    return colours


def palette_bytes(palette: Palette) -> bytes:
    """The 768 bytes of a full palette, padded with black."""
    if len(palette) > 256:
        raise ValueError(f"a palette holds 256 colours, not {len(palette)}")
    return bytes(channel for colour in palette for channel in colour).ljust(768, b"\0")
