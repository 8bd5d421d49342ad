"""Measures what nobody can hear in a build: loudness, peaks and the seam of a loop."""

from dataclasses import dataclass

import numpy as np

from .samples import RATE, filtered, frames

# The ear's weighting of ITU-R BS.1770 at 48 kHz, as two (numerator, denominator) filter stages.
WEIGHTING = [
    ([1.53512485958697, -2.69169618940638, 1.19839281085285], [1, -1.69065929318241, 0.73248077421585]),
    ([1, -2, 1], [1, -1.99004745483398, 0.99007225036621]),
]
SILENCE = 1e-12


def weighting(hertz):
    z = np.exp(2j * np.pi * hertz / RATE)
    return np.prod([np.abs(np.polyval(b, z) / np.polyval(a, z)) for b, a in WEIGHTING], axis=0)


def block_powers(sound, seconds):
    power = (filtered(sound, weighting) ** 2).reshape(len(sound), -1).sum(axis=1)
    size = frames(seconds)
    total = np.cumsum(np.pad(power, (1, max(0, size - len(power)))))
    return (total[size:] - total[:-size])[:: size // 8] / size


def lufs(power):
    return 10 * np.log10(power + SILENCE) - 0.691


def loudness(sound):
    """The loudness of the whole in LUFS, its pauses left out."""
    powers = block_powers(sound, 0.4)
    return lufs(powers[powers >= powers.mean() / 10].mean())


def loudest_moment(sound):
    """The loudest fifth of a second in LUFS: the better measure for short and uneven sounds."""
    return lufs(block_powers(sound, 0.2).max())


def seam(sound):
    """How sharply a loop bends where it joins, against its sharpest bends nearby. Near 1 or below, nothing clicks."""
    reach = frames(0.05)
    bends = np.abs(np.diff(np.concatenate([sound[-reach:], sound[:reach]]), 2, axis=0))
    join = slice(reach - 2, reach)
    return bends[join].max() / max(np.delete(bends, join, axis=0).max(), 1e-3)


@dataclass(frozen=True)
class Reading:
    """The measurements of one clip."""

    seconds: float
    loudness: float
    peak: float
    seam: float | None

    def __str__(self):
        seam_text = "" if self.seam is None else f"seam {self.seam:.2f}"
        return f"{self.seconds:5.2f} s {self.loudness:6.1f} LUFS  peak {self.peak:5.1f} dB  {seam_text:9}"


def level(clip, sound):
    return loudest_moment(sound) if clip.kind == "effect" else loudness(sound)


def measure(clip, sound):
    peak = 20 * np.log10(np.abs(sound).max() + SILENCE)
    return Reading(len(sound) / RATE, level(clip, sound), peak, seam(sound) if clip.recipe.get("loop") else None)
