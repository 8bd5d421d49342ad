"""Speaks a text in one of the voices of voices.yaml."""

import re
from pathlib import Path

import numpy as np

from . import BakeError, programs, samples

RESHAPE_SCRIPT = Path(__file__).with_name("reshape_voice.praat")
PITCH_LINE_SCRIPT = Path(__file__).with_name("pitch_line.praat")
# A spoken sentence starts a little above the middle of the voice and sinks to a little below it. Each piece
# keeps most of its own tune: flattening it further costs a listener words.
SENTENCE_FALL = 0.15
PIECE_TUNE = 0.85
# Festival's Russian voice falls silent at long dashes, guillemets and the like.
UNSPEAKABLE = re.compile(r"[^\w ,.!?¡¿'+-]|\.\.")
# Slower or faster than this, the synthesiser has dropped words or run away.
LETTERS_A_SECOND = (2, 26)
LONGEST_PAUSE = 0.28


def festival_setup(voice):
    pace = f'(set! hts_engine_params (cons (list "-r" {voice["pace"]}) hts_engine_params))' if "pace" in voice else ""
    return f"(begin (voice_{voice['name']}) {pace})"


def rhvoice_settings(voice):
    """RHVoice sets pitch and pace itself, in percent of its speaker's own: `pitch` against the speaker's `middle`."""
    pitch = voice.get("pitch", voice["middle"]) / voice["middle"]
    return ["-t", round(100 * pitch), "-r", round(100 * voice.get("pace", 1))]


def synthesise(text, voice, scratch):
    script, spoken = scratch / "line.txt", scratch / "spoken.wav"
    if voice["engine"] == "rhvoice":
        # RHVoice takes a plus for a space, and an acute accent after a vowel for its stress.
        text = re.sub(r"\+(\w)", "\\1\u0301", text)
    script.write_text(text + "\n", encoding="utf-8")
    match voice["engine"]:
        case "rhvoice":
            command = ["RHVoice-test", "-p", voice["name"], *rhvoice_settings(voice), "-i", script, "-o", spoken]
        case "festival":
            command = ["text2wave", "-eval", festival_setup(voice), script, "-o", spoken]
        case "flite":
            command = ["flite", "-voice", voice["name"], "-f", script, "-o", spoken]
        case "espeak-ng":
            command = ["espeak-ng", "-v", voice["name"], "-s", 150, "-f", script, "-w", spoken]
        case engine:
            raise BakeError(f"there is no synthesiser '{engine}'")
    programs.run(*command, makes=spoken)
    return spoken


def reshape(spoken, voice, scratch):
    """Gives a synthesiser's speaker the size, pitch and pace of a character.

    A speaker that sets its own pitch and pace is left alone, or only given a size if the voice names its formants.
    """
    if voice["engine"] == "rhvoice" and "formants" not in voice:
        return spoken
    shaped = scratch / "shaped.wav"
    pitch = 0 if voice["engine"] == "rhvoice" else voice["pitch"]  # 0: as it is
    settings = [voice.get("formants", 1), pitch, voice.get("melody", 1), voice.get("stretch", 1)]
    programs.run("praat", "--run", "--no-pref-files", RESHAPE_SCRIPT, spoken, shaped, *settings, makes=shaped)
    return shaped


def with_short_pauses(sound):
    """The synthesisers rest too long between sentences for a lively speaker."""
    hop = samples.frames(0.01)
    blocks = samples.resized(sound, -(-len(sound) // hop) * hop).reshape(-1, hop)
    loud = np.abs(blocks).max(axis=1) > np.abs(sound).max() * samples.gain(-42)
    near_speech = np.convolve(np.pad(loud, len(loud)), np.ones(round(LONGEST_PAUSE / 0.01)), "same") > 0
    return blocks[near_speech[len(loud) : -len(loud)]].ravel()


def on_the_line(spoken, voice, piece, scratch):
    """Sets a piece of a sentence, [place, count], on the sentence's pitch line."""
    place, count = piece
    middle = voice["pitch"] * (1 + SENTENCE_FALL * (0.5 - place / max(1, count - 1)))
    lined = scratch / "lined.wav"
    programs.run("praat", "--run", "--no-pref-files", PITCH_LINE_SCRIPT, spoken, lined, middle, PIECE_TUNE, makes=lined)
    return lined


def say(text, voice, scratch, piece=None, tuning=None):
    """A text spoken; a `piece` of a sentence is set on one pitch line with the sentence's other pieces.

    A line's `tuning` changes its voice's settings for the synthesiser; a piece is still heard on its sentence's line.
    """
    if odd := UNSPEAKABLE.search(text):
        raise BakeError(f"the synthesisers cannot read '{odd.group()}'")
    tuned = {**voice, **(tuning or {})}
    spoken = reshape(synthesise(text, tuned, scratch), tuned, scratch)
    sound = samples.read(on_the_line(spoken, voice, piece, scratch) if piece else spoken, scratch)
    sound = samples.filtered(sound, samples.band(70, 11000))
    sound = with_short_pauses(samples.trimmed(sound, floor=-40, margin=0.04))
    pace = sum(letter.isalpha() for letter in text) * samples.RATE / len(sound)
    if not LETTERS_A_SECOND[0] <= pace <= LETTERS_A_SECOND[1]:
        raise BakeError(f"'{text}' came out at {pace:.0f} letters a second")
    return samples.faded(sound, 0.01, 0.03)


def render(recipe, scratch):
    """A line; with a `beat`, its parts between bars start that many seconds apart."""
    if not recipe["beat"]:
        return say(recipe["text"], recipe["voice"], scratch, recipe.get("piece"), recipe.get("tuning"))
    parts = [say(part.strip(), recipe["voice"], scratch, tuning=recipe.get("tuning")) for part in recipe["text"].split("|")]
    return samples.mixed([(index * recipe["beat"], part) for index, part in enumerate(parts)])
