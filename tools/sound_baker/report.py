"""Measures the committed clips. Lines are also run through a speech recogniser (English) and Praat (every language)."""

import difflib
import re
import tempfile
from collections import defaultdict
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from pathlib import Path

import numpy as np

from . import meter, oven, programs, samples, sources

MODEL = Path("/usr/share/pocketsphinx/model/en-us")
VOICE_PRINT = Path(__file__).with_name("voice_print.praat")
# What an adult's recogniser may miss of a child's line: in all, and in any line of `LONG_LINE` words or more.
MOST_MISSED = 0.08
MOST_MISSED_OF_A_LINE = 0.4
LONG_LINE = 4


@dataclass
class Hearing:
    """What the tools made of one clip."""

    reading: meter.Reading
    said: list
    heard: list
    middle: float | None = None
    clarity: float | None = None

    @property
    def missed(self):
        found = difflib.SequenceMatcher(None, self.said, self.heard, autojunk=False).get_matching_blocks()
        return len(self.said) - sum(run.size for run in found)


def words(text):
    return re.findall(r"[a-z']+", text.lower())


def recognise(sound, scratch):
    """Batch mode adapts to the whole line at once; the live mode is still adapting when a short line ends."""
    wave, narrow = scratch / "line.wav", scratch / "narrow.raw"
    names, heard = scratch / "names.txt", scratch / "heard.txt"
    samples.write(sound, wave, scratch)
    programs.run("sox", "-R", wave, "-r", 16000, "-b", 16, "-e", "signed", narrow, "pad", 0.3, 0.3, makes=narrow)
    names.write_text(narrow.stem + "\n")
    model = ["-hmm", MODEL / "en-us", "-lm", MODEL / "en-us.lm.bin", "-dict", MODEL / "cmudict-en-us.dict"]
    files = ["-adcin", "yes", "-cepdir", scratch, "-cepext", narrow.suffix, "-ctl", names, "-hyp", heard]
    programs.run("pocketsphinx_batch", *model, *files, makes=heard)
    return words(heard.read_text().partition("(")[0])


def voice_print(sound, scratch):
    wave = scratch / "print.wav"
    samples.write(sound, wave, scratch)
    middle, clarity = programs.run("praat", "--run", "--no-pref-files", VOICE_PRINT, wave).split()
    return float(middle), float(clarity)


def examine(clip):
    with tempfile.TemporaryDirectory(prefix="bake-sound-") as folder:
        scratch = Path(folder)
        sound = oven.decode(clip, clip.path, scratch)
        hearing = Hearing(meter.measure(clip, sound), [], [])
        if clip.kind == "line":
            hearing.middle, hearing.clarity = voice_print(sound, scratch)
            if clip.recipe["language"] == "English":
                hearing.said, hearing.heard = words(clip.recipe["text"]), recognise(sound, scratch)
        return hearing


def sentences(clips):
    """The English sentences that pieces make, as the game says them one after another: each piece in one of them."""
    files = defaultdict(lambda: defaultdict(list))
    for clip in clips:
        if clip.kind == "line" and clip.recipe["language"] == "English" and clip.recipe.get("piece"):
            place, _ = clip.recipe["piece"]
            files[clip.source][place].append(clip)
    for places in files.values():
        groups = [places[place] for place in sorted(places)]
        for number in range(max(map(len, groups))):
            yield [group[number % len(group)] for group in groups]


def examine_sentence(pieces):
    with tempfile.TemporaryDirectory(prefix="bake-sound-") as folder:
        scratch = Path(folder)
        sound = np.concatenate([oven.decode(piece, piece.path, scratch) for piece in pieces])
        said = words(" ".join(piece.recipe["text"] for piece in pieces))
        return Hearing(meter.measure(pieces[0], sound), said, recognise(sound, scratch))


def worst_in_sentences(joined, hearings):
    """The largest share of words missed in any of the sentences that each piece is heard in, by the piece's path."""
    worst = {}
    for pieces, hearing in zip(joined, hearings):
        for piece in pieces:
            worst[piece.path] = max(worst.get(piece.path, 0), hearing.missed / len(hearing.said))
    return worst


def missed_words(hearing, in_sentences=None):
    """What the recogniser missed. A piece, never heard alone, is judged by the worst of its sentences, `in_sentences`."""
    if not hearing.missed:
        return ""
    share = hearing.missed / len(hearing.said)
    judged = share if in_sentences is None else in_sentences
    too_many = "  TOO MANY" if len(hearing.said) >= LONG_LINE and judged > MOST_MISSED_OF_A_LINE else ""
    context = "" if in_sentences is None else f"; in its sentences at most {in_sentences:.0%}"
    return f"  missed {hearing.missed} of {len(hearing.said)} ({share:.0%}{context}): \"{' '.join(hearing.heard)}\"{too_many}"


def character_names(content):
    """The character of each voice that the cast gives in a language."""
    cast = sources.load(content / "sound" / "voices.yaml")
    return {(language, repr(voice)): name for name, voices in cast["voices"].items() for language, voice in voices.items()}


def show(clips, processes, content):
    names = character_names(content)
    characters = defaultdict(list)
    spoken = missed = 0
    with ProcessPoolExecutor(processes) as pool:
        joined = list(sentences(clips))
        in_sentences = list(pool.map(examine_sentence, joined))
        worst = worst_in_sentences(joined, in_sentences)
        for clip, hearing in zip(clips, pool.map(examine, clips)):
            remark = ""
            if clip.kind == "line":
                character = names.get((clip.recipe["language"], repr(clip.recipe["voice"])), "?")
                characters[clip.recipe["language"], character, clip.recipe["voice"]["name"]].append(hearing)
                remark = f"  {character:11} {hearing.middle:3.0f} Hz  HNR {hearing.clarity:4.1f} dB"
            print(f"{hearing.reading}  {clip}{remark}{missed_words(hearing, worst.get(clip.path))}", flush=True)
            spoken += len(hearing.said)
            missed += hearing.missed
        # A piece is never heard alone: the recogniser hears it in its sentences too.
        for pieces, hearing in zip(joined, in_sentences):
            print(f"{hearing.reading}  {' + '.join(piece.path.stem for piece in pieces)}{missed_words(hearing)}")
    print(f"{len(clips)} clips, {sum(clip.path.stat().st_size for clip in clips) / 1e6:.1f} MB")
    for (language, character, speaker), hearings in sorted(characters.items()):
        said = sum(len(hearing.said) for hearing in hearings)
        lost = f", missed {sum(h.missed for h in hearings)} of {said} words" if said else ""
        middle = sorted(hearing.middle for hearing in hearings)[len(hearings) // 2]
        clarity = sum(hearing.clarity for hearing in hearings) / len(hearings)
        least = min(hearing.clarity for hearing in hearings)
        print(f"{language:10} {character:11} {speaker:22} {len(hearings):3} lines, {middle:3.0f} Hz, "
              f"HNR {clarity:4.1f} dB (least {least:4.1f}){lost}")
    if spoken:
        too_many = "" if missed <= MOST_MISSED * spoken else f", more than {MOST_MISSED:.0%}"
        print(f"the recogniser missed {missed} of {spoken} English words ({missed / spoken:.1%}){too_many}")
