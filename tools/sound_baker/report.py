"""Measures the committed clips and shows what a speech recogniser makes of the English lines."""

import difflib
import re
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from . import meter, oven, programs, samples


def words(text):
    return re.findall(r"[a-z']+", text.lower())


def recognise(sound, scratch):
    wave, narrow = scratch / "line.wav", scratch / "narrow.wav"
    samples.write(sound, wave, scratch)
    programs.run("sox", "-R", wave, "-r", 16000, "-b", 16, narrow, "pad", 0.3, 0.3, makes=narrow)
    return words(programs.run("pocketsphinx_continuous", "-infile", narrow))


def examine(clip):
    """A clip's measurements, the words that it should say, and those that were heard."""
    with tempfile.TemporaryDirectory(prefix="bake-sound-") as folder:
        sound = oven.decode(clip, clip.path, Path(folder))
        if clip.recipe.get("language") != "English":
            return meter.measure(clip, sound), [], []
        return meter.measure(clip, sound), words(clip.recipe["text"]), recognise(sound, Path(folder))


def show(clips, processes):
    spoken = missed = 0
    with ProcessPoolExecutor(processes) as pool:
        for clip, (reading, said, heard) in zip(clips, pool.map(examine, clips)):
            lost = len(said) - sum(run.size for run in difflib.SequenceMatcher(None, said, heard).get_matching_blocks())
            remark = f"  missed {lost} of \"{' '.join(said)}\": \"{' '.join(heard)}\"" if lost else ""
            print(f"{reading}  {clip}{remark}", flush=True)
            spoken += len(said)
            missed += lost
    print(f"{len(clips)} clips, {sum(clip.path.stat().st_size for clip in clips) / 1e6:.1f} MB")
    if spoken:
        print(f"the recogniser missed {missed} of {spoken} English words ({missed / spoken:.0%})")
