"""Turns NAME.fighter.toml into NAME.sff, NAME.air and the palettes NAME1.act, NAME2.act and so on."""

from pathlib import Path
from typing import Any

from ..formats import Files, Sprite, palette_file, sprite_archive
from ..recipe import read_recipe
from .actions import Action, Animator
from .effects import Effect
from .portrait import draw_portraits
from .render import Figure

_PORTRAIT_GROUP = 9000


def make_fighter(path: Path) -> Files:
    name = path.name.partition(".")[0]
    recipe = read_recipe(path)
    figure = Figure(recipe)
    animator = animate(figure, recipe)
    portraits = [
        Sprite(_PORTRAIT_GROUP, image, canvas, (0, 0), figure.palettes[0])
        for image, canvas in enumerate(draw_portraits(figure, recipe["portrait"]))
    ]
    return {
        f"{name}.sff": sprite_archive(animator.sprites + portraits),
        f"{name}.air": animator.animation_file().encode(),
    } | {f"{name}{number}.act": palette_file(palette) for number, palette in enumerate(figure.palettes, 1)}


def animate(figure: Figure, recipe: dict[str, Any]) -> Animator:
    animator = Animator(figure)
    for group, table in recipe["hit_sprites"].items():
        for step, pose in enumerate(table["poses"]):
            animator.add_hit_sprite(int(group), step * 10, pose, table.get("held", True))
    for number, table in recipe["actions"].items():
        animator.add_action(int(number), Action(**table))
    for number, table in recipe["effects"].items():
        animator.add_effect(int(number), Effect(**table))
    return animator
