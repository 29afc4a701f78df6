"""The pictures of the title, select, versus and options screens."""

import math

from artkit.canvas import Canvas
from artkit.inks import Inks
from artkit.lettering import embossed, slanted
from artkit.painting import capitals, painted, posed, within
from artkit.scenery import Noise, clouds, halo, lightning, mountains, specks

inks = Inks()
EDGE = inks.colour("#120c24")
NIGHT = inks.ramp("#080818 #14143c #302060 #70286c #c84850 #ff9848", 26)
CLOUD = inks.ramp("#100e2c #281c50 #5c2868 #b04858", 8)
RIDGE = inks.ramp("#140e2c #34204c #783458", 8)
SLATE = inks.ramp("#08081a #1c1840 #443c78", 10)
STEEL = inks.ramp("#2c2850 #7f86b8 #f4f4ff", 10)
GOLD = inks.ramp("#581018 #c8401c #ffb030 #fffbe0", 16)
TEAL = inks.ramp("#081430 #145888 #38c8d0 #f0fffc", 18)
RED = inks.ramp("#1c0818 #801830 #f05830 #ffe8c0", 18)
LIGHT = inks.ramp("#020410 #1848a0 #50d8e8 #ffffff", 14)
grain = Noise(11)

# The logo's letters, 48 high: each is its distance from the left, an outline and perhaps a hole.
LETTERS = (
    (50, [(0, 48), (12, 0), (30, 0), (42, 48), (29, 48), (27, 39), (15, 39), (13, 48)], [(17, 29), (21, 12), (25, 29)]),
    (
        95,
        [(0, 0), (29, 0), (37, 8), (37, 23), (30, 29), (40, 48), (26, 48), (18, 31), (13, 31), (13, 48), (0, 48)],
        [(13, 10), (22, 10), (24, 12), (24, 19), (22, 21), (13, 21)],
    ),
    (133, [(0, 0), (13, 0), (21, 33), (29, 0), (42, 0), (29, 48), (13, 48)], []),
    (
        176,
        [(9, 0), (30, 0), (39, 9), (39, 39), (30, 48), (9, 48), (0, 39), (0, 9)],
        [(15, 10), (24, 10), (26, 12), (26, 36), (24, 38), (15, 38), (13, 36), (13, 12)],
    ),
)
# Its Z is a thunderbolt, whose tail runs under the word.
BOLT = [(0, 14), (6, 0), (56, 0), (35, 28), (44, 28), (21, 62), (200, 62), (110, 70), (-2, 74), (21, 39), (11, 39), (31, 13)]


def logo():
    word = Canvas(216, 48)
    for left, outline, hole in LETTERS:
        for points, ink in ((outline, 1), (hole, 0)):
            if points:
                word.polygon([(left + x, y) for x, y in points], ink)
    bolt = Canvas(204, 74)
    bolt.polygon([(x + 2, y) for x, y in BOLT], 1)
    picture = Canvas(244, 86)
    picture.paste(embossed(slanted(word, 0.2), GOLD, EDGE, 4), 9, 9)
    picture.paste(embossed(slanted(bolt, 0.2), TEAL, EDGE, 4), 2, 2)
    picture.outline(EDGE)
    return picture


def night():
    def level(x, y):
        return (y / 215) ** 1.8 * (0.62 + x / 800) + 0.06 + (grain(x / 60, y / 5) - 0.5) * 0.04

    picture = painted(320, 240, NIGHT.shade(level))
    picture.paste(specks(320, 110, STEEL, 3, 70), 0, 0)
    return picture


def ledges():
    """The two rocks that the fighters stand on, and the dark between them that the menu is read against."""
    picture = Canvas(320, 44)
    for x in range(320):
        gap = min(max((84 - abs(x - 160)) / 16, 0), 1)
        top = round(4 + gap * 26 + grain.rough(x / 9) * (3 + gap * 10))
        rock = RIDGE.shade(lambda _, y: 0.75 * math.exp((top - y) / 5) + grain.rough(x / 7, y / 9) * 0.5 - 0.25)
        picture.rect(x, top, 1, 44, rock)
    return picture


def lattice():
    """A tile of bevelled diamonds."""

    def level(x, y):
        across, down = x - 15.5, y - 15.5
        distance = abs(across) + abs(down)
        if 14 < distance < 17 or 5 < distance < 7:
            return 0.62 if (down < 0) == (distance < 16) else 0.05
        return 0.22 + (0.12 if distance < 15 else 0) - down / 200

    return painted(32, 32, SLATE.shade(level))


def band(height, rule):
    """A dark strip across the screen, with a gold line at the row `rule`."""
    picture = painted(320, height, SLATE.shade(lambda x, y: 0.42 - abs(y - rule) / 60))
    picture.rect(0, rule - 1, 320, 3, EDGE)
    picture.span(rule, 0, 320, GOLD.shade(lambda x, y: 0.95 - abs(x - 160) / 240))
    return picture


def alcove(ramp):
    """The rays behind a large portrait."""

    def level(x, y):
        beam = math.sin(math.atan2(y - 70, x - 58) * 14) > 0
        return 0.5 - math.hypot(x - 58, y - 70) / 230 + beam * 0.07

    picture = painted(118, 142, ramp.shade(level))
    picture.rect(116, 0, 1, 142, ramp(0.75))
    picture.rect(117, 0, 1, 142, EDGE)
    return picture


