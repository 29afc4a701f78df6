"""Turns the score NAME.xm.toml into the module NAME.xm. content/README.md explains the notation."""

import math
import re
from collections.abc import Iterator, Mapping, Sequence
from dataclasses import dataclass, replace
from itertools import accumulate, cycle
from pathlib import Path
from typing import Any, NamedTuple

from . import synth
from .formats import Files
from .recipe import read_recipe
from .tracker import FULL_VOLUME, KEY_OFF, MIDDLE_C, Cell, Instrument, module

_BAR = 16  # rows, each a sixteenth note
_MIDDLE_C_HZ = 261.626
_WAVE = 64  # samples in one period of a tone
_PERIODS = 128  # of a tone's opening, and of its loop
_ECHO_LEVEL = 0.3
_STROKES = {"X": 1, "x": 0.55}

_LETTERS = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
_SIGNS = {"": 0, "#": 1, "b": -1}
# The semitones from a chord's root to its degrees 1, 3, 5 and 7.
_CHORDS = {"": (0, 4, 7, 11), "m": (0, 3, 7, 10), "7": (0, 4, 7, 10), "sus": (0, 5, 7, 10)}


@dataclass(frozen=True)
class Tone:
    """A pitched instrument. Its times are in ticks, six to a sixteenth note."""

    harmonics: Sequence[float]  # their levels as a note begins,
    settled: Sequence[float] = ()  # and as it goes on, if they change
    volume: float = 0.5
    pan: float = 0
    lowest: str = "c3"  # The root of a chord is the first at or above this note.
    attack: int = 0
    decay: int = 12
    sustain: float = 0.7
    release: int = 4
    chorus: float = 0  # the level of two copies, slightly sharp and flat
    vibrato: int = 0
    echo: int = 0  # the sixteenths after which the line is heard again, from the other side


class Note(NamedTuple):
    row: int
    length: int  # 0 rings out
    key: int
    level: float = 1
    voice: int = 0  # its place among notes that are struck together


def make_module(path: Path) -> Files:
    score = read_recipe(path)
    sections = [_section(score, name) for name in score["form"].split()]
    cuts = [0, *accumulate(len(section["chords"].split()) * _BAR for section in sections)]
    loop = score.get("loop", len(sections))
    if loop == len(sections):
        cuts.append(cuts[-1] + _BAR * 8)  # The engine repeats every module, so this one repeats a silence.

    instruments: list[Instrument] = []
    channels: list[dict[int, Cell]] = []
    for name in dict.fromkeys(name for section in sections for name in section if name != "chords"):
        for instrument, notes in _parts(score, name, sections, cuts):
            instruments.append(instrument)
            channels += _channels(notes, len(instruments), cuts[loop], cuts[-1])
    return {path.stem: module(score["title"], score["tempo"], instruments, channels, cuts, loop)}


def _section(score: Mapping[str, Any], name: str) -> dict[str, str]:
    own = dict(score[name])
    lines = (_section(score, own.pop("like")) if "like" in own else {}) | own
    return {instrument: line for instrument, line in lines.items() if line}


def _parts(
    score: Mapping[str, Any], name: str, sections: Sequence[Mapping[str, str]], cuts: Sequence[int]
) -> Iterator[tuple[Instrument, list[Note]]]:
    """An instrument with all that it plays, and then its echo."""
    lines = [(start, each[name], each["chords"].split()) for start, each in zip(cuts, sections) if name in each]
    if name in score["drums"]:
        table = dict(score["drums"][name])
        pan = table.pop("pan", 0)
        drum = Instrument(name, synth.render(synth.read_sound(table)), synth.RATE, pan)
        yield drum, [note for start, line, chords in lines for note in _read_strokes(line, start, len(chords))]
        return
    tone = Tone(**score["tones"][name])
    instrument = _sampled(name, tone)
    notes = [note for start, line, chords in lines for note in _read_notes(line, start, chords, _key(tone.lowest))]
    yield instrument, notes
    if tone.echo:
        echoes = [note._replace(row=note.row + tone.echo, level=_ECHO_LEVEL) for note in notes]
        yield replace(instrument, pan=-math.copysign(0.7, tone.pan)), echoes


