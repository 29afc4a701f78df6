"""Fire and lightning. Each kind is a field of heat, drawn in the tones of the fighter's glow."""

import math
from collections.abc import Callable, Sequence
from dataclasses import dataclass

from ..canvas import Canvas
from .materials import GLOW, SHINE, Materials

# The heat, visible between 0 and 1, at (x, y) and a time from 0 to 1. x runs from -1 to 1. y is up: from -1 to 1,
# or from 0 to 1 for an effect that stands on the floor.
Field = Callable[[float, float, float], float]


@dataclass(frozen=True)
class Effect:
    name: str
    kind: str  # a key of _KINDS
    size: Sequence[int]
    frames: int
    ticks: int  # for each frame
    hit: Sequence[int] = ()  # an attack box,
    active: Sequence[int] = (1, 99)  # and the first and last frame that have it
    solid: bool = False  # The box is a body box too, so that other projectiles collide with it.


def draw_effect(effect: Effect, frame: int, materials: Materials) -> tuple[Canvas, tuple[int, int]]:
    """One frame and its axis."""
    field, on_floor = _KINDS[effect.kind]
    width, height = effect.size
    axis_x, axis_y = width // 2, height if on_floor else height // 2
    time = (frame + 0.5) / effect.frames

    def ink(x: int, y: int) -> int:
        heat = field((x + 0.5 - axis_x) / axis_x, (axis_y - y - 0.5) / axis_y, time)
        return materials.index(GLOW, min(1 + int(heat * SHINE), SHINE)) if heat > 0 else 0

    canvas = Canvas(width, height)
    canvas.rect(0, 0, width, height, ink)
    return canvas, (axis_x, axis_y)


def _noise(x: float, y: float) -> float:
    """Smooth noise between -1 and 1 that repeats every 4 along y, so that scrolling it makes a loop."""

    def corner(column: int, row: int) -> float:
        scrambled = (column * 374761393 + row % 4 * 668265263) & 0xFFFFFFFF
        return ((scrambled ^ scrambled >> 13) * 1274126177 >> 16 & 0xFF) / 127.5 - 1

    column, row = math.floor(x), math.floor(y)
    across, up = (part * part * (3 - 2 * part) for part in (x - column, y - row))
    lower = corner(column, row) * (1 - across) + corner(column + 1, row) * across
    upper = corner(column, row + 1) * (1 - across) + corner(column + 1, row + 1) * across
    return lower * (1 - up) + upper * up


def _zigzag(along: float, seed: float) -> float:
    step, part = divmod(along, 1)
    return _noise(step + int(seed), 0) * (1 - part) + _noise(step + 1 + int(seed), 0) * part


def _flame(x: float, y: float, time: float) -> float:
    lick = _noise(x * 3.2 + 9, y * 3.5 - time * 4) * 0.4 + _noise(x * 7 + 3, y * 7 - time * 8) * 0.18
    lean = x + y * 0.3 - 0.15 + _noise(1, y * 3 - time * 4) * 0.2 * y
    return 1.15 - lean * lean * 1.8 - y * 1.35 + lick * (0.35 + y) - max(0.12 - y, 0) * 2


def _pillar(x: float, y: float, time: float) -> float:
    """Leaps up, then lifts off the floor and thins out."""
    height = min(time * 3.2 + 0.1, 1)
    dying = max(time - 0.5, 0) * 2
    lick = _noise(x * 4.5 + 5, y * 3.5 - time * 7) * 0.4 + _noise(x * 11, y * 8 - time * 14) * 0.24
    return 1.1 - x * x * (1.5 + y * 1.6) - (y / height) ** 4 * 1.4 + lick - dying * (1.7 - y * 1.1)


def _comet(x: float, y: float, time: float) -> float:
    behind = max(0.45 - x, 0)
    lick = _noise(y * 4 + 7, x * 3 + time * 4) * behind * 0.75
    return 1.25 * (1 - math.hypot(max(x - 0.45, 0) * 1.9, y * 1.15) ** 2) - behind * 1.15 + lick


def _orb(x: float, y: float, time: float) -> float:
    """Ball lightning that trails forked arcs."""
    core = 1.5 * (1 - math.hypot((x - 0.45) * 2.3, y * 1.5) ** 2) + _noise(x * 7 + time * 40, y * 5) * 0.3
    behind = 0.75 - x
    if behind < 0:
        return core
    arcs = (
        abs(y - lane * min(behind * 2.5, 1) * (1 - behind * 0.3) - _zigzag(behind * 5, time * 90 + lane * 30) * 0.22)
        for lane in (-0.7, 0, 0.7)
    )
    return max(core, 1.15 - behind * 0.55 - min(arcs) * 7)


def _burst(x: float, y: float, time: float) -> float:
    """A spiked ring that flies apart."""
    spikes = _noise(math.atan2(y, x) * 3.5 + 20, 0)
    radius = math.sqrt(time) * (0.66 + spikes * 0.2)
    return 1.25 - time * 0.8 - abs(math.hypot(x, y) - radius) / (0.3 * (1 - time) ** 1.5 + 0.04) + spikes * time * 0.6


def _bolt(x: float, y: float, time: float) -> float:
    """Lightning that strikes the floor."""
    trunk = _zigzag(y * 13, time * 50) * 0.5 * min(y * 6, 1)
    branch = trunk + _zigzag(y * 9, time * 70 + 11) * 0.5
    thickness = 0.3 * (1 - time) + 0.03
    splash = 1.4 - math.hypot(x, y * 9) * 1.5 - time + _noise(x * 6, y * 30) * 0.4
    return max(1.4 - time * 0.7 - abs(x - trunk) / thickness * 1.3, 0.9 - time - abs(x - branch) * 11, splash)


# Each field, and whether it stands on the floor.
_KINDS: dict[str, tuple[Field, bool]] = {
    "bolt": (_bolt, True),
    "burst": (_burst, False),
    "comet": (_comet, False),
    "flame": (_flame, True),
    "orb": (_orb, False),
    "pillar": (_pillar, True),
}
