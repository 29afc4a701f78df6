"""Writes tracker modules in the XM format: a grid of notes, and the sampled instruments that play them."""

import math
import struct
from collections.abc import Mapping, Sequence
from dataclasses import dataclass
from itertools import pairwise

FULL_VOLUME = 64
TICKS_PER_ROW = 6
MIDDLE_C = 49
KEY_OFF = 97

_MIDDLE_C_RATE = 8363  # samples a second, before an instrument's tuning
_ENVELOPE_POINTS = 12


@dataclass(frozen=True)
class Instrument:
    name: str
    samples: Sequence[float]
    rate: float  # the samples a second at which it plays middle C
    pan: float = 0  # from -1, left, to 1
    loop: int = 0  # how many samples at the end repeat
    envelope: Sequence[tuple[int, int]] = ()  # (tick, volume); the last but one is held until the key is let go
    vibrato: int = 0  # its depth, up to 15


@dataclass(frozen=True)
class Cell:
    note: int
    instrument: int = 0  # counted from 1
    volume: int = 0


Channel = Mapping[int, Cell]  # by row


def module(
    title: str, tempo: int, instruments: Sequence[Instrument], channels: Sequence[Channel], cuts: Sequence[int], loop: int
) -> bytes:
    """The rows between two neighbouring `cuts` make a pattern. After the last, the tune goes on at pattern `loop`."""
    channels = [*channels, *[{}] * (len(channels) % 2)]  # The format wants them in pairs.
    patterns = [_pattern(channels, range(start, end)) for start, end in pairwise(cuts)]
    names = struct.pack("<17s20sB20sH", b"Extended Module: ", title.encode(), 0x1A, b"Zarvo", 0x104)
    counts = len(patterns), loop, len(channels), len(patterns), len(instruments)
    header = struct.pack("<I8H256s", 276, *counts, 1, TICKS_PER_ROW, tempo, bytes(range(len(patterns))))
    return b"".join([names, header, *patterns, *map(_instrument, instruments)])


def _pattern(channels: Sequence[Channel], rows: range) -> bytes:
    cells = b"".join(_cell(channel.get(row)) for row in rows for channel in channels)
    return struct.pack("<IBHH", 9, 0, len(rows), len(cells)) + cells


def _cell(cell: Cell | None) -> bytes:
    """The first byte has a bit for each field that follows."""
    if not cell:
        return b"\x80"
    return bytes([0x87, cell.note, cell.instrument, 0x10 + cell.volume] if cell.instrument else [0x81, cell.note])


def _instrument(instrument: Instrument) -> bytes:
    points = len(instrument.envelope)
    envelope = b"".join(struct.pack("<2H", *point) for point in instrument.envelope)
    header = struct.pack("<I22sxHI96x", 263, instrument.name.encode(), 1, 40) + envelope.ljust(_ENVELOPE_POINTS * 8, b"\0")
    held_envelope = 3 if points else 0
    vibrato = 40, instrument.vibrato, 26  # the ticks over which it sets in, its depth and its speed
    return header + struct.pack("<BxB5xB2x3B24x", points, max(points - 2, 0), held_envelope, *vibrato) + _sample(instrument)


def _sample(instrument: Instrument) -> bytes:
    """16 bits, each stored as its difference from the one before."""
    levels = [0, *(round(sample * 32767) for sample in instrument.samples)]
    data = struct.pack(f"<{len(levels) - 1}H", *((after - before) & 0xFFFF for before, after in pairwise(levels)))
    tuning = 12 * math.log2(instrument.rate / _MIDDLE_C_RATE)
    semitones = round(tuning)
    loop = instrument.loop * 2
    kind = 0x10 | bool(loop)
    fields = FULL_VOLUME, round((tuning - semitones) * 128), kind, round(128 + instrument.pan * 127), semitones
    return struct.pack("<3IBbBBb23x", len(data), len(data) - loop, loop, *fields) + data
