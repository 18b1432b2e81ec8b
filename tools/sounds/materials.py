"""Small models of what makes a noise in a kitchen. Each returns a signal with a peak near 1."""

import numpy as np
from scipy import signal

from dsp import RATE, band, count, curve, decay, envelope, mix, phase, resonate, times, unit

# The modes of a struck body: (multiple of its pitch, strength, share of its ringing time).
WOOD = [(1, 1, 1), (1.58, 0.5, 0.7), (2.57, 0.4, 0.5), (4.1, 0.15, 0.3)]
PLASTIC = [(1, 1, 1), (1.9, 0.6, 0.6), (3.3, 0.35, 0.4)]
CHINA = [(1, 1, 1), (1.007, 0.5, 1), (2.32, 0.45, 0.6), (4.25, 0.15, 0.35)]
SHEET = [(1, 1, 1), (1.47, 0.8, 0.9), (2.09, 0.7, 0.8), (2.56, 0.5, 0.6), (3.9, 0.35, 0.5), (5.4, 0.2, 0.3)]
BAR = [(1, 1, 1), (3.98, 0.22, 0.3), (9.2, 0.03, 0.1)]
BELL = [(1, 1, 1), (2, 0.15, 0.6), (2.76, 0.12, 0.35)]


class Foley:
    """The models, sharing one seeded source of chance, so that a sound always comes out the same."""

    def __init__(self, seed):
        self.chance = np.random.default_rng(seed)

    def between(self, low, high):
        return low * (high / low) ** self.chance.random()

    def hiss(self, seconds, low, high):
        return unit(band(self.chance.standard_normal(count(seconds)), low, high))

    def wander(self, seconds, per_second, depth):
        """A smooth random gain around 1."""
        return 1 + depth * curve(seconds, *self.chance.uniform(-1, 1, int(seconds * per_second) + 2))

    def scatter(self, seconds, per_second, make):
        """Things that happen at random moments, each at its own strength."""
        starts = self.chance.uniform(0, seconds, max(1, round(seconds * per_second)))
        return unit(mix(*[(start, self.between(0.25, 1) * make()) for start in starts]))

    def strokes(self, seconds, period, make):
        """A hand repeating a movement, never quite evenly. `make` gets the stroke's number."""
        starts = np.arange(0, seconds, period)
        starts[1:] += self.chance.uniform(-0.06, 0.06, len(starts) - 1) * period
        return unit(mix(*[(start, self.between(0.75, 1) * make(i)) for i, start in enumerate(starts)]))

    def knock(self, body, pitch, seconds, contact=0.3):
        """A struck body: its modes ring after the short noise of the contact."""
        modes = [
            strength * np.sin(2 * np.pi * pitch * multiple * times(seconds * share)) * decay(seconds * share)
            for multiple, strength, share in body
            if pitch * multiple < RATE / 4
        ]
        return unit(mix(*modes, contact * 2 * self.hiss(0.02, pitch, 5000) * decay(0.02)))

    def chime(self, body, seconds, gap, *notes):
        """Tuned bodies struck one after another. Notes are MIDI numbers."""
        pitches = [440 * 2 ** ((note - 69) / 12) for note in notes]
        return unit(mix(*[(i * gap, self.knock(body, pitch, seconds, 0.02)) for i, pitch in enumerate(pitches)]))

    def thud(self, pitch, seconds):
        """Something soft and heavy landing."""
        body = np.sin(phase(curve(seconds, 1.6 * pitch, pitch, 0.85 * pitch, 0.8 * pitch)))
        return unit((body + self.hiss(seconds, pitch, 5 * pitch)) * decay(seconds, 0.004))

    def bubble(self, pitch, rise=0.6):
        """A bubble rings at a pitch set by its size, which climbs as it nears the surface."""
        seconds = 6.9 / (0.043 * pitch + 0.0014 * pitch**1.5)
        return np.sin(phase(curve(seconds, pitch, pitch * (1 + rise)))) * decay(seconds, 0.0015)

    def bubbles(self, seconds, per_second, low, high):
        return self.scatter(seconds, per_second, lambda: self.bubble(self.between(low, high), self.between(0.2, 1)))

    def grains(self, seconds, per_second, low, high):
        """Many tiny collisions: sugar, crumbs, spitting fat."""
        size, kinds = count(seconds), 8  # one kind of grain alone would ring like a pipe

        def one_kind():
            hits = (self.chance.random(size) < per_second / kinds / RATE) * self.chance.uniform(-1, 1, size)
            grain = self.chance.standard_normal(count(0.005)) * decay(0.005, 0.0002)
            return signal.fftconvolve(hits, grain)[:size]

        return unit(band(sum(one_kind() for _ in range(kinds)), low, high))

    def crack(self, seconds, low, high):
        """Something brittle giving way: a snap and a dying run of splinters."""
        snap = self.hiss(0.015, low, high) * decay(0.015, 0.0004)
        return unit(mix(snap, self.grains(seconds, 600, low, high) * np.sqrt(decay(seconds)) * envelope(seconds, 0.001, seconds / 3)))

    def swish(self, seconds, *pitches, q=2):
        """Air, or a tool gliding over a surface."""
        air = resonate(self.hiss(seconds, 150, 5000), curve(seconds, *pitches), q)
        return air * envelope(seconds, 0.35 * seconds, 0.6 * seconds)

    def squelch(self, seconds, *pitches, attack=0.01):
        """Something thick and wet: tiny bursting pockets, heard through a cavity that changes size."""
        pockets = self.grains(seconds, 260, 250, 4000) + 0.3 * self.hiss(seconds, 200, 2500)
        cavity = curve(seconds, *pitches) * self.between(0.92, 1.08)
        wet = resonate(pockets, cavity, 5) + 0.4 * resonate(pockets, 2.4 * cavity, 6)
        return unit(wet * envelope(seconds, attack, 0.6 * seconds))

    def rub(self, seconds, low, high, roughness):
        """One stroke of friction; `roughness` is the number of catches a second."""
        surface = self.hiss(seconds, low, high) * self.wander(seconds, roughness, 0.8)
        return unit(surface * envelope(seconds, 0.25 * seconds, 0.5 * seconds))

    def motor(self, turns, brightness):
        """A motor whose turns a second follow `turns`: its harmonics, and brush noise once a turn."""
        angle = phase(turns)
        hum = sum(self.between(0.5, 1) * np.sin(k * angle + k * k) / k ** (2 - brightness) for k in range(1, 15))
        brushes = self.hiss(len(turns) / RATE, 500, 2600) * (1 + np.sin(angle))
        return unit(unit(hum) + 0.35 * brightness * brushes)
