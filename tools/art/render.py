"""Renders SVG to PNG, through a cache that all of a user's checkouts and presets share."""

import contextlib
import hashlib
import os
import subprocess
import tempfile
from pathlib import Path

COMMAND = ("rsvg-convert", "--zoom=2")  # two pixels to the canvas unit
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"), "quorvel-art")


def convert(svg):
    return subprocess.run(COMMAND, input=svg, capture_output=True, check=True).stdout


def render(svg):
    """The PNG file's bytes; raises CalledProcessError for a bad source."""
    if b"<text" in svg:  # the result also depends on which fonts are installed
        return convert(svg)
    entry = CACHE / hashlib.sha256(" ".join(COMMAND).encode() + svg).hexdigest()
    with contextlib.suppress(OSError):
        return entry.read_bytes()
    png = convert(svg)
    with contextlib.suppress(OSError):
        CACHE.mkdir(parents=True, exist_ok=True)
        with tempfile.NamedTemporaryFile(dir=CACHE, delete=False) as file:
            file.write(png)
        os.replace(file.name, entry)
    return png
