#!/usr/bin/env python3
"""Draws a fighter's sprites on one PNG, for looking at poses without starting the game."""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from artkit.figure.fighter import animate
from artkit.figure.render import Figure
from artkit.preview import contact_sheet
from artkit.recipe import read_recipe


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("recipe", type=Path, help="a NAME.fighter.toml file")
    parser.add_argument("picture", type=Path, help="the PNG to write")
    parser.add_argument("actions", nargs="*", help="numbers of the actions to draw (default: all)")
    arguments = parser.parse_args()
    recipe = read_recipe(arguments.recipe)
    if arguments.actions:
        for table in ("hit_sprites", "actions", "effects"):
            recipe[table] = {number: entry for number, entry in recipe[table].items() if number in arguments.actions}
    arguments.picture.write_bytes(contact_sheet(animate(Figure(recipe), recipe).sprites))


if __name__ == "__main__":
    main()
