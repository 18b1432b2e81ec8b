"""Signal helpers. A signal is a numpy array at RATE; times are in seconds, pitches in hertz."""

import numpy as np
from scipy import signal

RATE = 44100


def count(seconds):
    return round(seconds * RATE)


def times(seconds):
    return np.arange(count(seconds)) / RATE


def curve(seconds, *values):
    """Passes through the values at even distances."""
    return np.interp(times(seconds), np.linspace(0, seconds, len(values)), values)


def envelope(seconds, attack, release):
    """Rises, holds at 1 and falls, without corners."""
    t = times(seconds)
    ramp = np.clip(np.minimum(t / attack, (seconds - t) / release), 0, 1)
    return np.sin(ramp * np.pi / 2) ** 2


def decay(seconds, attack=0.001):
    """A struck thing's envelope: 60 dB down at its end."""
    return np.exp(-6.9 * times(seconds) / seconds) * envelope(seconds, attack, seconds / 10)


def phase(pitches):
    return 2 * np.pi * np.cumsum(pitches) / RATE


def rms(x):
    return np.sqrt(np.mean(x**2))


def unit(x):
    """Scales to a peak of 1, so that the gains of a mix mean something."""
    return x / np.max(np.abs(x))


def filtered(x, kind, corners, order=2):
    return signal.sosfilt(signal.butter(order, corners, kind, fs=RATE, output="sos"), x, axis=0)


def band(x, low, high):
    return filtered(x, "bandpass", [low, high])


def resonate(x, pitches, q):
    """A resonance whose pitch moves, such as the air above a rising liquid."""
    gains = np.tan(np.pi * pitches / RATE)
    out = np.empty(len(x))
    first = second = 0.0
    for i, (sample, g) in enumerate(zip(x.tolist(), gains.tolist())):
        middle = (first + g * (sample - second)) / (1 + g * (g + 1 / q))
        first, second = 2 * middle - first, second + 2 * g * middle
        out[i] = middle
    return unit(out)


def mix(*layers):
    """Adds layers, each a signal or a pair (start time, signal)."""
    placed = [layer if isinstance(layer, tuple) else (0, layer) for layer in layers]
    out = np.zeros(max(count(start) + len(x) for start, x in placed))
    for start, x in placed:
        out[count(start) : count(start) + len(x)] += x
    return out


def loudness(x, window=0.2):
    """Decibels of the loudest stretch, with the bass discounted as the ear does."""
    power = filtered(x, "highpass", 200, order=1) ** 2
    power = power.mean(axis=1) if power.ndim == 2 else power
    size = count(window)
    sums = np.cumsum(np.pad(power, (1, size)))
    return 10 * np.log10(np.max(sums[size:] - sums[:-size]) / size)
