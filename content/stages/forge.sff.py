"""The pictures of the Deep Forge: a smithy built in a cave, beside a river of lava."""

import cmath
import math

from artkit.canvas import Canvas
from artkit.inks import Inks
from artkit.painting import painted
from artkit.scenery import Noise, cylinder, flame, halo, mountains, paving, specks

inks = Inks()
CAVE = inks.ramp("#0a0818 #1c1230 #401c38 #802c30 #d05828", 20)
ROCK = inks.ramp("#0c0814 #281828 #6c2c2c", 9)
BRICK = inks.ramp("#100c1c #2c2438 #58404c #a86448 #f8ac60", 16)
IRON = inks.ramp("#0c0c18 #2c3048 #606078 #d0a088", 10)
BRASS = inks.ramp("#241018 #6c3820 #c07830 #ffd878", 9)
FIRE = inks.ramp("#701418 #d03c14 #ff9420 #ffe060 #fffce0", 10)
GLOW = inks.ramp("#0c0200 #701c04 #e06818", 14)
grain = Noise(8)


def cave():
    def level(x, y):
        column = grain.rough(x / 19 + grain(x / 30, y / 25), y / 70)
        ledge = grain.rough(x / 19 + grain(x / 30, y / 25) + 0.12, y / 70 + 0.04) - column
        lava = sum(math.exp(-abs(x - fall) / 24) for fall in (88, 302))
        return (y / 200) ** 2 * 0.6 + column * 0.25 + ledge * 1.6 + lava * 0.3 - 0.02

    return painted(390, 200, CAVE.shade(level))


def stalactites():
    picture = Canvas(320, 70)
    noise = Noise(2, 20)
    for x in range(320):
        length = 14 + noise.rough(x / 16) ** 3 * 110
        facing = noise.rough((x - 1) / 16) - noise.rough((x + 1) / 16)
        picture.rect(x, 0, 1, round(length), ROCK.shade(lambda _, y: (y / length) ** 2 * (0.5 + facing * 4)))
    return picture


def lava_fall(phase):
    noise = Noise(5, down=2)

    def level(x, y):
        half = 5 + y / 26 + max(y - 138, 0) * 0.4
        return (1 - ((x - 22) / half) ** 2) * 0.75 + noise.rough(x / 2.5, y / 30 - phase * 2) * 0.9 - 0.55

    return painted(44, 160, FIRE.glow(level))


def lava_river():
    noise = Noise(6, 8)
    return painted(256, 40, FIRE.shade(lambda x, y: 0.8 - abs(noise.rough(x / 32, y / 3) - 0.5) * 3.2 - y / 160))


def masonry(light):
    """The ink of a wall whose brightness is given by `light`."""

    def level(x, y):
        row, down = divmod(y, 7)
        column, across = divmod(x + row % 2 * 8, 16)
        relief = -0.16 if down == 0 or across == 0 else 0.09 * (down == 6) + (grain(column, row) - 0.5) * 0.14
        return light(x, y) + relief + (grain(x / 2, y / 2) - 0.5) * 0.07

    return BRICK.shade(level)


def furnace():
    picture = Canvas(150, 210)
    wall = masonry(lambda x, y: 0.13 + 0.6 * math.exp(-math.hypot(x - 75, y - 172) / 44) + abs(x - 75) ** 2 / 30000)
    picture.polygon([(52, 0), (98, 0), (100, 70), (134, 118), (140, 210), (10, 210), (16, 118), (50, 70)], wall)
    for top, half in ((40, 27), (68, 29), (114, 63)):
        picture.rect(75 - half, top, half * 2, 6, IRON.shade(lambda x, y: 0.15 + (y - top) * 0.09))
        for x in range(78 - half, 75 + half, 8):
            picture.rect(x, top + 2, 2, 2, BRASS(0.7))

    def arch(x, y):
        joint = math.atan2(y - 166, x - 74.5) * 4.14 % 1 < 0.14 if y < 166 else y % 9 == 0
        return 0.2 if joint else 1.9 - math.hypot(x - 74.5, min(y - 166, 0)) / 27

    for radius, ink in ((41, BRICK.shade(arch)), (31, CAVE.shade(lambda x, y: (y - 120) / 70))):
        picture.ellipse(75, 166, radius, radius, ink)
        picture.rect(75 - radius, 166, radius * 2, 32, ink)
    picture.rect(4, 196, 142, 14, masonry(lambda x, y: 0.62 - abs(x - 75) / 190 - (y - 196) / 50))
    # The keystone bears the emblem, which the words of the continue screen above it leave in view.
    for radius, level in ((12, 0.55), (9, 0.15)):
        picture.polygon([(75, 128 - radius), (75 + radius, 128), (75, 128 + radius), (75 - radius, 128)], BRASS(level))
    picture.paste(flame(8, 11, FIRE, 0), 71, 121)
    return picture


def grate():
    picture = Canvas(64, 22)
    for x in range(3, 64, 8):
        picture.polygon([(x - 1, 22), (x - 1, 5), (x + 0.5, 0), (x + 2, 5), (x + 2, 22)], IRON(0.08))
    picture.rect(0, 12, 64, 2, IRON(0.08))
    return picture