def name_plate(ramp):
    picture = Canvas(118, 18)
    picture.polygon([(0, 0), (118, 0), (109, 18), (0, 18)], ramp.shade(lambda x, y: 0.3 - y / 90 - x / 900))
    picture.span(0, 0, 118, ramp(0.75))
    return picture


def banner():
    """Hangs behind the select grid, and bears the logo's thunderbolt."""
    picture = Canvas(76, 188)
    cloth = NIGHT.shade(lambda x, y: 0.2 + y / 700 + math.sin(x / 5.5) * 0.05)
    picture.polygon([(2, 0), (74, 0), (74, 164), (38, 186), (2, 164)], cloth)
    picture.outline(GOLD.shade(lambda x, y: 0.45 + y / 500))
    picture.outline(EDGE)
    bolt = Canvas(60, 74)
    bolt.polygon([(x + 2, y) for x, y in BOLT[:6] + [(54, 62), (48, 74)] + BOLT[8:]], 1)
    picture.paste(embossed(bolt, GOLD, EDGE, 2), 7, 76)
    return picture


def divide():
    """Stands between the two portraits of the versus screen."""
    picture = painted(84, 150, SLATE.shade(lambda x, y: 0.1 + (1 - abs(y - 75) / 75) * 0.4 * (1 - abs(x - 42) / 42)))
    for x, ramp in ((0, TEAL), (82, RED)):
        picture.rect(x, 0, 2, 150, ramp(0.75))
    return picture


def cell():
    picture = painted(27, 27, STEEL.shade(lambda x, y: 0.4 - (x + y) / 140))
    picture.rect(1, 1, 25, 25, SLATE.shade(lambda x, y: y / 45))
    return picture


def cursor(ramp, level, reach):
    """Four corners, each `reach` pixels long."""

    def ink(x, y):
        near, far = sorted((min(x - 1, 29 - x), min(y - 1, 29 - y)))
        return ramp(level + 0.15 - near * 0.2) if 0 <= near < 2 and far < reach else 0

    picture = painted(31, 31, ink)
    picture.outline(EDGE)
    return picture


def gem(ramp, level):
    picture = Canvas(9, 9)
    picture.polygon([(4.5, 0.5), (8.5, 4.5), (4.5, 8.5), (0.5, 4.5)], ramp.shade(lambda x, y: level - y / 16))
    picture.outline(EDGE)
    return picture


def streaks(ramp):
    noise = Noise(6, 4)
    return painted(320, 150, ramp.shade(lambda x, y: noise.rough(x / 80, y / 3) ** 2 * 0.62 + 0.2 - abs(y - 75) / 380))


def sprites():
    yield inks.sprite(0, 0, night(), (160, 0))
    yield inks.sprite(0, 1, clouds(480, 110, CLOUD, 4, 0.54))
    peaks = [(14, 16), (76, 34), (150, 52), (236, 30), (300, 8)]
    yield inks.sprite(0, 2, mountains(320, 96, peaks, RIDGE, 4), (160, 0))
    yield inks.sprite(0, 3, ledges(), (160, 0))
    yield inks.sprite(0, 4, specks(190, 160, GOLD, 5, 12, (1.3, 2)))
    yield inks.centred(1, 0, logo())
    yield inks.centred(1, 1, embossed(capitals("STORM AND EMBER", 9, 0), STEEL, EDGE))
    yield inks.centred(1, 2, halo(150, 62, LIGHT, 0.45))
    yield inks.centred(1, 3, halo(84, 66, STEEL, 0.5))
    for image in range(2):
        yield inks.sprite(2, image, lightning(90, 190, LIGHT, image + 6), (45, 0))
    yield inks.sprite(10, 0, lattice())
    yield inks.sprite(11, 0, band(26, 24), (160, 0))
    yield inks.sprite(11, 1, band(56, 1), (160, 0))
    yield inks.sprite(11, 2, band(40, 38), (160, 0))
    yield inks.sprite(12, 0, alcove(TEAL))
    yield inks.sprite(12, 1, alcove(RED).mirrored())
    yield inks.sprite(13, 0, name_plate(TEAL))
    yield inks.sprite(13, 1, name_plate(RED).mirrored())
    yield inks.sprite(14, 0, banner(), (38, 0))
    yield inks.sprite(20, 0, cell(), (1, 1))
    yield inks.centred(20, 1, embossed(capitals("?", 17, 0), GOLD, EDGE))
    for group, ramp in ((21, TEAL), (22, RED)):
        for image, (level, reach) in enumerate(((0.7, 8), (0.9, 10), (0.7, 15))):
            yield inks.sprite(group, image, cursor(ramp, level, reach), (3, 3))
    yield inks.centred(23, 0, gem(GOLD, 1.1))
    yield inks.centred(23, 1, gem(SLATE, 1))
    menu_panel = Canvas(108, 76)
    menu_panel.rect(1, 1, 106, 74, SLATE.shade(lambda x, y: 0.5 if y < 18 else 0.25 - y / 400))
    menu_panel.outline(STEEL(0.5))
    yield inks.sprite(24, 0, menu_panel)
    yield inks.sprite(30, 0, streaks(TEAL))
    yield inks.sprite(30, 1, streaks(RED))
    yield inks.sprite(30, 2, divide(), (42, 0))
    versus = embossed(capitals("VS", 46), GOLD, EDGE, 4)
    yield inks.centred(31, 0, versus)
    yield inks.centred(31, 1, within(versus, GOLD(1)))
    yield from posed("sefa", 40, ["stance"] * 6)
    yield from posed("brann", 41, ["proud"] * 6)
