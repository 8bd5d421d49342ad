"""Installs and runs the outside programs."""

import os
import subprocess

from . import BakeError

BAKING_PACKAGES = [
    "python3-numpy", "sox", "opus-tools", "praat",
    "festival", "festvox-us-slt-hts", "festvox-ru", "flite", "espeak-ng",
    "abcmidi", "fluidsynth", "musescore-general-soundfont-small",
]
LISTENING_PACKAGES = ["pocketsphinx", "pocketsphinx-en-us"]


def install(packages):
    """Installs those of the Debian packages that are missing."""
    query = ["dpkg-query", "--show", "--showformat=${Package} ${db:Status-Status}\n", *packages]
    states = subprocess.run(query, capture_output=True, text=True).stdout.splitlines()
    missing = [package for package in packages if f"{package} installed" not in states]
    if not missing:
        return
    print("installing", *missing, flush=True)
    apt = ["env", "DEBIAN_FRONTEND=noninteractive", "apt-get", "-qq", "-o", "DPkg::Lock::Timeout=300"]
    if os.geteuid() != 0:
        apt.insert(0, "sudo")
    run(*apt, "update")
    run(*apt, "install", "-y", "--no-install-recommends", *missing)


def run(*command, makes=None):
    """Runs a program and answers its output. Several exit with 0 when they fail, so name the file that it `makes`."""
    if makes:
        makes.unlink(missing_ok=True)
    done = subprocess.run([str(word) for word in command], capture_output=True, text=True, errors="replace")
    if done.returncode != 0 or (makes and not (makes.exists() and makes.stat().st_size)):
        raise BakeError(f"{command[0]} failed: {(done.stderr or done.stdout).strip()}")
    return done.stdout