def wheel(phase):
    """A cog wheel with twelve teeth and six spokes, which looks the same after a sixth of a turn."""
    turn = cmath.exp(-1j * phase * math.tau / 6)

    def solid(x, y):
        radius, angle = cmath.polar(complex(x - 41.5, y - 41.5) * turn)
        rim = 28 < radius < 38 + max(min(math.cos(angle * 12) * 7, 3), -2)
        return rim or 3 < radius < 9 or (8 < radius < 30 and abs(math.sin(angle * 3)) * radius < 7)

    def ink(x, y):
        level = 0.8 if not solid(x, y + 2) else 0.05 if not solid(x, y - 1) else 0.16 + y / 260
        return BRASS.at(level, x, y) if solid(x, y) else 0

    return painted(84, 84, ink)


def chain(picture, x, length):
    for y in range(0, length, 8):
        picture.ellipse(x + 0.5, y + 3, 2.6, 3.6, IRON.shade(lambda _, row: 0.2 + row % 8 * 0.07))
        picture.rect(x, y + 2, 1, 3, 0)
        picture.rect(x, y + 5, 1, 5, IRON(0.65))


def crucible():
    picture = Canvas(40, 124)
    chain(picture, 20, 80)
    for side in (4, 35):
        picture.line((20, 80), (side, 102), IRON(0.5))
    picture.polygon([(4, 100), (36, 100), (33, 117), (27, 123), (13, 123), (7, 117)], cylinder(IRON, 4, 32, 0.7))
    picture.rect(5, 108, 30, 2, cylinder(BRASS, 4, 32))
    picture.ellipse(20, 100, 17, 4, IRON(0.6))
    picture.ellipse(20, 100, 14, 2.6, FIRE.shade(lambda x, y: 1 - abs(x - 20) / 20))
    return picture


def parapet():
    picture = Canvas(96, 34)
    wall = masonry(lambda x, y: 0.3 - y / 260)
    picture.rect(0, 20, 96, 14, wall)
    picture.rect(40, 3, 16, 31, wall)
    picture.rect(0, 19, 40, 1, BRICK(0.85))
    picture.rect(56, 19, 40, 1, BRICK(0.85))
    picture.rect(38, 0, 20, 4, BRICK.shade(lambda x, y: 0.75 - y * 0.2))
    for x in range(56, 136, 2):
        picture.rect(x % 96, round(13 - ((x - 96) / 14) ** 2), 2, 2, IRON(0.05 + x % 4 * 0.1))
    return picture


def pillar():
    """A pier that carries a wheel, with an anvil at its foot."""
    picture = Canvas(110, 210)
    picture.rect(38, 0, 34, 210, masonry(lambda x, y: 0.1 + y / 1500 + ((x - 55) / 17) ** 4 * 0.3))
    picture.rect(32, 196, 46, 14, masonry(lambda x, y: 0.3))
    picture.rect(12, 198, 24, 12, cylinder(BRASS, 12, 24, 0.5))
    anvil = [(0, 180), (42, 180), (42, 186), (31, 188), (29, 193), (36, 198), (12, 198), (19, 193), (17, 187), (8, 185)]
    picture.polygon(anvil, IRON.shade(lambda x, y: 0.95 if y == 180 else 0.55 - (y - 180) / 45))
    return picture


def floor():
    def ink(x, y, relief):
        firelight = math.exp(-math.hypot((x - 340) / (110 + y * 1.5), y / 70))
        heat = grain(x / 45, y / 14) - 0.66
        if relief == -1 and heat > 0:
            return FIRE(heat * 2)
        return BRICK.at(0.25 + relief * 0.17 + firelight * 0.46 - max(5 - y, 0) * 0.03, x, y)

    return paving(680, 62, 1.525, 5, ink)


def sprites():
    yield inks.sprite(0, 0, cave(), (195, 0))
    yield inks.sprite(1, 0, stalactites())
    spires = [(20, 12), (62, 40), (168, 30), (250, 44), (300, 24), (402, 36), (440, 6)]
    yield inks.sprite(2, 0, mountains(460, 90, spires, ROCK, 7, 2.8), (230, 0))
    yield inks.sprite(3, 0, lava_river())
    yield inks.sprite(4, 0, parapet(), (0, 34))
    yield inks.sprite(4, 1, furnace(), (75, 210))
    yield inks.sprite(4, 2, grate(), (32, 22))
    yield inks.sprite(4, 3, pillar(), (55, 210))
    yield inks.sprite(4, 4, pillar().mirrored(), (55, 210))
    yield inks.sprite(5, 0, floor(), (340, 0))
    yield inks.sprite(6, 0, mountains(380, 26, [(40, 6), (66, 14), (250, 12)], ROCK, 3, 0.7), (0, 26))
    yield inks.sprite(7, 0, specks(200, 170, FIRE, 4, 12, (1.3, 2)))
    yield inks.sprite(8, 0, crucible(), (20, 0))
    for frame in range(8):
        yield inks.sprite(10, frame, flame(60, 62, FIRE, frame / 8), (30, 62))
        yield inks.sprite(11, frame, lava_fall(frame / 8), (22, 0))
    for frame in range(12):
        yield inks.centred(12, frame, wheel(frame / 12))
    for frame in range(3):
        yield inks.centred(13, frame, halo(84, 64, GLOW, 0.6 + frame * 0.25))
