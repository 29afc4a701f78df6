#!/usr/bin/env python3
"""Builds the starter game from content/ into the engine's file formats."""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from artkit.build import build

CONTENT = Path(__file__).resolve().parent.parent / "content"


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, help="folder that receives the game")
    parser.add_argument("--only", default="", metavar="TEXT", help="build only sources whose path contains TEXT")
    arguments = parser.parse_args()
    build(CONTENT, arguments.output, arguments.only)


if __name__ == "__main__":
    main()
