"""Walks content/, runs the maker of every recipe and writes the game's folder tree."""

from collections.abc import Callable
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path, PurePosixPath

from . import fonts, music, painting, synth
from .figure import fighter
from .formats import Files, zip_archive

# A recipe is known by the end of its name. Its maker returns files that go into the recipe's folder.
MAKERS: dict[str, Callable[[Path], Files]] = {
    ".fighter.toml": fighter.make_fighter,
    ".fnt.toml": fonts.make_font,
    ".sff.py": painting.make_sprite_archive,
    ".snd.toml": synth.make_sound_archive,
    ".xm.toml": music.make_module,
}

# Files that the engine or a player reads as they are. Anything else is only read by a maker.
COPIED_SUFFIXES = {".air", ".cfg", ".cmd", ".cns", ".def", ".st", ".txt"}

# Everything built from a folder with such a name is packed into one archive of that name.
PACKED_SUFFIX = ".zip"


def build(content: Path, output: Path, only: str = "") -> None:
    sources = sorted(path for path in content.rglob("*") if path.is_file() and only in path.as_posix())
    tree: Files = {}
    with ProcessPoolExecutor() as pool:
        for source, files in zip(sources, pool.map(_make, sources)):
            folder = source.parent.relative_to(content)
            tree.update({(folder / name).as_posix(): data for name, data in files.items()})
    for name, data in _pack_folders(tree).items():
        target = output / name
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(data)


def _make(source: Path) -> Files:
    for ending, maker in MAKERS.items():
        if source.name.endswith(ending):
            return maker(source)
    return {source.name: source.read_bytes()} if source.suffix in COPIED_SUFFIXES else {}


def _pack_folders(tree: Files) -> Files:
    loose: Files = {}
    packed: dict[str, Files] = {}
    for name, data in tree.items():
        path = PurePosixPath(name)
        if path.parent.suffix == PACKED_SUFFIX:
            packed.setdefault(str(path.parent), {})[path.name] = data
        else:
            loose[name] = data
    return loose | {name: zip_archive(files) for name, files in packed.items()}
