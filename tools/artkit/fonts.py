"""Turns NAME.fnt.toml into the font NAME.fnt. The keys of a recipe are the fields of `Font`."""

from collections.abc import Mapping, Sequence
from dataclasses import dataclass, field
from pathlib import Path
from typing import Any

from .canvas import Canvas
from .colour import Colour, gradient, rgb
from .formats import Files, font_file
from .inks import Ramp
from .lettering import Pen, embossed, emboldened, read_glyphs, read_strokes
from .recipe import read_recipe

# The glyphs are drawn in bank 0, which is the end of the palette. A bank's first colour is transparent.
_BANK_SIZE = 16
_OUTLINE = 256 - _BANK_SIZE + 1
_FACE = Ramp(_OUTLINE + 1, _BANK_SIZE - 2)


@dataclass(frozen=True)
class Font:
    glyphs: str | Sequence[str] = ""  # sheets of pixel glyphs, a later one's replacing an earlier's, or
    strokes: str = ""  # an alphabet of capitals, to be written with
    pen: Mapping[str, Any] = field(default_factory=dict)  # these fields of `Pen`
    aliases: Mapping[str, str] = field(default_factory=dict)  # characters that borrow another's shape
    banks: Sequence[Sequence[str]] = ()  # Without any, the font is of one colour.
    proportional: bool = False  # Each pixel glyph is only as wide as its shape.
    bold: bool = False
    depth: int = 0
    descent: int = 0  # rows below the line that the text is printed on
    # Blank columns on either side of a pixel glyph, which the spacing takes back between letters. A text
    # that ends at a column and one that begins there are then twice as far apart.
    margin: int = 0


def make_font(recipe: Path) -> Files:
    font = Font(**read_recipe(recipe))
    shapes = _shapes(font, recipe.parent)
    if not font.banks:
        glyphs = {character: _padded(shape, font.margin) for character, shape in shapes.items()}
        gap = -2 * font.margin
        # A blank is two thirds of a letter "n", or as wide as any glyph of a fixed font.
        blank = (glyphs["n"].width + gap) * 2 // 3 if font.proportional else glyphs["0"].width + gap
        return {recipe.stem: _pack(glyphs, [(0, 0, 0), (255, 255, 255)], 1, blank - gap, gap, font.descent)}
    glyphs = {character: embossed(shape, _FACE, _OUTLINE, font.depth) for character, shape in shapes.items()}
    overlap = Pen(**font.pen).overhang() + font.depth // 2 + 1 if font.strokes else 1
    # The engine takes the cell's width both for a blank and for a digit of the combo count.
    cell = glyphs["0"].width - (overlap if font.strokes else glyphs["0"].width // 3)
    return {recipe.stem: _pack(glyphs, _palette(font.banks), _BANK_SIZE, cell, -overlap, font.descent)}


def _shapes(font: Font, folder: Path) -> dict[str, Canvas]:
    if font.strokes:
        pen = Pen(**font.pen)
        shapes = {character: pen.letter(strokes) for character, strokes in read_strokes(folder / font.strokes).items()}
        shapes |= {character.lower(): shape for character, shape in shapes.items()}
    else:
        sheets = [font.glyphs] if isinstance(font.glyphs, str) else font.glyphs
        shapes = {character: shape for sheet in sheets for character, shape in read_glyphs(folder / sheet).items()}
    if font.bold:
        shapes = {character: emboldened(shape) for character, shape in shapes.items()}
    if font.proportional:
        shapes = {character: _narrowed(shape) for character, shape in shapes.items()}
    return shapes | {alias: shapes[character] for alias, character in font.aliases.items()}


def _padded(shape: Canvas, margin: int) -> Canvas:
    """With a column to the next letter."""
    cell = Canvas(margin + shape.width + 1 + margin, shape.height)
    cell.paste(shape, margin, 0)
    return cell


def _narrowed(shape: Canvas) -> Canvas:
    x, _, width, _ = shape.bounds()
    return shape.crop(x, 0, width, shape.height)


def _palette(banks: Sequence[Sequence[str]]) -> list[Colour]:
    palette: list[Colour] = []
    for outline, *face in banks:
        palette[:0] = [(0, 0, 0), rgb(outline), *gradient([rgb(stop) for stop in face], _FACE.count)]
    return [(0, 0, 0)] * (256 - len(palette)) + palette


def _pack(glyphs: Mapping[str, Canvas], palette: list[Colour], colours: int, cell: int, gap: int, descent: int) -> bytes:
    strip = Canvas(sum(glyph.width for glyph in glyphs.values()), glyphs["0"].height)
    lines = ["[Def]", f"size = {cell},{strip.height}", f"spacing = {gap},0", f"colors = {colours}"]
    lines += [f"offset = 0,{-descent}", "type = variable", "[Map]"]
    x = 0
    for character, glyph in glyphs.items():
        strip.paste(glyph, x, 0)
        lines.append(f"0x{ord(character):02x} {x} {glyph.width}")
        x += glyph.width
    return font_file(strip, palette, "\n".join(lines) + "\n")
