#!/usr/bin/python3
"""Makes the files of assets/sounds: all of them, or those named on the command line."""

import subprocess
import sys
import tempfile
import zlib
from pathlib import Path

import numpy as np

import score
from dsp import RATE, count, envelope, filtered, loudness
from effects import EFFECTS
from materials import Foley
from tunes import TUNES

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "sounds"
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
CEILING = 0.6  # leaves room for the encoder, and for an effect on top of the music
MUSIC_LEVEL = -22  # the game plays music at half volume, which puts it under the effects
EFFECT_QUALITY, MUSIC_QUALITY = 2, 1


def soften(x):
    """Takes out rumble and the top octave, which is sharp in young ears."""
    return filtered(filtered(x, "highpass", 55), "lowpass", 7500)


def level(x, decibels, window):
    """Sets the loudness, rounding off any peak that this would push to the ceiling."""
    for _ in range(2):
        x = x * 10 ** ((decibels - loudness(x, window)) / 20)
        x = CEILING * np.tanh(x / CEILING) if np.max(np.abs(x)) > CEILING else x
    return x


def render_effect(name):
    effect = EFFECTS[name]
    x = effect.make(Foley(zlib.crc32(name.encode())))
    seconds = effect.seconds or len(x) / RATE + 0.03
    x = soften(np.pad(x, (0, RATE))[: count(seconds)])
    x *= envelope(seconds, 0.001, 0.7 if effect.seconds else 0.03)
    # A moment of silence takes the encoder's pre-echo, so that the file starts at rest.
    return np.pad(level(x, effect.level, 0.2), (count(0.004), 0))


def synthesise(tune):
    with tempfile.TemporaryDirectory() as folder:
        notes, samples = Path(folder, "tune.mid"), Path(folder, "tune.raw")
        notes.write_bytes(score.midi(tune))
        options = f"-niq -C0 -r {RATE} -T raw -O float -o synth.reverb.room-size=0.5".split()
        subprocess.run(["fluidsynth", *options, "-F", samples, SOUND_FONT, notes], check=True)
        return np.fromfile(samples, np.float32).reshape(-1, 2).astype(float)


def render_tune(name):
    x = soften(synthesise(TUNES[name]))
    seconds = score.seconds(TUNES[name])
    # What rings on after the last bar is laid over the first, as it would be in a repeat.
    loop, tail = x[: count(seconds)], x[count(seconds) :]
    loop[: len(tail)] += tail
    # The file starts at the stillest sample just before the first beat, so that starting it makes no click.
    lead_in = np.abs(loop[-count(0.04) :]).max(axis=1)
    return level(np.roll(loop, len(lead_in) - np.argmin(lead_in), axis=0), MUSIC_LEVEL, seconds)


def write(name, x, quality):
    options = f"-Q -r -C {x.ndim} -R {RATE} -q {quality} --serial 1".split()
    samples = np.round(x * 32767).astype("<i2").tobytes()
    subprocess.run(["oggenc", *options, "-o", FOLDER / f"{name}.ogg", "-"], input=samples, check=True)


def main(names):
    for name in names or [*EFFECTS, *TUNES]:
        if name in EFFECTS:
            write(name, render_effect(name), EFFECT_QUALITY)
        elif name in TUNES:
            write(name, render_tune(name), MUSIC_QUALITY)
        else:
            sys.exit(f"No effect or tune is called {name}.")


if __name__ == "__main__":
    main(sys.argv[1:])
