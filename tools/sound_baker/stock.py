"""Compares the committed clips with their sources.

Each clip carries its source's fingerprint in a comment tag of its own, so there is no shared list to merge.
"""

HEADER_BYTES = 4096


def tag(clip):
    return f"BAKED_FROM={clip.fingerprint}"


def fault(clip):
    """Why the clip must be baked, or None."""
    if not clip.path.exists():
        return "missing"
    with clip.path.open("rb") as file:
        return None if tag(clip).encode() in file.read(HEADER_BYTES) else "stale"


def orphans(content, clips):
    """The Opus files that no source makes."""
    return sorted(set((content / "resources").rglob("*.opus")) - {clip.path for clip in clips})
