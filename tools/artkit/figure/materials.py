"""A fighter's palette: six tones for each named material, all derived from one colour."""

from collections.abc import Iterable, Mapping

from ..colour import Colour, mix, rgb

OUTLINE, DEEP, SHADE, BASE, LIT, SHINE = range(6)
_TONES = 6

# The material of smears and effects. It gives light, so its tones run from dim to white hot.
GLOW = "glow"

_NIGHT: Colour = (14, 8, 26)
_WHITE: Colour = (255, 255, 255)


class Materials:
    def __init__(self, names: Iterable[str]) -> None:
        self._first = {name: 1 + number * _TONES for number, name in enumerate(names)}

    def index(self, material: str, tone: int) -> int:
        return self._first[material] + tone

    def ink(self, text: str) -> int:
        """Reads a material and a tone, such as "skin 3"."""
        material, tone = text.split()
        return self.index(material, int(tone))

    def palette(self, colours: Mapping[str, str]) -> list[Colour]:
        ramps = ((_glow_ramp if name == GLOW else _lit_ramp)(rgb(colours[name])) for name in self._first)
        return [(255, 0, 255)] + [colour for ramp in ramps for colour in ramp]


def _lit_ramp(base: Colour) -> list[Colour]:
    """Shadows lean toward violet and lights toward cream, as under a warm sun."""
    lit = mix(_scaled(base, (1.16, 1.16, 1.1)), (255, 246, 214), 0.16)
    return [
        mix(_scaled(base, (0.34, 0.22, 0.3)), _NIGHT, 0.5),
        mix(_scaled(base, (0.54, 0.44, 0.54)), (34, 20, 62), 0.16),
        mix(_scaled(base, (0.78, 0.7, 0.76)), (56, 40, 104), 0.08),
        base,
        lit,
        mix(lit, _WHITE, 0.6),
    ]


def _glow_ramp(base: Colour) -> list[Colour]:
    """Heat moves the middle channel most: orange runs from red to yellow, azure from blue to cyan."""

    def heated(power: float, level: float) -> Colour:
        red, green, blue = (round(255 * level * (channel / 255) ** power) for channel in base)
        return red, green, blue

    return [heated(3.5, 0.45), heated(2.6, 0.75), heated(1.7, 0.95), base, heated(0.35, 1), heated(0.08, 1)]


def _scaled(colour: Colour, factors: tuple[float, float, float]) -> Colour:
    red, green, blue = (min(round(channel * factor), 255) for channel, factor in zip(colour, factors))
    return red, green, blue
