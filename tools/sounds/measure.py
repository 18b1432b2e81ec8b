#!/usr/bin/python3
"""Prints the levels of the files in assets/sounds, and fails on clipping, a click or a seam.

With a folder as its argument, it also draws each file's spectrogram there.
"""

import subprocess
import sys
from pathlib import Path

import numpy as np

from dsp import RATE, count, loudness
from make import FOLDER
from tunes import TUNES

HIGHEST_PEAK = 0.8
HIGHEST_EDGE = 0.01


def decode(path, channels):
    raw = subprocess.run(["sox", path, "-t", "f32", "-"], capture_output=True, check=True).stdout
    return np.frombuffer(raw, np.float32).reshape(-1, channels)


def seam(x):
    """The step from the last sample to the first, as a multiple of the largest step near it."""
    near = count(0.05)
    steps = np.abs(np.diff(np.concatenate([x[-near:], x[:near]]), axis=0)).max(axis=1)
    return steps[near - 1] / np.delete(steps, near - 1).max()


def main(pictures):
    faulty = []
    print(f"{'':18} seconds loudness  peak  edge  seam")
    for path in sorted(FOLDER.glob("*.ogg")):
        loops = path.stem in TUNES
        x = decode(path, 2 if loops else 1)
        peak, edge, step = np.abs(x).max(), np.abs(x[[0, -1]]).max(), seam(x) if loops else 0
        print(f"{path.stem:18} {len(x) / RATE:7.2f} {loudness(x):8.1f} {peak:5.2f} {edge:5.3f} {step:5.2f}")
        if peak > HIGHEST_PEAK or edge > HIGHEST_EDGE or step > 1:
            faulty.append(path.stem)
        if pictures:
            options = "remix - rate 16k spectrogram -x 400 -y 129 -z 70 -Z -20 -r -o".split()
            subprocess.run(["sox", path, "-n", *options, Path(pictures[0], f"{path.stem}.png")], check=True)
    if faulty:
        sys.exit("Faulty: " + ", ".join(faulty))


if __name__ == "__main__":
    main(sys.argv[1:])
