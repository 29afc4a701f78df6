"""A small synthesiser that turns a NAME.snd.toml recipe into the sound archive NAME.snd.

A recipe has one table per sound, named by group and number. Its keys are the fields of `Sound`, and
those of each layer the fields of `Layer`:

    ["5,0"]
    drive = 2
    layers = [
        { wave = "sine", pitch = [180, 50], length = 0.15 },
        { wave = "noise", lowpass = [6000, 800], length = 0.08, gain = 0.6 },
    ]
"""

import math
import random
import tomllib
from collections.abc import Callable, Sequence
from dataclasses import dataclass
from pathlib import Path
from typing import Any

from .formats import Files, sound_archive, wav

RATE = 22050

# A frequency in Hz, or several that the layer glides through over its length.
Sweep = float | Sequence[float]

_WAVES: dict[str, Callable[[float], float]] = {
    "sine": lambda phase: math.sin(phase * math.tau),
    "triangle": lambda phase: 4 * abs(phase - 0.5) - 1,
    "square": lambda phase: 1.0 if phase < 0.5 else -1.0,
    "saw": lambda phase: 2 * phase - 1,
}


@dataclass(frozen=True)
class Layer:
    wave: str  # sine, triangle, square, saw or noise
    length: float  # seconds, like delay and attack
    pitch: Sweep = 440
    delay: float = 0
    attack: float = 0.002
    decay: float = 2  # The fade's curve: 0 holds the level, 1 is a straight line, more is snappier.
    gain: float = 1
    vibrato: Sequence[float] = (0, 0)  # Hz, and depth as a share of the pitch
    lowpass: Sweep = 0
    highpass: Sweep = 0
    bands: Sequence[Sweep] = ()  # Resonances heard side by side: one whistles, two or three make a vowel.
    resonance: float = 5


@dataclass(frozen=True)
class Sound:
    layers: Sequence[Layer]
    volume: float = 0.8  # the peak level
    drive: float = 0  # soft clipping
    echo: Sequence[float] = (0, 0)  # seconds between repeats, and the level of each against the last


def make_sound_archive(recipe: Path) -> Files:
    sounds = {}
    for key, table in tomllib.loads(recipe.read_text()).items():
        group, number = map(int, key.split(","))
        sounds[group, number] = wav(render(read_sound(table)), RATE)
    return {recipe.stem: sound_archive(sounds)}


def read_sound(table: dict[str, Any]) -> Sound:
    return Sound(**table | {"layers": [Layer(**layer) for layer in table["layers"]]})


def render(sound: Sound) -> list[float]:
    mixed: list[float] = []
    for seed, layer in enumerate(sound.layers):
        start = round(layer.delay * RATE)
        samples = _render_layer(layer, seed)
        mixed += [0.0] * (start + len(samples) - len(mixed))
        for index, sample in enumerate(samples, start):
            mixed[index] += sample
    if sound.drive:
        mixed = [math.tanh(sample) for sample in normalised(mixed, sound.drive)]
    return normalised(_echoed(mixed, *sound.echo), sound.volume)


def _render_layer(layer: Layer, seed: int) -> list[float]:
    count = round(layer.length * RATE)
    samples = _oscillate(layer, count, seed)
    if layer.lowpass:
        samples = _filtered(samples, layer.lowpass, "low")
    if layer.highpass:
        samples = _filtered(samples, layer.highpass, "high")
    if layer.bands:
        bands = [_filtered(samples, band, "band", layer.resonance) for band in layer.bands]
        samples = [sum(values) for values in zip(*bands)]
    rise = max(layer.attack * RATE, 1)
    release = 0.004 * RATE  # Even a held level ends without a click.
    return [
        sample * min(index / rise, (count - index) / release, min((count - index) / (count - rise), 1) ** layer.decay)
        for index, sample in enumerate(normalised(samples, layer.gain))
    ]


def _oscillate(layer: Layer, count: int, seed: int) -> list[float]:
    if layer.wave == "noise":
        noise = random.Random(seed)
        return [noise.random() * 2 - 1 for _ in range(count)]
    wave = _WAVES[layer.wave]
    speed, depth = layer.vibrato
    samples = []
    phase = 0.0
    for index, pitch in enumerate(_glide(layer.pitch, count)):
        phase = (phase + pitch * (1 + depth * math.sin(index * speed * math.tau / RATE)) / RATE) % 1
        samples.append(wave(phase))
    return samples


def _glide(sweep: Sweep, count: int) -> list[float]:
    stops = list(sweep) if isinstance(sweep, Sequence) else [sweep]
    if len(stops) == 1:
        return stops * count
    places = (divmod(index * (len(stops) - 1) / count, 1) for index in range(count))
    return [stops[int(stop)] * (stops[int(stop) + 1] / stops[int(stop)]) ** part for stop, part in places]


def _filtered(samples: list[float], cutoff: Sweep, output: str, resonance: float = 0.7) -> list[float]:
    """A state-variable filter, which stays stable while its cutoff moves."""
    result = []
    band_state = low_state = 0.0
    for sample, frequency in zip(samples, _glide(cutoff, len(samples))):
        gain = math.tan(math.pi * min(frequency / RATE, 0.49))
        high = (sample - (1 / resonance + gain) * band_state - low_state) / (1 + gain * (gain + 1 / resonance))
        band = gain * high + band_state
        low = gain * band + low_state
        band_state, low_state = gain * high + band, gain * band + low
        result.append(low if output == "low" else band if output == "band" else high)
    return result


def _echoed(samples: list[float], delay: float, level: float) -> list[float]:
    gap = round(delay * RATE)
    result = samples + [0.0] * (gap * 4)
    for index in range(gap, len(result)):
        result[index] += result[index - gap] * level
    return result


def normalised(samples: list[float], peak: float) -> list[float]:
    scale = peak / (max(map(abs, samples)) or 1)
    return [sample * scale for sample in samples]
