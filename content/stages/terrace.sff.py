"""The pictures of Stormwatch Terrace: a temple roof above the clouds, at sunset after rain."""

import math
from random import Random

from artkit.canvas import Canvas
from artkit.inks import Inks
from artkit.painting import painted
from artkit.scenery import Noise, billows, clouds, cylinder, halo, lightning, mountains, paving, specks

inks = Inks()
SKY = inks.ramp("#161238 #33205c #6c2c70 #b8466c #f07c58 #ffc070 #fff4c8", 28)
CLOUD = inks.ramp("#2c1c50 #55286a #a8426c #f4845c #ffc884", 9)
MIST = inks.ramp("#4c3470 #8c4c80 #d87880 #ffbc94", 10)
FAR = inks.ramp("#643474 #a4507c #e8847c", 8)
CRAG = inks.ramp("#1e1840 #44306c #8c4c78", 9)
STONE = inks.ramp("#16142e #363458 #68587c #b88488 #f8c8a0", 16)
LACQUER = inks.ramp("#240c20 #68182c #b8382c #f88848", 9)
TILE = inks.ramp("#0c1428 #1c3c50 #3c7c80 #b8c8a0", 8)
GOLD = inks.ramp("#5c2c1c #d08830 #ffe890", 6)
CLOTH = inks.ramp("#0c2438 #16687c #48c4b8", 7)
LEAF = inks.ramp("#0a0c1c #14283a #38585a", 5)
PETAL = inks.ramp("#c05880 #ffd8d8", 4)
LAMP = inks.ramp("#100400 #a05010 #ffc060", 12)
FLASH = inks.ramp("#101030 #5060d0 #ffffff", 8)
SUN = (226, 112)
grain = Noise(3)


def sky():
    def level(x, y):
        distance = math.hypot(x - SUN[0], y - SUN[1])
        if distance < 23:
            return 1.02 - (y - SUN[1] + 23) / 330
        return y / 235 + 0.32 * math.exp(-distance / 70) + (grain(x / 70, y / 4) - 0.5) * 0.035

    picture = painted(352, 200, SKY.shade(level))
    picture.paste(specks(352, 46, FLASH, 1, 36), 0, 0)
    return picture


def roof(picture, middle, y, half, height, ramp):
    """Tiles that sweep from a ridge at `y` out to upturned eaves."""
    for x in range(middle - half, middle + half + 1):
        out = abs(x - middle) / half
        eave = round(y + height - out**4 * height * 0.55)
        top = min(round(y + max(out - 0.4, 0) ** 0.7 * height * 0.85), eave - 1)
        rib = 0.22 * (x % 3 == 0) + 0.2 * (x - middle) / half
        picture.rect(x, top, 1, eave - top, ramp.shade(lambda _, row: 0.45 + rib - (row - top) / height * 0.3))
        picture.put(x, top, ramp(0.85))
        picture.put(x, eave, ramp(0))


def crags():
    picture = mountains(460, 150, [(108, 62), (62, 92), (152, 104), (420, 66), (384, 100)], CRAG, 5, 1.7)
    picture.polygon([(86, 80), (130, 80), (122, 96), (94, 98)], CRAG.shade(lambda x, y: (x - 86) / 90 - (y - 80) / 50))
    for floor in range(4):
        y, half = 68 - floor * 14, 14 - floor * 2
        picture.rect(108 - half, y, half * 2 + 1, 12, cylinder(LACQUER, 108 - half, half * 2, 0.5))
        for x in range(108 - half + 3, 108 + half - 2, 5):
            picture.rect(x, y + 3, 2, 4, GOLD(0.8))
        roof(picture, 108, y - 7, half + 9, 7, CRAG)
    picture.rect(108, 7, 1, 13, GOLD(0.6))
    for y in (11, 14, 17):
        picture.span(y, 107, 110, GOLD(0.4))
    return picture


def balustrade():
    """One bay, with a lantern on its post."""
    picture = Canvas(112, 58)

    def block(x, y, width, height, level):
        picture.rect(x, y, width, height, STONE.shade(lambda u, v: level + grain(u / 3, v / 2) * 0.1 - (v - y) * 0.012))
        picture.span(y, x, x + width, STONE(level + 0.45))
        picture.span(y + height - 1, x, x + width, STONE(level - 0.18))

    for x in range(4, 112, 14):
        for y in range(33, 51):
            half = 2.4 + math.sin((y - 37) / 2.9) * 1.2
            picture.span(y, round(x + 3 - half), round(x + 3 + half), cylinder(STONE, x, 5, 0.62))
    block(0, 29, 112, 5, 0.3)
    block(0, 50, 112, 8, 0.2)
    block(49, 23, 14, 35, 0.26)
    picture.rect(62, 24, 1, 33, STONE(0.7))
    picture.rect(53, 29, 6, 20, STONE(0.15))
    block(47, 20, 18, 4, 0.34)
    picture.rect(50, 10, 12, 10, STONE(0.14))
    picture.rect(52, 12, 8, 7, GOLD.shade(lambda x, y: 1.15 - math.hypot(x - 55.5, y - 16) / 7))
    roof(picture, 56, 4, 12, 6, TILE)
    picture.ellipse(56.5, 2.5, 2, 2.5, GOLD(0.5))
    return picture