def _read_strokes(line: str, start: int, bars: int) -> Iterator[Note]:
    for number, bar in zip(range(bars), cycle(line.split())):
        if len(bar) != _BAR:
            raise ValueError(f"the bar {bar!r} is not {_BAR} sixteenths long")
        first = start + number * _BAR
        yield from (Note(row, 0, MIDDLE_C, _STROKES[mark]) for row, mark in enumerate(bar, first) if mark != ".")


def _read_notes(line: str, row: int, chords: Sequence[str], lowest: int) -> Iterator[Note]:
    length = 4
    for chord, bar in zip(chords, cycle(line.split("|"))):
        end = row + _BAR
        for word in bar.split():
            names, _, written_length = word.partition(":")
            length = int(written_length or length)
            for voice, name in enumerate(names.split("+") if names != "-" else ()):
                key = _degree(int(name), chord, lowest) if name.isdigit() else _key(name)
                yield Note(row, length, key, voice=voice)
            row += length
        if row != end:
            raise ValueError(f"the bar {bar.strip()!r} is not {_BAR} sixteenths long")


def _key(name: str) -> int:
    return MIDDLE_C + _LETTERS[name[0]] + _SIGNS[name[1:-1]] + (int(name[-1]) - 4) * 12


def _degree(degree: int, chord: str, lowest: int) -> int:
    _, letter, sign, kind = re.split(r"^([A-G])([#b]?)", chord)
    root = lowest + (_key(f"{letter.lower()}{sign}4") - lowest) % 12
    octave, step = divmod(degree - 1, 7)
    return root + octave * 12 + dict(zip((0, 2, 4, 6), _CHORDS[kind]))[step]


def _channels(notes: Sequence[Note], instrument: int, loop: int, end: int) -> list[dict[int, Cell]]:
    """A channel for each voice. What is still sounding at the end is let go where the tune loops."""
    channels: list[dict[int, Cell]] = [{} for _ in range(max(note.voice for note in notes) + 1)]
    for note in notes:
        channel = channels[note.voice]
        channel[note.row] = Cell(note.key, instrument, round(note.level * FULL_VOLUME))
        if note.length:
            channel.setdefault(row if (row := note.row + note.length) < end else loop, Cell(KEY_OFF))
    return channels


def _sampled(name: str, tone: Tone) -> Instrument:
    opening, settled = _period(tone.harmonics), _period(tone.settled or tone.harmonics)
    count = _WAVE * _PERIODS

    def wave(place: float, fresh: float) -> float:
        index, part = divmod(place % _WAVE, 1)
        before, after = (opening[at] * fresh + settled[at] * (1 - fresh) for at in (int(index) - 1, int(index)))
        return before + (after - before) * part

    def sample(index: int) -> float:
        # The copies gain and lose one period over the loop, so it has no seam.
        fresh, drift = max(1 - index / count, 0) ** 3, index / _PERIODS
        copies = wave(index + drift + 13, fresh) + wave(index - drift + 37, fresh) if tone.chorus else 0
        return wave(index, fresh) + copies * tone.chorus

    held = tone.attack + tone.decay
    envelope = [(0, 0)] if tone.attack else []
    envelope += [(tone.attack, FULL_VOLUME), (held, round(tone.sustain * FULL_VOLUME)), (held + tone.release, 0)]
    samples = synth.normalised([sample(index) for index in range(count * 2)], tone.volume)
    return Instrument(name, samples, _MIDDLE_C_HZ * _WAVE, tone.pan, count, envelope, tone.vibrato)


def _period(harmonics: Sequence[float]) -> list[float]:
    return [
        sum(level * math.sin(index * number * math.tau / _WAVE) for number, level in enumerate(harmonics, 1))
        for index in range(_WAVE)
    ]
