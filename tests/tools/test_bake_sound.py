#!/usr/bin/python3
"""Tests `bake-sound --check` on a small content folder, how the baker finds Debian's non-free packages, and how the
report judges the pieces of a sentence. No synthesiser is needed."""

import importlib.util
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path
from types import SimpleNamespace

ROOT = Path(__file__).resolve().parents[2]
ZB_1 = b'English: "We are here! Our holiday begins! Let\'s go!"'
sys.path.insert(0, str(ROOT / "tools"))
sys.dont_write_bytecode = True

from sound_baker.programs import with_extra_components  # noqa: E402
LINES = "sound/lines/arrival.yaml"
CLIP = "resources/Sounds/MultiLanguage/English/zb-1.opus"
FILES = ["sound/voices.yaml", LINES] + [
    f"resources/Sounds/MultiLanguage/{language}/{key}.opus"
    for language in ("English", "Russian")
    for key in ("zb-1", "zb-2")
]


def write(name, text):
    def change(content):
        (content / name).parent.mkdir(parents=True, exist_ok=True)
        with (content / name).open("a", encoding="utf-8") as file:
            file.write(text)

    return change


def edit(name, old, new):
    return lambda content: (content / name).write_bytes((content / name).read_bytes().replace(old, new))


def check_after(change):
    with tempfile.TemporaryDirectory() as folder:
        content = Path(folder)
        for name in FILES:
            (content / name).parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(ROOT / "content" / name, content / name)
        change(content)
        return subprocess.run([ROOT / "tools/bake-sound", "--check", "--content", content], capture_output=True, text=True)


class CheckTest(unittest.TestCase):
    def test_a_comment_or_a_text_written_as_a_mapping_leaves_the_clips_fresh(self):
        for change in [write(LINES, "# A remark.\n"), edit(LINES, ZB_1, b"English: {text: " + ZB_1[9:] + b"}")]:
            done = check_after(change)
            self.assertEqual((done.returncode, done.stderr), (0, ""))

    def test_each_fault_fails_and_is_named(self):
        cases = [
            ("English/zb-1 is stale", edit(LINES, b'English: "', b'English: "Oh! ')),
            ("English/zb-1 is stale", edit(LINES, ZB_1, b"English: {text: " + ZB_1[9:] + b", pace: 0.9}")),
            ("zb-1's English has an unknown 'speed'", edit(LINES, ZB_1, b"English: {text: " + ZB_1[9:] + b", speed: 2}")),
            ("zb-1's English lacks 'text'", edit(LINES, ZB_1, b"English: {pace: 0.9}")),
            ("Russian/zb-2 is stale", edit("sound/voices.yaml", b"name: elena", b"name: irina")),
            ("'mother' has RHVoice's 'evgeniy-eng', whose licence", edit("sound/voices.yaml", b"name: clb", b"name: evgeniy-eng")),
            ("English/zb-1 is stale", write("sound/recordings/Sounds/MultiLanguage/English/zb-1.flac", "take one")),
            ("English/zb-1 is missing", lambda content: (content / CLIP).unlink()),
            ("stray.opus has no source", write("resources/Elsewhere/stray.opus", "")),
            ("new lacks 'Russian'", write(LINES, "  new: {English: Hello}\n")),
            ("'zb-1' is given twice", write(LINES, "  zb-1: {English: a, Russian: b}\n")),
            ("is also made by", write(LINES, "  ZB-1: {English: a, Russian: b}\n")),
            ("no English voice 'ghost'", write(LINES, "  new: {voice: ghost, English: a, Russian: b}\n")),
            ("the pieces ['zb-3'] are no lines", write(LINES, "pieces: [[zb-1], [zb-3]]\n")),
        ]
        for complaint, change in cases:
            with self.subTest(complaint):
                done = check_after(change)
                self.assertEqual(done.returncode, 1)
                self.assertIn(complaint, done.stderr)


class NonFreeSourcesTest(unittest.TestCase):
    def test_the_machines_debian_sources_gain_the_components_that_they_lack(self):
        deb822 = (
            "Types: deb\n# a mirror\nURIs: http://mirror/debian\nSuites: bookworm bookworm-updates\nComponents: main\n"
            "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n\n"
            "Types: deb\nURIs: http://mirror/debian-security\nSuites: bookworm-security\nComponents: main non-free\n\n"
            "Types: deb\nURIs: http://vendor/apt\nSuites: nodistro\nComponents: main\n\n"
            "Enabled: no\nTypes: deb\nURIs: http://old/debian\nSuites: bookworm\nComponents: main\n"
        )
        one_line = (
            "deb [arch=amd64 signed-by=/k.gpg] http://mirror/debian bookworm main\n"
            "# deb http://commented/debian bookworm main\n"
            "deb-src http://mirror/debian bookworm main\n"
            "deb http://vendor/apt cloud-sdk-bookworm main\n"
        )
        stanzas, lines = with_extra_components([deb822, one_line], "bookworm")
        self.assertEqual(
            stanzas,
            "Types: deb\nURIs: http://mirror/debian\nSuites: bookworm bookworm-updates\nComponents: main contrib non-free\n"
            "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n\n"
            "Types: deb\nURIs: http://mirror/debian-security\nSuites: bookworm-security\nComponents: main non-free contrib\n",
        )
        self.assertEqual(lines, "deb [arch=amd64 signed-by=/k.gpg] http://mirror/debian bookworm main contrib non-free\n")


@unittest.skipUnless(importlib.util.find_spec("numpy"), "the report needs NumPy, which the baker installs")
class PieceJudgementTest(unittest.TestCase):
    def test_a_piece_is_judged_by_the_worst_sentence_it_is_heard_in_and_keeps_its_own_figure(self):
        from sound_baker.report import Hearing, missed_words, worst_in_sentences

        cone, other = SimpleNamespace(path=Path("cone")), SimpleNamespace(path=Path("other"))
        order = "my brother would like a big chocolate cone".split()
        cone_alone = Hearing(None, "a big chocolate cone".split(), "and then shot click on".split())
        sentences = [Hearing(None, order, order[:4] + ["and"] + order[5:]), Hearing(None, order, order[:4] + ["then"])]
        worst = worst_in_sentences([[other, cone], [cone]], sentences)
        self.assertEqual(worst, {Path("other"): 1 / 8, Path("cone"): 4 / 8})
        self.assertIn("TOO MANY", missed_words(cone_alone))
        for share, too_many in [(0.4, False), (0.5, True)]:
            with self.subTest(share):
                text = missed_words(cone_alone, share)
                self.assertIn(f"missed 4 of 4 (100%; in its sentences at most {share:.0%})", text)
                self.assertEqual("TOO MANY" in text, too_many)


if __name__ == "__main__":
    unittest.main()
