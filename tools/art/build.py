#!/usr/bin/env python3
"""Turns the SVG sources and the generated families into the client's PNG and WAV assets."""

import argparse
import hashlib
import json
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import avatars
import badges
import cards
import club_icons
import sounds
import table
import treasure
from render import render

PICTURE_FAMILIES = (avatars, badges, cards, club_icons, table, treasure)


def pictures(source_dir):
    """Yields (resource path, SVG text) for every picture, drawn or generated."""
    for file in sorted(source_dir.rglob("*.svg")):
        yield file.relative_to(source_dir).with_suffix("").as_posix(), file.read_text("utf-8")
    for family in PICTURE_FAMILIES:
        yield from family.pictures()


def products(source_dir):
    """Maps each output file to what it is made from."""
    found = {}
    for path, svg in pictures(source_dir):
        name = f"art/{path}.png"
        if name in found:
            sys.exit(f"{path}: two pictures have this path")
        found[name] = svg.encode()
    found.update((f"sounds/{path}.wav", wav) for path, wav in sounds.sounds())
    return found


def make(source, targets):
    """Writes the output files that share one source; returns the reason if that fails."""
    if targets[0].suffix == ".png":
        try:
            source = render(source)
        except subprocess.CalledProcessError as error:
            return f"{targets[0]}: {error.stderr.decode(errors='replace').strip()}"
    for target in targets:
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(source)
    return None


def read_digests(file):
    try:
        return json.loads(file.read_text("utf-8"))
    except (OSError, ValueError):
        return {}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source_dir", type=Path, help="the folder of the SVG sources")
    parser.add_argument("output_dir", type=Path, help="gets the folders art/ and sounds/")
    parser.add_argument("digests", type=Path, help="remembers what is already up to date")
    args = parser.parse_args()

    out = args.output_dir
    wanted = products(args.source_dir)
    before = read_digests(args.digests)
    now = {name: hashlib.sha256(source).hexdigest() for name, source in wanted.items()}
    for name in before.keys() - now.keys():
        (out / name).unlink(missing_ok=True)

    stale = {}
    for name, source in wanted.items():
        if before.get(name) != now[name] or not (out / name).exists():
            stale.setdefault(source, []).append(out / name)
    with ThreadPoolExecutor(min(4, os.cpu_count() or 1)) as pool:
        errors = list(filter(None, pool.map(make, stale.keys(), stale.values())))
    if errors:
        # The digests stay as they were, so nothing newer than them may be left behind.
        for targets in stale.values():
            for target in targets:
                target.unlink(missing_ok=True)
        sys.exit("\n".join(errors))
    args.digests.write_text(json.dumps(now, indent=0), "utf-8")


if __name__ == "__main__":
    main()
