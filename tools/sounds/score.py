"""A small music notation, and its translation into a MIDI file.

A melody is bars between "|". A note is its name, its octave and, after ":", its length in eighths
(2 if left out); "r" is a rest. Chords are written bar by bar too, and the chords of a bar share it evenly.
"""

import random
import re
import struct
from dataclasses import dataclass

TICKS = 240  # to the eighth
DRUM_CHANNEL = 9
STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
CHORD_KINDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 10)}


@dataclass
class Section:
    chords: str
    melody: str


@dataclass
class Voice:
    """An accompanying instrument. Its pattern repeats each bar: (start, length, what), in eighths.

    `what` is "chord", "root", "fifth", or the number of a chord note counted upwards from `lowest`.
    """

    program: int
    lowest: int
    velocity: int
    pattern: list
    pan: int = 64


@dataclass
class Tune:
    tempo: int  # quarter notes a minute
    bar: int  # eighths
    form: list  # of (section, {instrument: velocity}); they all play its melody
    voices: list
    drums: list = ()  # (start, drum, velocity), each bar
    swing: float = 0  # by how much of an eighth an off-beat comes late


def split_name(name):
    letter, accidental, rest = re.fullmatch(r"([A-G])([#b]?)(.*)", name).groups()
    return STEPS[letter] + ACCIDENTALS[accidental], rest


def melody_notes(text, bar):
    """Yields (start, length, key) for one bar."""
    start = 0
    for word in text.split():
        name, _, length = word.partition(":")
        length = int(length or 2)
        if name != "r":
            step, octave = split_name(name)
            yield start, length, 12 * (int(octave) + 1) + step
        start += length
    if start != bar:
        raise ValueError(f"the bar '{text}' lasts {start} eighths, not {bar}")


def chord_keys(chord, what, lowest):
    """Keeping every chord within the octave above `lowest` makes its notes move by small steps."""
    root, kind = split_name(chord)

    def placed(interval):
        return lowest + (root + interval - lowest) % 12

    keys = sorted(map(placed, CHORD_KINDS[kind]))
    if isinstance(what, int):
        return [keys[what % 3] + 12 * (what // 3)]
    return {"chord": keys, "root": [placed(0)], "fifth": [placed(7)]}[what]


def bars(tune):
    """Yields (chords, melody, leads) for each bar."""
    for section, leads in tune.form:
        for chords, melody in zip(section.chords.split("|"), section.melody.split("|"), strict=True):
            yield chords.split(), melody, leads


def seconds(tune):
    return len(list(bars(tune))) * tune.bar * 30 / tune.tempo


def events(tune):
    """Yields (tick, message), in no order."""
    lead_programs = sorted({program for _, leads in tune.form for program in leads})
    players = [(voice.program, voice.pan) for voice in tune.voices] + [(program, 64) for program in lead_programs]
    for channel, (program, pan) in enumerate(players):
        yield 0, bytes([0xC0 | channel, program])
        yield 0, bytes([0xB0 | channel, 10, pan])
        yield 0, bytes([0xB0 | channel, 91, 60])  # reverb
    touch = random.Random(tune.tempo)

    def tick(eighths):
        return round((eighths + tune.swing * (eighths % 2 == 1)) * TICKS)

    def note(channel, start, length, key, velocity):
        accent = 6 if start % tune.bar == 0 else 0
        yield tick(start) + 1, bytes([0x90 | channel, key, velocity + accent + touch.randint(-4, 4)])
        yield tick(start + length) - TICKS // 10, bytes([0x80 | channel, key, 0])

    for number, (chords, melody, leads) in enumerate(bars(tune)):
        origin = number * tune.bar
        for start, length, key in melody_notes(melody, tune.bar):
            for program, velocity in leads.items():
                yield from note(len(tune.voices) + lead_programs.index(program), origin + start, length, key, velocity)
        for channel, voice in enumerate(tune.voices):
            for start, length, what in voice.pattern:
                chord = chords[start * len(chords) // tune.bar]
                # A bar of two chords has no time for their fifths.
                part = "root" if what == "fifth" and len(chords) > 1 else what
                for key in chord_keys(chord, part, voice.lowest):
                    yield from note(channel, origin + start, length, key, voice.velocity)
        for start, drum, velocity in tune.drums:
            yield from note(DRUM_CHANNEL, origin + start, 1, drum, velocity)


def variable_length(number):
    digits = [number & 0x7F]
    while number := number >> 7:
        digits.insert(0, number & 0x7F | 0x80)
    return bytes(digits)


def midi(tune):
    """One pass of the tune, followed by two bars in which it rings out."""
    track = b"\x00\xff\x51\x03" + round(60e6 / tune.tempo).to_bytes(3, "big")
    now = 0
    for tick, message in sorted(events(tune), key=lambda event: event[0]):
        track += variable_length(tick - now) + message
        now = tick
    track += variable_length(2 * tune.bar * TICKS) + b"\xff\x2f\x00"
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, 2 * TICKS) + b"MTrk" + struct.pack(">I", len(track)) + track
