"""Builds an effect from layers of noise, tones, notes and words; docs/sound.md lists their settings."""

import numpy as np

from . import BakeError, meter, samples, score, speech
from .samples import RATE
from .sources import check_keys

COMMON_SETTINGS = ["at", "every", "times", "db", "length", "shape", "flutter", "grain"]
SWEEP_BANDS = 8
ROOM_SECONDS = 0.7


def curve(points, count):
    """Spreads one value or several evenly over `count` frames."""
    points = np.atleast_1d(points)
    return np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(points)), points)


def wobble(rate, count):
    return np.sin(2 * np.pi * rate * np.arange(count) / RATE)


def noise(layer, count, chance):
    low, high = layer["noise"]
    white = chance.standard_normal(count)
    sweep = np.log(curve(layer.get("sweep", 1), count))
    # A moving band is a blend of fixed ones.
    stops = np.unique(np.linspace(sweep.min(), sweep.max(), SWEEP_BANDS))
    sound = np.zeros(count)
    for stop, weights in zip(stops, np.eye(len(stops))):
        fixed = samples.filtered(white, samples.band(low * np.exp(stop), high * np.exp(stop)))
        sound += fixed / fixed.std() * np.interp(sweep, stops, weights)
    return sound


def tone(layer, count, chance):
    rate, depth = layer.get("vibrato", (0, 0))
    hertz = np.exp(curve(np.log(layer["tone"]), count)) * (1 + depth * wobble(rate, count))
    hertz *= 1 + layer.get("vary", 0) * chance.uniform(-1, 1)
    turns = np.cumsum(hertz) / RATE
    turns *= max(1, round(turns[-1])) / turns[-1]  # whole turns, so that it can loop
    levels = layer.get("harmonics", [1])
    if isinstance(levels, int):
        levels = 1 / np.arange(1, levels + 1)
    sound = sum(level * np.sin(2 * np.pi * number * turns) for number, level in enumerate(levels, 1))
    if formants := layer.get("formants"):
        sound = samples.filtered(sound, lambda hertz: sum(1 / (1 + ((hertz / f - 1) * 5) ** 2) for f in formants))
    return sound


def shaped(sound, shape):
    progress = np.linspace(0, 1, len(sound))
    if isinstance(shape, list):
        return samples.faded(sound * curve(shape, len(sound)), 0.005, 0.01)
    match shape:
        case "pluck":
            return samples.faded(sound * np.exp(-5 * progress), 0.003, 0.01)
        case "swell":
            return sound * np.sin(np.pi * progress) ** 2
        case "hold":
            return samples.faded(sound, 0.025, 0.06)
        case "steady":
            return sound
    raise BakeError(f"there is no shape '{shape}'")


def textured(sound, layer, chance):
    if "flutter" in layer:
        rate, depth = layer["flutter"]
        sound = sound * (1 - depth * (1 + wobble(rate, len(sound))) / 2)
    if "grain" in layer:
        grains = samples.filtered(chance.standard_normal(len(sound)), samples.band(layer["grain"] / 4, layer["grain"]))
        sound = sound * np.exp(0.7 * grains / grains.std())
    return sound


def ready_made(sound, layer):
    """Notes and words have a length and a shape of their own, which the layer may cut short."""
    if "length" in layer:
        sound = samples.faded(sound[: samples.frames(layer["length"])], 0.001, layer["length"] / 2)
    return shaped(sound, layer.get("shape", "steady"))


def stroke(layer, loop_length, chance, scratch):
    """One sounding of a layer. In a loop, a noise or tone without a length runs steadily all the way round."""
    if "notes" in layer:
        check_keys("a layer of notes", layer, ["notes", "instrument"], COMMON_SETTINGS + ["step"])
        return ready_made(score.phrase(layer["notes"], layer["instrument"], layer.get("step", 0.1), scratch), layer)
    if "say" in layer:
        check_keys("a spoken layer", layer, ["say", "voice"], COMMON_SETTINGS)
        return ready_made(speech.say(layer["say"], layer["voice"], scratch), layer)
    needed = [] if loop_length else ["length"]
    if "noise" in layer:
        check_keys("a noise", layer, needed, COMMON_SETTINGS + ["noise", "sweep"])
    else:
        check_keys("a tone", layer, ["tone", *needed], COMMON_SETTINGS + ["harmonics", "formants", "vibrato", "vary"])
    sound = (noise if "noise" in layer else tone)(layer, samples.frames(layer.get("length", loop_length)), chance)
    return shaped(sound, layer.get("shape", "pluck" if "length" in layer else "steady"))


def starts(layer):
    repeats = np.arange(layer.get("times", 1)) * layer.get("every", 0)
    return [start + repeat for start in np.atleast_1d(layer.get("at", 0)) for repeat in repeats]


def in_a_room(sound, wetness, chance):
    echoes = shaped(noise({"noise": (200, 4000)}, samples.frames(ROOM_SECONDS), chance), "pluck")
    count = len(sound) + len(echoes)
    wet = np.fft.irfft(np.fft.rfft(sound, count) * np.fft.rfft(echoes / np.linalg.norm(echoes), count), count)
    return samples.mixed([(0, sound), (0.015, wet * wetness / 2)])


def render(recipe, scratch):
    chance = np.random.default_rng(1)
    loop_length = recipe.get("loop")
    parts = []
    for layer in recipe["layers"]:
        for start in starts(layer):
            sound = textured(stroke(layer, loop_length, chance, scratch), layer, chance)
            # Every layer starts equally loud, so that its `db` says how it stands to the others.
            parts.append((start, sound * samples.gain(layer.get("db", 0) - meter.loudest_moment(sound))))
    sound = samples.mixed(parts)
    if "room" in recipe:
        sound = in_a_room(sound, recipe["room"], chance)
    if loop_length:
        return samples.looped(sound, samples.frames(loop_length))
    if "length" in recipe:
        return samples.faded(samples.resized(sound, samples.frames(recipe["length"])), 0.002, 0.03)
    return samples.faded(samples.trimmed(sound, floor=-50, margin=0.02), 0.002, 0.02)
