"""Measures the committed clips and shows what a speech recogniser makes of the English lines."""

import difflib
import re
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from . import meter, oven, programs, samples

MODEL = Path("/usr/share/pocketsphinx/model/en-us")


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
