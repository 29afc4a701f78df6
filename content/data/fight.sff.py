"""The pictures of the fight screen. Bars and frames are drawn for the left side and mirrored for the right."""

from artkit.canvas import Canvas, dither
from artkit.inks import Inks
from artkit.lettering import embossed, read_glyphs, slanted
from artkit.painting import CONTENT, capitals, painted, within

inks = Inks()
EDGE = inks.colour("#120c24")
STEEL = inks.ramp("#2c2850 #7f86b8 #f4f4ff", 10)
WELL = inks.ramp("#100c24 #34285c", 5)
GOLD = inks.ramp("#781c18 #e06020 #ffc23c #fffbe0", 14)
RED = inks.ramp("#480c20 #c01c30 #ff6040 #ffe8c8", 14)
TEAL = inks.ramp("#102c68 #1a78b0 #54e4dc #f0fffc", 14)
LEAN = 0.5


def bar(group, width, height, fill):
    """Image 0 is the frame, 1 the damage just taken and 2 the fill. The axis is the fill's top right corner."""
    strip = slanted(Canvas(width, height, 1), LEAN).mirrored()

    def gloss(ramp, gain):
        return within(strip, ramp.shade(lambda x, y: (1 if y == 1 else 0.85 - y / height * 0.45) * gain - 0.2 * (1 - x / width)))

    frame = Canvas(strip.width + 6, height + 6)
    frame.paste(within(strip, WELL.shade(lambda x, y: y / height)), 3, 3)
    for ink in (EDGE, STEEL.shade(lambda x, y: 0.95 - y / height * 0.4), EDGE):
        frame.outline(ink)
    yield inks.sprite(group, 0, frame, (strip.width + 3, 3))
    yield inks.sprite(group, 1, gloss(RED, 0.62), (strip.width, 0))
    yield inks.sprite(group, 2, gloss(fill, 1), (strip.width, 0))


def name_plate(width, height):
    """Keeps a name legible against any stage. It thins out to the right."""
    dark = WELL.shade(lambda x, y: 0.7 - y / height * 0.7)
    return painted(width, height, lambda x, y: dither(min((width - x - y * LEAN) / 24, 1), x, y) > 0 and dark(x, y))


def face_frame(side, ramp):
    picture = Canvas(side + 4, side + 4)
    picture.rect(2, 2, side, side, ramp.shade(lambda x, y: y / side * 0.35))
    picture.outline(STEEL.shade(lambda x, y: 1 - y / side * 0.6))
    picture.outline(EDGE)
    return picture


def cross():
    picture = Canvas(15, 15)
    for shift in (0, 1):
        picture.line((1 + shift, 2), (12 + shift, 12), RED(0.6))
        picture.line((12 + shift, 2), (1 + shift, 12), RED(0.6))
    picture.outline(EDGE)
    return picture


def plate(half_width, half_height):
    """A six-sided badge."""

    def ink(x, y):
        inside = abs(x - half_width - 2.5) + abs(y - half_height - 2.5) * 0.4 < half_width
        return WELL.at(y / half_height / 2, x, y) if inside and 3 <= y < half_height * 2 + 3 else 0

    picture = painted(half_width * 2 + 6, half_height * 2 + 6, ink)
    for rim in (GOLD.shade(lambda x, y: 0.95 - y / half_height * 0.28), EDGE):
        picture.outline(rim)
    return picture


def medal(letter, ramp):
    picture = Canvas(11, 11)
    picture.ellipse(5.5, 5.5, 4.5, 4.5, ramp.shade(lambda x, y: 1.05 - (x + y * 2) / 42))
    picture.outline(EDGE)
    picture.paste(within(letter, EDGE), 4, 3)
    return picture


def announcement(group, text, height, ramp):
    """Image 0 is the word, 1 its white flash, and 2 and 3 the larger ghosts that it shrinks from."""
    word = embossed(capitals(text, height), ramp, EDGE, height // 10)
    yield inks.centred(group, 0, word)
    yield inks.centred(group, 1, within(word, ramp(1)))
    for image, zoom in ((2, 1.25), (3, 1.6)):
        yield inks.centred(group, image, within(capitals(text, round(height * zoom)), ramp(0.9 - zoom * 0.3)))


def sprites():
    yield from bar(10, 104, 9, GOLD)
    yield from bar(11, 118, 5, GOLD)
    yield inks.sprite(12, 0, name_plate(84, 12), (5, 9))
    yield inks.sprite(12, 1, name_plate(58, 8), (4, 6))
    yield from bar(20, 72, 5, TEAL)
    yield inks.centred(21, 0, plate(9, 7))
    for image, (side, ramp) in enumerate(((25, TEAL), (25, RED), (13, TEAL), (13, RED))):
        yield inks.sprite(30, image, face_frame(side, ramp), (2, 2))
    yield inks.sprite(31, 0, cross(), (1, 1))
    yield inks.centred(40, 0, plate(17, 11))
    letters = read_glyphs(CONTENT / "font/tiny.glyphs")
    for image, (letter, ramp) in enumerate(zip("VSHCTGXA", (GOLD, TEAL, RED, STEEL, STEEL, GOLD, STEEL, STEEL))):
        yield inks.centred(50, image, medal(letters[letter], ramp))
    star = Canvas(7, 7)
    star.rect(3, 1, 1, 5, TEAL(1))
    star.rect(1, 3, 5, 1, TEAL(1))
    star.outline(TEAL(0.2))
    yield inks.sprite(51, 0, star, (-1, 7))
    yield from announcement(60, "FIGHT!", 44, GOLD)
    yield from announcement(61, "K.O.", 64, RED)
    yield from announcement(62, "DOUBLE K.O.", 30, RED)
    yield from announcement(63, "TIME UP", 36, TEAL)