def gate():
    """The roofed gateway at each end of the terrace."""
    picture = Canvas(150, 190)
    for x in (28, 108):
        picture.rect(x, 40, 14, 140, cylinder(LACQUER, x, 14))
        for y in (76, 168):
            picture.rect(x - 1, y, 16, 3, cylinder(GOLD, x, 14))
        picture.polygon([(x - 2, 178), (x + 16, 178), (x + 19, 190), (x - 5, 190)], cylinder(STONE, x - 4, 22, 0.7))
    for top, inset in ((42, 14), (60, 20)):
        picture.rect(inset, top, 150 - inset * 2, 8, LACQUER.shade(lambda x, y: 0.12 + (y - top) * 0.06 + x / 700))
        for x in range(inset + 4, 150 - inset, 10):
            picture.rect(x, top + 3, 2, 2, GOLD(0.6))
    roof(picture, 75, 16, 74, 27, TILE)
    picture.rect(44, 12, 63, 5, TILE.shade(lambda x, y: 0.8 - (y - 12) * 0.18))
    picture.rect(74, 50, 2, 24, GOLD(0.1))
    for y in range(72, 104):
        half = 11 * min((y - 71) / 7, 1) ** 0.5 + max(y - 96, 0) * 0.5
        band = 0.5 if y in (81, 82, 97) else 0.9
        picture.span(y, round(75 - half), round(75 + half), cylinder(GOLD, 63, 24, band))
    return picture


def banner(phase):
    picture = Canvas(40, 130)
    for y in range(8, 78):
        wave = (y - 8) / 11 - phase * math.tau
        left = round(5 + (1 + math.sin(wave)) * (y - 8) / 15)
        for across in range(18):
            if y < 70 + abs(across - 8.5):
                emblem = 4 < abs(across - 8.5) + abs(y - 28) * 0.6 < 6.5 or (abs(across - 8.5) < 1 and 24 < y < 58)
                ramp = GOLD if emblem or across in (0, 17) else CLOTH
                picture.put(left + across, y, ramp.at(0.5 + math.cos(wave + across / 6) * 0.3, across, y))
    picture.rect(2, 2, 2, 128, cylinder(LACQUER, 1, 3, 0.6))
    picture.rect(0, 6, 26, 2, GOLD(0.3))
    picture.ellipse(3, 2, 2, 2, GOLD(0.8))
    return picture


def floor():
    def ink(x, y, relief):
        sheen = math.exp(-(((x - 390) / (90 + y)) ** 2)) * (0.5 + grain(x / 30, y / 1.5) * 0.5)
        return STONE.at(0.27 + relief * 0.17 + sheen * 0.34 * (1 - y / 110) - max(6 - y, 0) * 0.03, x, y)

    return paving(680, 62, 1.525, 6, ink)


def grass():
    random = Random(4)
    picture = Canvas(300, 30)
    for middle in (40, 58, 210):
        for _ in range(22):
            foot, lean, top = middle + random.uniform(-12, 12), random.uniform(-14, 18), random.uniform(2, 20)
            blade = [(foot - 1.5, 30), (foot + lean * 0.3 - 1, (top + 30) / 2), (foot + lean, top), (foot + 2, 30)]
            picture.polygon(blade, LEAF(random.random() ** 2))
    return picture


def birds(phase):
    picture = Canvas(44, 22)
    for index, (x, y) in enumerate(((5, 9), (16, 4), (22, 15), (36, 10))):
        beat = round(math.sin(phase * math.tau + index * 2) * 2)
        for side in (-3, 3):
            picture.line((x, y), (x + side, y + beat), CRAG(0.1))
    return picture


def sprites():
    yield inks.sprite(0, 0, sky(), (176, 0))
    yield inks.sprite(1, 0, clouds(480, 76, CLOUD, 2, 0.52))
    yield inks.sprite(1, 1, clouds(400, 44, MIST, 9, 0.44))
    far_peaks = [(30, 22), (112, 8), (168, 30), (232, 44), (318, 14), (372, 28)]
    yield inks.sprite(2, 0, mountains(400, 76, far_peaks, FAR, 2), (200, 0))
    yield inks.sprite(2, 1, crags(), (230, 0))
    yield inks.sprite(3, 0, billows(320, 60, MIST, 1))
    yield inks.sprite(4, 0, balustrade(), (0, 58))
    yield inks.sprite(4, 1, gate(), (75, 190))
    yield inks.sprite(5, 0, floor(), (340, 0))
    yield inks.sprite(6, 0, grass(), (0, 30))
    yield inks.sprite(7, 0, specks(260, 190, PETAL, 2, 7, (3, 2)))
    yield inks.sprite(8, 0, lightning(90, 140, FLASH, 3), (45, 0))
    yield inks.centred(8, 1, halo(130, 90, FLASH, 0.6))
    for frame in range(8):
        yield inks.sprite(10, frame, banner(frame / 8), (3, 130))
    for frame in range(2):
        yield inks.centred(11, frame, halo(17 + frame, 15 + frame, LAMP, 0.8 + frame * 0.1))
    for frame in range(4):
        yield inks.sprite(12, frame, birds(frame / 4))
