"""Plays ABC scores on the sound font."""

import re

from . import BakeError, programs, samples

SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
SYNTH_SETTINGS = ["synth.dynamic-sample-loading=1", "synth.chorus.active=0", "synth.reverb.room-size=0.45"]


def compile_score(score, scratch):
    text, midi = scratch / "score.abc", scratch / "score.mid"
    text.write_text(score, encoding="utf-8")
    log = programs.run("abc2midi", text, "-o", midi, makes=midi)
    if complaints := re.findall(r"^(?:Error|Warning).*", log, re.MULTILINE):
        raise BakeError("; ".join(complaints))
    return midi


def perform(midi, scratch, channels):
    wave = scratch / "score.wav"
    settings = [word for setting in SYNTH_SETTINGS for word in ("-o", setting)]
    programs.run(
        "fluidsynth", "-niq", *settings, "-r", samples.RATE, "-O", "float", "-F", wave, SOUND_FONT, midi, makes=wave
    )
    return samples.read(wave, scratch, channels)


def written_length(midi):
    """Seconds from the first beat to the end of the last, without the ringing after it."""
    events = programs.run("mftext", midi)
    ticks_a_beat = int(re.search(r"division=(\d+)", events).group(1))
    tempos = set(re.findall(r"Tempo, microseconds-per-MIDI-quarter-note=(\d+)", events))
    if len(tempos) != 1:
        raise BakeError("a tune keeps one tempo")
    beats = round(max(int(tick) for tick in re.findall(r"Time=(\d+)", events)) / ticks_a_beat)
    return beats * int(tempos.pop()) / 1e6


def phrase(notes, instrument, step, scratch):
    """A few notes of `step` seconds each on a General MIDI instrument, left to ring."""
    header = f"X:1\nM:none\nL:1/4\nQ:1/4={round(60 / step)}\nK:C\n%%MIDI program {instrument}\n%%MIDI nobeataccents\n"
    midi = compile_score(f"{header}{notes} z{round(1 / step) + 1}\n", scratch)
    return samples.trimmed(perform(midi, scratch, channels=1), floor=-54)


def render(recipe, scratch):
    """A tune as a stereo loop."""
    midi = compile_score(recipe["score"], scratch)
    return samples.looped(perform(midi, scratch, channels=2), samples.frames(written_length(midi)))
