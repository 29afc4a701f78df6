"""Reads the recipes that may include others."""

import tomllib
from pathlib import Path
from typing import Any


def read_recipe(path: Path) -> dict[str, Any]:
    """A recipe's tables add to those of the files it includes, and replace entries of the same name."""
    own = tomllib.loads(path.read_text())
    recipe: dict[str, Any] = {}
    for part in [*(read_recipe(path.parent / name) for name in own.pop("include", [])), own]:
        for key, value in part.items():
            recipe[key] = recipe.get(key, {}) | value if isinstance(value, dict) else value
    return recipe
