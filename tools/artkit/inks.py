"""A palette that is filled as colours are asked for, in ramps that shade with an ordered dither."""

from collections.abc import Callable
from dataclasses import dataclass

from .canvas import Canvas, Ink, dither
from .colour import Colour, gradient, rgb
from .formats import Sprite

# The brightness at the pixel (x, y): 0 is the first colour of a ramp and 1 its last.
Shader = Callable[[int, int], float]


@dataclass(frozen=True)
class Ramp:
    first: int
    count: int

    def __call__(self, level: float) -> int:
        """The nearest flat colour."""
        return self._index(round(level * (self.count - 1)))

    def at(self, level: float, x: int, y: int) -> int:
        """Flat bands of colour, with dithered seams between them."""
        step, part = divmod(level * (self.count - 1), 1)
        return self._index(int(step) + dither(min(max(part * 2 - 0.5, 0), 1), x, y))

    def shade(self, shader: Shader) -> Ink:
        return lambda x, y: self.at(shader(x, y), x, y)

    def glow(self, shader: Shader) -> Ink:
        """For sprites that are added to the picture: where there is no light, there is no pixel."""
        return lambda x, y: self.at(level, x, y) if (level := shader(x, y)) > 0.02 else 0

    def _index(self, step: int) -> int:
        return self.first + min(max(step, 0), self.count - 1)


class Inks:
    def __init__(self) -> None:
        self.palette: list[Colour] = [(0, 0, 0)]

    def colour(self, text: str) -> int:
        self.palette.append(rgb(text))
        return len(self.palette) - 1

    def ramp(self, stops: str, count: int = 8) -> Ramp:
        """`count` colours through stops such as "#102040 #80c0ff"."""
        ramp = Ramp(len(self.palette), count)
        self.palette += gradient([rgb(stop) for stop in stops.split()], count)
        return ramp

    def sprite(self, group: int, image: int, canvas: Canvas, axis: tuple[int, int] = (0, 0)) -> Sprite:
        return Sprite(group, image, canvas, axis, self.palette)

    def centred(self, group: int, image: int, canvas: Canvas) -> Sprite:
        return self.sprite(group, image, canvas, (canvas.width // 2, canvas.height // 2)).trimmed()
