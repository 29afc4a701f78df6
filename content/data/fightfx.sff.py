"""The effects that all fighters share. Each group is the action of the same number in fightfx.air."""

import cmath
import math
from random import Random

from artkit.canvas import Canvas
from artkit.inks import Inks
from artkit.painting import painted
from artkit.scenery import Noise

inks = Inks()
HOT = inks.ramp("#b81c20 #ff7820 #ffdc50 #ffffff", 7)
COLD = inks.ramp("#2038b0 #28a8e8 #90f8f0 #ffffff", 7)
LIGHT = inks.ramp("#04081c #1848a0 #50d8e8 #ffffff", 14)
DUST = inks.ramp("#584860 #a8949c #f0e0d0", 5)


def ray(picture, angle, inner, outer, width, ramp, level):
    """A sliver that points away from the middle of the picture, with a brighter core."""
    middle, way = complex(picture.width, picture.height) / 2, cmath.exp(1j * angle)
    waist = inner + (outer - inner) * 0.3
    for scale, tone in ((1, level - 0.45), (0.55, level)):
        corners = (inner, complex(waist, width * scale), waist + (outer - waist) * scale, complex(waist, -width * scale))
        points = [middle + corner * way for corner in corners]
        picture.polygon([(point.real, point.imag) for point in points], ramp(tone))


def ring(picture, radius, thickness, ink, squash=(1, 1)):
    for size, paint in ((radius, ink), (max(radius - thickness, 0.1), 0)):
        picture.ellipse(picture.width / 2, picture.height / 2, size * squash[0], size * squash[1], paint)


def hit(radius, rays, age, halo_ramp):
    """A white flash that bursts into slivers as `age` goes from 0 to 1."""
    random = Random(radius)
    picture = Canvas(radius * 3, radius * 3)
    spread = 1 - (1 - age) ** 2
    if halo_ramp and 0 < age < 0.7:
        ring(picture, radius * (0.3 + spread * 0.7), 4.5 - age * 6, halo_ramp(0.9 - age))
    for index in range(rays):
        angle = (index + random.uniform(-0.3, 0.3)) * math.tau / rays
        reach = radius * (random.uniform(0.9, 1.3) if index % 2 else random.uniform(0.5, 0.8))
        width = (1.5 + radius / 11) * (1 - age * 0.8)
        ray(picture, angle, reach * age**0.8 * 1.05, reach * (0.65 + spread * 0.5), width, HOT, 1.2 - age * 0.7)
    if age < 0.3:
        core = radius * (0.34 - age * 0.7)
        picture.ellipse(radius * 1.5, radius * 1.5, core, core, HOT(1))
    return picture


def guard(age):
    """A shield of light, seen nearly edge on."""
    random = Random(1)
    picture = Canvas(64, 64)
    ring(picture, 13 + age * 14, 7 - age * 6.5, COLD(0.6 - age * 0.6), (0.45, 1))
    if age < 0.5:
        ring(picture, 10 + age * 14, 10 - age * 18, COLD(1), (0.4, 1))
    for index in range(8):
        reach = random.uniform(14, 24)
        ray(picture, (index + 0.5) * math.tau / 8, 4 + reach * age, 4 + reach * (0.6 + age * 0.6), 1.6, COLD, 1.1)
    return picture


def puffs(width, height, balls, age):
    """Balls (x, y, radius) of dust that crumble away with age."""
    noise = Noise(2)
    picture = Canvas(width, height)
    for across, down, radius in balls:
        shade = DUST.shade(lambda x, y: 0.6 + (down - y + (x - across) * 0.4) / radius * 0.45)
        picture.ellipse(across, down, radius, radius * 0.85, shade)
    return painted(width, height, lambda x, y: picture.get(x, y) if noise(x / 2.5, y / 2.5) > age**2 * 1.1 else 0)


def dust(age):
    return puffs(32, 24, [(16 + side * (2 + age * 6), 19 - age * rise, 3 + age * 3) for side, rise in ((0, 11), (-1, 4), (1, 6))], age)


def shock(age):
    reach = 12 + age**0.6 * 22
    angles = sorted((index * math.tau / 14 + 0.1 for index in range(14)), key=math.sin)
    balls = [(44 + math.cos(at) * reach, 20 + math.sin(at) * reach * 0.2 - age * 4, 4 + age * 3) for at in angles]
    return puffs(88, 36, balls, age)


def super_flash(age):
    """Light rushes in, then bursts out as a star."""
    random = Random(5)
    burst = max(age - 0.35, 0) / 0.65
    radius = 70 * (1 - age / 0.38) if age < 0.35 else 8 + burst**0.6 * 68

    def level(x, y):
        across, down = abs(x - 80), abs(y - 80)
        distance = math.hypot(across, down)
        wave = math.exp(-(((distance - radius) / 3.5) ** 2)) * 0.7
        star = math.exp(-(across * down + distance * 2) / (12 + 190 * math.sin(age * math.pi) ** 2)) * 1.5
        return (wave + star) * (1 - burst**2) * min((80 - distance) / 14, 1) if distance < 80 else 0

    picture = painted(160, 160, LIGHT.glow(level))
    for index in range(14):
        reach = radius * random.uniform(0.6, 1.05)
        ray(picture, index * math.tau / 14 + 0.2, reach * 0.6, reach, 1.8 - burst, LIGHT, 1.1 - burst * 0.6)
    return picture


def sprites():
    for group, (radius, rays, frames, halo_ramp) in enumerate(
        ((15, 8, 5, None), (21, 10, 6, None), (28, 12, 7, HOT), (37, 16, 8, COLD))
    ):
        for frame in range(frames):
            yield inks.centred(group, frame, hit(radius, rays, frame / frames, halo_ramp))
    for frame in range(6):
        yield inks.centred(40, frame, guard(frame / 6))
        yield inks.sprite(60, frame, shock(frame / 6), (44, 22)).trimmed()
        yield inks.sprite(120, frame, dust(frame / 6), (16, 21)).trimmed()
    for frame in range(15):
        yield inks.centred(100, frame, super_flash(frame / 15))
