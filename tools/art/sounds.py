"""The effect sounds, synthesised. A clip is a list of samples."""

import io
import math
import random
import struct
import wave

RATE = 44100
C5, E5, G5, A5, C6, E6 = 523.25, 659.26, 783.99, 880.0, 1046.5, 1318.5


def struck(partials, seconds, attack=0.002):
    """Something struck: sine partials (hertz, level, seconds to decay) that ring out."""
    clip = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        value = sum(level * math.exp(-t / decay) * math.sin(math.tau * hertz * t)
                    for hertz, level, decay in partials)
        clip.append(value * min(1, t / attack, (seconds - t) / 0.01))
    return clip


def swish(seconds, from_hertz, to_hertz, peak_at=0.4):
    """A card sliding: noise through a gliding band-pass filter."""
    noise = random.Random(from_hertz)
    count = int(seconds * RATE)
    clip, low, band = [], 0.0, 0.0
    for i in range(count):
        done = i / count
        pitch = 2 * math.sin(math.pi * (from_hertz + (to_hertz - from_hertz) * done) / RATE)
        low += pitch * band
        band += pitch * (noise.random() * 2 - 1 - low - 0.9 * band)
        clip.append(band * min(done / peak_at, (1 - done) / (1 - peak_at)) ** 2)
    return clip


def blend(*voices):
    """Mixes voices given as (start in seconds, level, clip)."""
    mixed = [0.0] * max(int(start * RATE) + len(clip) for start, _, clip in voices)
    for start, level, clip in voices:
        for i, value in enumerate(clip, int(start * RATE)):
            mixed[i] += level * value
    return mixed


def bell(hertz, seconds=0.5):
    decay = seconds / 4.5
    partials = [(hertz, 1, decay), (hertz * 2, 0.25, decay / 2), (hertz * 4, 0.08, decay / 5)]
    return struck(partials, seconds, attack=0.004)


def melody(notes, step, seconds=0.5):
    return blend(*((i * step, 1, bell(note, seconds)) for i, note in enumerate(notes)))


def thud(hertz, seconds=0.12):
    return struck([(hertz, 1, seconds / 5), (hertz * 2.3, 0.4, seconds / 9)], seconds)


def chips(count, seconds):
    """Clay chips landing on one another, each a little different."""
    chance = random.Random(count)
    voices = []
    for i in range(count):
        hertz = 2300 + 900 * chance.random()
        partials = [(hertz, 1, 0.007), (hertz * 1.58, 0.7, 0.005), (hertz * 2.31, 0.35, 0.003),
                    (hertz * 0.36, 0.3, 0.005)]
        start = seconds * (i + 0.6 * chance.random()) / count if i else 0
        voices.append((start, 0.5 + 0.5 * chance.random(), struck(partials, 0.05, attack=0.0003)))
    return blend(*voices)


def wav(clip, peak):
    gain = peak * 32767 / max(map(abs, clip))
    file = io.BytesIO()
    with wave.open(file, "wb") as out:
        out.setparams((1, 2, RATE, 0, "NONE", ""))
        out.writeframes(struct.pack(f"={len(clip)}h", *(round(value * gain) for value in clip)))
    return file.getvalue()


def sounds():
    """Yields (resource path, WAV file)."""
    clips = {
        "fashoupai": (0.3, swish(0.09, 2200, 4200)),  # a hole card is dealt
        "fapai": (0.35, blend((0, 1, swish(0.13, 1600, 3600)), (0.1, 0.2, thud(220, 0.06)))),
        "kanpai": (0.35, blend((0, 1, swish(0.05, 4200, 2400, 0.15)),
                               (0.02, 0.3, thud(320, 0.05)))),
        "qipai": (0.3, swish(0.26, 2800, 700, 0.25)),  # fold
        "qianzhu": (0.35, chips(1, 0.05)),  # ante
        "daxiaomang": (0.4, chips(2, 0.14)),  # blind
        "genzhu": (0.45, chips(3, 0.16)),  # call
        "jiazhu": (0.5, chips(7, 0.3)),  # raise
        "chiptoplayers": (0.45, blend((0, 0.25, swish(0.7, 900, 1500)), (0, 1, chips(22, 0.85)))),
        "allin": (0.6, blend((0, 1, thud(98, 0.5)), (0.03, 0.7, chips(14, 0.45)),
                             (0.05, 0.35, melody((A5 / 4, E5 / 2, A5 / 2), 0.07, 0.7)))),
        "win": (0.5, melody((C5, E5, G5, C6, E6), 0.085, 0.8)),
        "turn": (0.45, melody((G5, C6), 0.11)),
        "notice": (0.4, melody((E6, C6), 0.13, 0.6)),
        "time_warning": (0.4, struck([(A5, 1, 0.03), (A5 * 2.7, 0.3, 0.01)], 0.15)),
        "sit": (0.35, blend((0, 1, thud(150)), (0.02, 0.6, melody((C5, G5), 0.08, 0.3)))),
        "situp": (0.3, melody((G5, C5), 0.08, 0.3)),
    }
    for name, (peak, clip) in clips.items():
        yield f"Audio/{name}", wav(clip, peak)
