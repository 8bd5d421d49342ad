"""Installs and runs the outside programs."""

import os
import re
import subprocess
import tempfile
from pathlib import Path

from . import BakeError

BAKING_PACKAGES = [
    "python3-numpy", "sox", "opus-tools", "praat",
    "festival", "festvox-us-slt-hts", "festvox-ru", "flite", "espeak-ng",
    "abcmidi", "fluidsynth", "musescore-general-soundfont-small",
]
# These are in Debian's non-free component, which the machine need not have among its sources.
NON_FREE_PACKAGES = ["rhvoice", "rhvoice-english", "rhvoice-russian"]
LISTENING_PACKAGES = ["pocketsphinx", "pocketsphinx-en-us"]

APT_SOURCES = Path("/etc/apt")
EXTRA_COMPONENTS = ["contrib", "non-free"]


def missing(packages):
    query = ["dpkg-query", "--show", "--showformat=${Package} ${db:Status-Status}\n", *packages]
    states = subprocess.run(query, capture_output=True, text=True).stdout.splitlines()
    return [package for package in packages if f"{package} installed" not in states]


def apt_get(*options):
    command = ["env", "DEBIAN_FRONTEND=noninteractive", "apt-get", "-qq", "-o", "DPkg::Lock::Timeout=300", *options]
    return ["sudo", *command] if os.geteuid() != 0 else command


def install(packages):
    """Installs those of the Debian packages that are missing."""
    needed = missing(packages)
    if not needed:
        return
    print("installing", *needed, flush=True)
    run(*apt_get(), "update")
    run(*apt_get(), "install", "-y", "--no-install-recommends", *needed)


def codename():
    release = (Path("/etc/os-release")).read_text()
    return re.search(r"^VERSION_CODENAME=\"?(\w+)", release, re.MULTILINE).group(1)


def with_extra_components(sources, release):
    """The machine's own Debian sources of `release`, written again with the components that they lack.

    Answers the contents of a deb822 `.sources` file and of a one-line `.list` file. A source of another vendor
    keeps out, as its suites are not named after the release.
    """
    stanzas, lines = [], []
    for text in sources:
        for stanza in re.split(r"\n\s*\n", text):
            fields = dict(re.findall(r"^([\w-]+):[ \t]*(.*)$", stanza, re.MULTILINE))
            if fields.get("Enabled", "yes") == "no" or not fields.get("Suites", "").startswith(release):
                continue
            fields["Components"] = " ".join(dict.fromkeys(fields.get("Components", "").split() + EXTRA_COMPONENTS))
            stanzas.append("".join(f"{key}: {value}\n" for key, value in fields.items()))
        for options, suite, components in re.findall(r"^(deb\s+(?:\[[^]]*\]\s+)?\S+)\s+(\S+)(.*)$", text, re.MULTILINE):
            if suite.startswith(release):
                lines.append(" ".join([options, suite, *dict.fromkeys(components.split() + EXTRA_COMPONENTS)]) + "\n")
    return "\n".join(stanzas), "".join(lines)


def install_non_free(packages):
    """Installs them from a sources list of its own, so that nothing under /etc changes."""
    needed = missing(packages)
    if not needed:
        return
    print("installing", *needed, "from Debian's non-free component", flush=True)
    files = [APT_SOURCES / "sources.list", *sorted(APT_SOURCES.glob("sources.list.d/*.list"))]
    files += sorted(APT_SOURCES.glob("sources.list.d/*.sources"))
    stanzas, lines = with_extra_components([file.read_text() for file in files if file.exists()], codename())
    if not stanzas and not lines:
        raise BakeError(f"{APT_SOURCES} has no Debian source of this release to take non-free packages from")
    with tempfile.TemporaryDirectory(prefix="bake-sound-apt-") as folder:
        private = Path(folder)
        (private / "lists" / "partial").mkdir(parents=True)
        (private / "sources.d").mkdir()
        (private / "sources.d" / "debian.sources").write_text(stanzas)
        (private / "sources.d" / "debian.list").write_text(lines)
        private.chmod(0o755)  # apt downloads as a user of its own
        own = ["-o", "Dir::Etc::SourceList=/dev/null", "-o", f"Dir::Etc::SourceParts={private / 'sources.d'}"]
        own += ["-o", f"Dir::State::Lists={private / 'lists'}"]
        run(*apt_get(*own), "update")
        run(*apt_get(*own), "install", "-y", "--no-install-recommends", *needed)


def run(*command, makes=None):
    """Runs a program and answers its output. Several exit with 0 when they fail, so name the file that it `makes`."""
    if makes:
        makes.unlink(missing_ok=True)
    done = subprocess.run([str(word) for word in command], capture_output=True, text=True, errors="replace")
    if done.returncode != 0 or (makes and not (makes.exists() and makes.stat().st_size)):
        raise BakeError(f"{command[0]} failed: {(done.stderr or done.stdout).strip()}")
    return done.stdout
