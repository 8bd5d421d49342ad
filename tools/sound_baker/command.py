"""The command line of tools/bake-sound."""

import argparse
import fnmatch
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from . import BakeError, programs

PROCESSES = 3


def parse_arguments():
    parser = argparse.ArgumentParser(
        prog="bake-sound", description="Makes the clips whose sources changed and removes those that have none."
    )
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--check", action="store_true", help="only fail on stale, missing and orphaned clips")
    mode.add_argument("--force", action="store_true", help="bake even the clips that are up to date")
    mode.add_argument("--report", action="store_true", help="measure the clips; run English through a recogniser")
    parser.add_argument("--content", type=Path, default=Path(__file__).resolve().parents[2] / "content")
    parser.add_argument("names", nargs="*", help="only these clips or source files, such as 'zb-1*' or lift.yaml")
    return parser.parse_args()


def is_named(clip, patterns):
    return not patterns or any(fnmatch.fnmatch(name, p) for p in patterns for name in (clip.path.stem, clip.source.name))


def bake_all(clips):
    """Bakes every clip that it can, and answers the faults of the others."""
    if not clips:
        return []
    programs.install(programs.BAKING_PACKAGES)
    programs.install_non_free(programs.NON_FREE_PACKAGES)
    from .oven import bake

    faults = []
    with ProcessPoolExecutor(PROCESSES) as pool:
        for clip, job in [(clip, pool.submit(bake, clip)) for clip in clips]:
            try:
                print(f"{job.result()}  {clip}", flush=True)
            except BakeError as error:
                faults.append(f"{clip.source.name}: {clip}: {error}")
    return faults


def run(arguments):
    """Does what was asked and answers the faults found."""
    programs.install(["python3-yaml"])
    from . import sources, stock

    every_clip = sources.read(arguments.content)
    clips = [clip for clip in every_clip if is_named(clip, arguments.names)]
    if arguments.names and not clips:
        raise BakeError("no clip or source file has such a name")
    orphans = stock.orphans(arguments.content, every_clip)

    if arguments.check:
        faults = [f"{clip} is {fault}: run tools/bake-sound" for clip in clips if (fault := stock.fault(clip))]
        return faults + [f"{path} has no source: run tools/bake-sound" for path in orphans]
    if arguments.report:
        programs.install(programs.BAKING_PACKAGES + programs.LISTENING_PACKAGES)
        programs.install_non_free(programs.NON_FREE_PACKAGES)
        from . import report

        report.show(clips, PROCESSES, arguments.content)
        return []
    for path in orphans:
        print(f"removed {path}")
        path.unlink()
    return bake_all([clip for clip in clips if arguments.force or stock.fault(clip)])


def main():
    try:
        faults = run(parse_arguments())
    except BakeError as error:
        faults = [str(error)]
    for fault in faults:
        print(f"bake-sound: {fault}", file=sys.stderr)
    return 1 if faults else 0
