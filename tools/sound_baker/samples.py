"""Sound as arrays of floats at one rate: a row a frame, with two columns for stereo."""

import numpy as np

from . import BakeError, programs

RATE = 48000
RAW = ["-t", "f32", "-r", RATE]


def frames(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def read(file, scratch, channels=1):
    raw = scratch / "read.f32"
    # The headroom keeps resampling from clipping a synthesiser's full-scale output.
    programs.run("sox", "-R", "-v", 0.5, file, *RAW, "-c", channels, raw, makes=raw)
    sound = np.fromfile(raw, np.float32).astype(float) * 2
    return sound if channels == 1 else sound.reshape(-1, channels)


def write(sound, file, scratch):
    raw = scratch / "write.f32"
    sound.astype(np.float32).tofile(raw)
    programs.run("sox", "-R", *RAW, "-c", sound.ndim, raw, "-b", 24, file, makes=file)


def filtered(sound, response):
    """Applies `response` (hertz to gain) as if the sound were a loop, so that a loop stays seamless."""
    hertz = np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(sound.T) * response(hertz), len(sound)).T


def band(low, high):
    """The response of a band-pass filter with gentle slopes."""
    return lambda hertz: 1 / np.sqrt((1 + (low / hertz) ** 6) * (1 + (hertz / high) ** 6))


def faded(sound, fade_in, fade_out):
    time = np.arange(len(sound)) / RATE
    edges = np.minimum(time / fade_in, time[::-1] / fade_out).clip(0, 1)
    return (sound.T * np.sin(edges * np.pi / 2) ** 2).T


def trimmed(sound, floor, margin=0.0):
    """Cuts off both ends as far as they stay `floor` decibels under the peak."""
    loud = np.flatnonzero(np.abs(sound) > np.abs(sound).max(initial=0) * gain(floor))
    if not loud.size:
        raise BakeError("it came out silent")
    return sound[max(0, loud[0] - frames(margin)) : loud[-1] + frames(margin) + 1]


def resized(sound, count):
    return np.pad(sound[:count], (0, max(0, count - len(sound))))


def mixed(parts):
    """Adds up (start in seconds, sound) pairs."""
    mix = np.zeros(max(frames(start) + len(sound) for start, sound in parts))
    for start, sound in parts:
        mix[frames(start) : frames(start) + len(sound)] += sound
    return mix


def looped(sound, count):
    """A loop of `count` frames: what rings on past its end is heard over its beginning."""
    loop = np.zeros((count, *sound.shape[1:]))
    for start in range(0, len(sound), count):
        lap = sound[start : start + count]
        loop[: len(lap)] += lap
    return loop


def limited(sound, ceiling):
    """Turns a mono sound down smoothly around each peak above `ceiling` decibels."""
    reach = frames(0.004)
    wanted = gain(ceiling) / np.maximum(np.abs(sound), gain(ceiling))
    least = np.lib.stride_tricks.sliding_window_view(np.pad(wanted, 2 * reach, "wrap"), 2 * reach + 1).min(axis=1)
    window = np.hanning(2 * reach + 1)
    return sound * np.convolve(least, window / window.sum(), "valid")
