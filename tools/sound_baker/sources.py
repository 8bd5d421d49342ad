"""Reads content/sound into a list of clips, each with all that decides how it sounds."""

import hashlib
import json
from dataclasses import dataclass, replace
from pathlib import Path

import yaml

from . import BakeError

# Raise a kind's number when a change to the baker should re-make every clip of that kind.
REVISIONS = {"line": 3, "effect": 1, "music": 1}

# RHVoice's speakers under the LGPL 2.1 or later. The others that Debian packs with them may not be used
# commercially or changed, so the game can have none of them.
FREE_RHVOICE_SPEAKERS = {"alan", "bdl", "clb", "slt", "aleksandr", "anna", "elena", "irina"}

# What a line may set for itself in a language, beside its text, where its voice's own settings garble it.
LINE_TUNING = ["pace", "pitch"]

LINE_PATH = "Sounds/MultiLanguage/{language}/{name}"
COMMON_PATH = "Sounds/NonLanguage/{name}"


@dataclass(frozen=True)
class Clip:
    """One Opus file of the game and what it is made from."""

    kind: str
    source: Path
    path: Path
    recipe: dict
    recording: Path | None = None

    @property
    def fingerprint(self):
        digest = hashlib.sha256(json.dumps([REVISIONS[self.kind], self.recipe], sort_keys=True).encode())
        if self.recording:
            digest.update(self.recording.read_bytes())
        return digest.hexdigest()[:16]

    def __str__(self):
        return f"{self.path.parent.name}/{self.path.stem}"


class StrictLoader(getattr(yaml, "CSafeLoader", yaml.SafeLoader)):
    """Refuses a key given twice, where YAML would quietly keep the last."""

    def construct_mapping(self, node, deep=False):
        keys = [key.value for key, _ in node.value]
        for key in keys:
            if keys.count(key) > 1:
                raise BakeError(f"'{key}' is given twice")
        return super().construct_mapping(node, deep)


def check_keys(what, mapping, required, optional=()):
    if not isinstance(mapping, dict):
        raise BakeError(f"{what} must be a mapping")
    for key in required:
        if key not in mapping:
            raise BakeError(f"{what} lacks '{key}'")
    for key in mapping:
        if key not in required and key not in optional:
            raise BakeError(f"{what} has an unknown '{key}'")


def load(file):
    return yaml.load(file.read_text(encoding="utf-8"), StrictLoader)


def find_voice(cast, name, language):
    try:
        return cast["voices"][name][language]
    except KeyError:
        raise BakeError(f"voices.yaml has no {language} voice '{name}'") from None


def check_licences(cast):
    for name, voices in cast["voices"].items():
        for language, voice in voices.items():
            if voice.get("engine") == "rhvoice" and voice.get("name") not in FREE_RHVOICE_SPEAKERS:
                speaker = voice.get("name")
                raise BakeError(f"the {language} voice '{name}' has RHVoice's '{speaker}', whose licence the game cannot keep")


def read_lines(file, cast):
    document = load(file)
    check_keys("the file", document, ["lines"], ["voice", "languages", "path", "pieces"])
    languages = document.get("languages", cast["languages"])
    if strays := {name for pieces in document.get("pieces", []) for name in pieces} - set(document["lines"]):
        raise BakeError(f"the pieces {sorted(strays)} are no lines of the file")
    for name, line in document["lines"].items():
        check_keys(name, line, languages, ["voice", "beat"])
        for language in languages:
            voice = find_voice(cast, line.get("voice", document.get("voice")), language)
            said = dict(line[language]) if isinstance(line[language], dict) else {"text": line[language]}
            check_keys(f"{name}'s {language}", said, ["text"], LINE_TUNING)
            recipe = {"text": said.pop("text"), "language": language, "voice": voice, "beat": line.get("beat")}
            if said:
                recipe["tuning"] = said
            # Each piece of a sentence is set at its place on the sentence's one pitch line.
            for place, pieces in enumerate(document.get("pieces", [])):
                if name in pieces:
                    recipe["piece"] = [place, len(document["pieces"])]
            yield document.get("path", LINE_PATH).format(language=language, name=name), recipe


def read_effects(file, cast):
    document = load(file)
    check_keys("the file", document, ["effects"], ["path"])
    for name, effect in document["effects"].items():
        check_keys(name, effect, ["layers"], ["length", "loop", "loudness", "room"])
        layers = [
            {**layer, "voice": find_voice(cast, layer["voice"], "English")} if "voice" in layer else layer
            for layer in effect["layers"]
        ]
        yield document.get("path", COMMON_PATH).format(name=name), {**effect, "layers": layers}


def read_music(file, _cast):
    lines = file.read_text(encoding="utf-8").splitlines()
    score = [line for line in lines if line.startswith("%%") or not line.startswith("%")]
    yield COMMON_PATH.format(name=file.stem), {"score": "\n".join(score) + "\n", "loop": True}


READERS = [("line", "lines/*.yaml", read_lines), ("effect", "effects/*.yaml", read_effects), ("music", "music/*.abc", read_music)]


def read(content):
    """Every clip that the sources under `content` describe."""
    sound = content / "sound"
    cast = load(sound / "voices.yaml")
    check_licences(cast)
    clips = {}
    for kind, pattern, reader in READERS:
        for file in sorted(sound.glob(pattern)):
            try:
                for path, recipe in reader(file, cast):
                    # The game looks clips up without regard to case.
                    if twin := clips.get(path.lower()):
                        raise BakeError(f"{path} is also made by {twin.source.name}")
                    clip = Clip(kind, file, content / "resources" / f"{path}.opus", recipe)
                    recording = sound / "recordings" / f"{path}.flac"
                    clips[path.lower()] = replace(clip, recording=recording) if recording.exists() else clip
            except (BakeError, yaml.YAMLError) as error:
                raise BakeError(f"{file}: {error}") from None
    return list(clips.values())
