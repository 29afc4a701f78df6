"""Turns the script NAME.sff.py, whose `sprites()` yields pictures, into the sprite archive NAME.sff."""

import runpy
from collections.abc import Sequence
from pathlib import Path

from .canvas import Canvas, Ink
from .figure.render import Figure, Shot
from .formats import Files, Sprite, sprite_archive
from .lettering import Pen, read_strokes
from .recipe import read_recipe

CONTENT = Path(__file__).resolve().parents[2] / "content"


def make_sprite_archive(script: Path) -> Files:
    return {script.stem: sprite_archive(run_script(script))}


def run_script(script: Path) -> list[Sprite]:
    return list(runpy.run_path(str(script))["sprites"]())


def painted(width: int, height: int, ink: Ink) -> Canvas:
    picture = Canvas(width, height)
    picture.rect(0, 0, width, height, ink)
    return picture


def within(shape: Canvas, ink: Ink) -> Canvas:
    """The silhouette of a picture, in another ink."""
    return painted(shape.width, shape.height, lambda x, y: shape.get(x, y) and (ink(x, y) if callable(ink) else ink))


def capitals(text: str, height: int, slant: float = 0.22) -> Canvas:
    """The shape of a word in the display alphabet."""
    pen = Pen(height, round(height * 0.74), (round(height * 0.25), round(height * 0.18)), slant)
    return pen.write(read_strokes(CONTENT / "font/display.strokes"), text)


def posed(fighter: str, group: int, poses: Sequence[str]) -> list[Sprite]:
    """A fighter's sprites, numbered from 0. Hair and cloth wave once over the poses."""
    figure = Figure(read_recipe(next((CONTENT / "chars" / fighter).glob("*.fighter.toml"))))
    drawings = (figure.draw(Shot(figure.poses[pose], image / len(poses))) for image, pose in enumerate(poses))
    return [Sprite(group, image, each.canvas, each.axis, figure.palettes[0]) for image, each in enumerate(drawings)]
