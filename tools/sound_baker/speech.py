"""Speaks a text in one of the voices of voices.yaml."""

import re
from pathlib import Path

import numpy as np

from . import BakeError, programs, samples

RESHAPE_SCRIPT = Path(__file__).with_name("reshape_voice.praat")
# Festival's Russian voice falls silent at long dashes, guillemets and the like.
UNSPEAKABLE = re.compile(r"[^\w ,.!?¡¿'+-]|\.\.")
# Slower or faster than this, the synthesiser has dropped words or run away.
LETTERS_A_SECOND = (2, 26)
LONGEST_PAUSE = 0.28


def festival_setup(voice):
    pace = f'(set! hts_engine_params (cons (list "-r" {voice["pace"]}) hts_engine_params))' if "pace" in voice else ""
    return f"(begin (voice_{voice['name']}) {pace})"


def synthesise(text, voice, scratch):
    script, spoken = scratch / "line.txt", scratch / "spoken.wav"
    script.write_text(text + "\n", encoding="utf-8")
    commands = {
        "festival": ["text2wave", "-eval", festival_setup(voice), script, "-o", spoken],
        "flite": ["flite", "-voice", voice["name"], "-f", script, "-o", spoken],
        "espeak-ng": ["espeak-ng", "-v", voice["name"], "-s", 150, "-f", script, "-w", spoken],
    }
    programs.run(*commands[voice["engine"]], makes=spoken)
    return spoken


def reshape(spoken, voice, scratch):
    """Gives the synthesiser's one speaker the size, pitch and pace of a character."""
    shaped = scratch / "shaped.wav"
    settings = [voice.get("formants", 1), voice["pitch"], voice.get("melody", 1), voice.get("stretch", 1)]
    programs.run("praat", "--run", "--no-pref-files", RESHAPE_SCRIPT, spoken, shaped, *settings, makes=shaped)
    return shaped


def with_short_pauses(sound):
    """The synthesisers rest too long between sentences for a lively speaker."""
    hop = samples.frames(0.01)
    blocks = samples.resized(sound, -(-len(sound) // hop) * hop).reshape(-1, hop)
    loud = np.abs(blocks).max(axis=1) > np.abs(sound).max() * samples.gain(-42)
    near_speech = np.convolve(np.pad(loud, len(loud)), np.ones(round(LONGEST_PAUSE / 0.01)), "same") > 0
    return blocks[near_speech[len(loud) : -len(loud)]].ravel()


def say(text, voice, scratch):
    if odd := UNSPEAKABLE.search(text):
        raise BakeError(f"the synthesisers cannot read '{odd.group()}'")
    sound = samples.read(reshape(synthesise(text, voice, scratch), voice, scratch), scratch)
    sound = samples.filtered(sound, samples.band(70, 11000))
    sound = with_short_pauses(samples.trimmed(sound, floor=-40, margin=0.04))
    pace = sum(letter.isalpha() for letter in text) * samples.RATE / len(sound)
    if not LETTERS_A_SECOND[0] <= pace <= LETTERS_A_SECOND[1]:
        raise BakeError(f"'{text}' came out at {pace:.0f} letters a second")
    return samples.faded(sound, 0.01, 0.03)


def render(recipe, scratch):
    """A line; with a `beat`, its parts between bars start that many seconds apart."""
    if not recipe["beat"]:
        return say(recipe["text"], recipe["voice"], scratch)
    parts = [say(part.strip(), recipe["voice"], scratch) for part in recipe["text"].split("|")]
    return samples.mixed([(index * recipe["beat"], part) for index, part in enumerate(parts)])
