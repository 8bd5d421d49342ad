"""Bakes one clip: renders it, sets its level, encodes it and inspects what the game will hear."""

import shutil
import tempfile
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

import numpy as np

from . import BakeError, effects, meter, programs, samples, score, speech, stock


@dataclass(frozen=True)
class Kind:
    """How the clips of one kind are made."""

    render: Callable
    loudness: float
    channels: int
    kilobits: int


# Music lies well under the voices; effects stand between.
KINDS = {
    "line": Kind(speech.render, loudness=-17, channels=1, kilobits=32),
    "effect": Kind(effects.render, loudness=-19, channels=1, kilobits=64),
    "music": Kind(score.render, loudness=-27, channels=2, kilobits=80),
}
LIMITER_CEILING = -3
HIGHEST_PEAK = -0.5
LOUDNESS_TOLERANCE = 1.5
WORST_SEAM = 1.5
SILENT_BELOW = -70


def target_loudness(clip):
    return clip.recipe.get("loudness", KINDS[clip.kind].loudness)


def levelled(clip, sound):
    if not np.isfinite(sound).all() or meter.level(clip, sound) < SILENT_BELOW:
        raise BakeError("it came out silent")
    for _ in range(2):  # the second pass makes up for what the limiter took
        sound = sound * samples.gain(target_loudness(clip) - meter.level(clip, sound))
        if sound.ndim == 1:
            sound = samples.limited(sound, LIMITER_CEILING)
    return sound


def encode(clip, sound, scratch):
    wave, opus = scratch / "clip.wav", scratch / "clip.opus"
    samples.write(sound, wave, scratch)
    options = ["--quiet", "--serial", 1, "--padding", 0, "--bitrate", KINDS[clip.kind].kilobits]
    programs.run("opusenc", *options, "--comment", stock.tag(clip), wave, opus, makes=opus)
    return opus


def decode(clip, opus, scratch):
    wave = scratch / "decoded.wav"
    programs.run("opusdec", "--quiet", "--float", "--rate", samples.RATE, opus, wave, makes=wave)
    return samples.read(wave, scratch, KINDS[clip.kind].channels)


def inspect(clip, reading):
    if reading.peak > HIGHEST_PEAK:
        raise BakeError(f"it clips (peak {reading.peak:.1f} dB)")
    if abs(reading.loudness - target_loudness(clip)) > LOUDNESS_TOLERANCE:
        raise BakeError(f"it is at {reading.loudness:.1f} LUFS, not {target_loudness(clip)}: too spiky to be that loud")
    if reading.seam is not None and reading.seam > WORST_SEAM:
        raise BakeError(f"it clicks where it loops (seam {reading.seam:.1f})")


def bake(clip):
    """Writes the clip, unless it fails inspection, and answers its measurements."""
    kind = KINDS[clip.kind]
    with tempfile.TemporaryDirectory(prefix="bake-sound-") as folder:
        scratch = Path(folder)
        if clip.recording:
            sound = samples.read(clip.recording, scratch, kind.channels)
        else:
            sound = kind.render(clip.recipe, scratch)
        opus = encode(clip, levelled(clip, sound), scratch)
        reading = meter.measure(clip, decode(clip, opus, scratch))
        inspect(clip, reading)
        clip.path.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(opus, clip.path)
    return reading
