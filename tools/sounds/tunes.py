"""The six tunes, written for this game. See score.py for the notation."""

from score import Section, Tune, Voice

# General MIDI programs and drums.
PIANO, ELECTRIC_PIANO, CELESTA, MUSIC_BOX, VIBRAPHONE, MARIMBA = 0, 4, 8, 10, 11, 12
GUITAR, UPRIGHT_BASS, PIZZICATO, HARP, STRINGS = 24, 32, 45, 46, 49
BASSOON, CLARINET, FLUTE, OCARINA, KALIMBA, STEEL_DRUM = 70, 71, 73, 79, 108, 114
SIDE_STICK, HIGH_CONGA, LOW_CONGA, HIGH_BLOCK, LOW_BLOCK, SHAKER = 37, 63, 64, 76, 77, 82
LEFT, RIGHT = 42, 86
BASS, MIDDLE = 38, 55  # lowest keys


def good_morning_kitchen():
    verse = Section(
        "C | Am | F | G | C | Am | Dm G | C",
        """E5 G5:1 E5:1 C5 G4 | A4:1 B4:1 C5 E5:4 | F5 A5:1 F5:1 C5 A4 | B4:1 C5:1 D5 G5:4 |
           E5 G5:1 E5:1 C5 G4 | A4:1 B4:1 C5 E5 A5 | F5 D5 G5:1 F5:1 D5 | C5:4 r:4""",
    )
    bridge = Section(
        "F | G | Em | Am | Dm | G | C A7 | Dm G7",
        """A5:3 G5:1 F5 C5 | D5:3 E5:1 D5 B4 | G5:3 F5:1 E5 B4 | C5:3 D5:1 E5:4 |
           F5 E5:1 D5:1 A4 D5 | B4:1 C5:1 D5:1 E5:1 D5 G5 | E5 G5 E5 C#5 | D5 F5 D5 B4""",
    )
    return Tune(
        tempo=108,
        bar=8,
        form=[(verse, {MARIMBA: 92}), (bridge, {FLUTE: 70}), (verse, {MARIMBA: 84, CELESTA: 62})],
        voices=[
            Voice(GUITAR, MIDDLE, 50, [(0, 2, 0), (2, 1, "chord"), (3, 1, 2), (4, 2, 0), (6, 1, "chord"), (7, 1, 1)], LEFT),
            Voice(UPRIGHT_BASS, BASS, 72, [(0, 3, "root"), (4, 3, "fifth")]),
        ],
        drums=[(2, SHAKER, 54), (3, SHAKER, 38), (6, SHAKER, 54), (7, SHAKER, 38)],
    )


def sugar_waltz():
    question = Section(
        "F | F | Bb | F | Gm | C7 | F | C7",
        "C5 F5 A5 | G5:3 F5:1 C5 | D5 F5 Bb5 | A5:4 F5 | G5:3 A5:1 Bb5 | G5 E5 C5 | F5:3 G5:1 A5 | G5:4 r",
    )
    answer = Section(
        "F | F7 | Bb | Gm | F | C7 | F | F",
        "C5 F5 A5 | G5:3 F5:1 Eb5 | D5 F5 Bb5 | Bb5:3 A5:1 G5 | A5 F5 C5 | E5:3 F5:1 G5 | F5:6 | r:6",
    )
    bridge = Section(
        "Dm | Am | Bb | F | Gm | Dm | G7 | C7",
        """A4:1 D5:1 F5 E5:1 D5:1 | E5:4 C5 | F4:1 Bb4:1 D5 C5:1 Bb4:1 | C5:4 A4 |
           Bb4 D5 G5 | F5:3 E5:1 D5 | B4 D5 F5 | E5 D5 Bb4""",
    )
    return Tune(
        tempo=126,
        bar=6,
        form=[(question, {CELESTA: 88}), (answer, {CELESTA: 88}), (bridge, {CLARINET: 68}), (answer, {FLUTE: 62, CELESTA: 70})],
        voices=[
            Voice(HARP, MIDDLE, 50, [(2, 2, "chord"), (4, 2, "chord")], RIGHT),
            Voice(STRINGS, MIDDLE, 36, [(0, 6, 0), (0, 6, 2)], LEFT),
            Voice(UPRIGHT_BASS, BASS, 70, [(0, 4, "root")]),
        ],
    )


def rolling_pin_stroll():
    verse = Section(
        "G | Em | Am | D7 | G | C | Am D7 | G",
        """D5:1 B4:1 D5:1 E5:1 D5 B4 | G4:1 A4:1 B4 r:1 E4:1 G4 | C5:1 A4:1 C5:1 D5:1 E5 C5 | A4:1 B4:1 A4 r D4 |
           D5:1 B4:1 D5:1 E5:1 D5 G5 | E5:1 D5:1 C5 r:1 G4:1 E5 | C5 A4 F#4:1 G4:1 A4 | G4:4 r:4""",
    )
    bridge = Section(
        "C | C | G | G | A7 | A7 | D7 | D7",
        """E5:3 E5:1 G5 E5 | C5:1 D5:1 E5:4 r | D5:3 D5:1 G5 D5 | B4:1 C5:1 D5:4 r |
           C#5 E5 A5 G5 | E5:1 C#5:1 A4:4 r | D5:1 E5:1 F#5 E5:1 D5:1 C5 | A4 F#4 D4 r""",
    )
    return Tune(
        tempo=116,
        bar=8,
        swing=0.3,
        form=[(verse, {CLARINET: 68}), (bridge, {VIBRAPHONE: 108}), (verse, {CLARINET: 64, VIBRAPHONE: 66})],
        voices=[
            Voice(PIANO, 52, 58, [(2, 1, "chord"), (6, 1, "chord")], LEFT),
            Voice(UPRIGHT_BASS, BASS, 70, [(0, 2, "root"), (2, 2, 1), (4, 2, "fifth"), (6, 2, "root")]),
        ],
        drums=[(2, SIDE_STICK, 46), (3, SHAKER, 38), (6, SIDE_STICK, 46), (7, SHAKER, 38)],
    )


def while_the_cake_bakes():
    verse = Section(
        "D | G | D | A | Bm | G | A7 | D",
        """F#5 G5:1 A5:3 | B5 A5:1 G5:3 | F#5 E5:1 D5 F#5:1 | E5:3 A4:3 |
           D5 E5:1 F#5:3 | G5 F#5:1 E5 D5:1 | C#5 D5:1 E5 C#5:1 | D5:6""",
    )
    bridge = Section(
        "G | F#m | Em | Bm | G | D | E7 | A7",
        """B4:1 D5:1 G5:1 B5:3 | A5 F#5:1 C#5:3 | B4:1 E5:1 F#5:1 G5:3 | F#5 D5:1 B4:3 |
           D5 G5:1 B5 G5:1 | A5 F#5:1 D5:3 | E5 G#5:1 B5 G#5:1 | A5:3 G5 E5:1""",
    )
    return Tune(
        tempo=90,
        bar=6,
        form=[(verse, {MUSIC_BOX: 88}), (bridge, {FLUTE: 62}), (verse, {MUSIC_BOX: 78, VIBRAPHONE: 58})],
        voices=[
            Voice(HARP, 52, 52, [(0, 3, 0), (1, 2, 1), (2, 2, 2), (3, 3, 3), (4, 2, 2), (5, 1, 1)], LEFT),
            Voice(STRINGS, MIDDLE, 32, [(0, 6, "chord")], RIGHT),
            Voice(UPRIGHT_BASS, BASS, 72, [(0, 6, "root")]),
        ],
    )


def fruit_market():
    verse = Section(
        "Bb | Eb | F7 | Bb | Bb | Eb | F7 | Bb",
        """D5:3 F5:3 D5 | Eb5:3 G5:3 Eb5 | C5:1 C5 Eb5:1 r:1 A4:1 C5 | D5:3 Bb4:3 r |
           D5:3 F5:3 Bb5 | G5:1 G5 F5:1 Eb5 G5 | F5:1 F5 Eb5:1 C5 A4 | Bb4:4 r:4""",
    )
    bridge = Section(
        "Gm | Dm | Eb | Bb | Cm | Gm | C7 | F7",
        """r:1 G5:1 G5:1 F5:1 G5 D5 | F5:3 D5:3 A4 | r:1 Eb5:1 Eb5:1 D5:1 Eb5 G5 | F5:3 D5:3 r |
           r:1 Eb5:1 Eb5:1 D5:1 C5 Eb5 | D5:3 Bb4:3 G4 | C5 E5:1 G5 E5:1 C5 | F5:3 Eb5:3 C5""",
    )
    return Tune(
        tempo=120,
        bar=8,
        form=[(verse, {STEEL_DRUM: 104}), (bridge, {KALIMBA: 112}), (verse, {STEEL_DRUM: 84, MARIMBA: 82})],
        voices=[
            Voice(GUITAR, MIDDLE, 48, [(1, 1, "chord"), (3, 1, "chord"), (5, 2, "chord")], RIGHT),
            Voice(UPRIGHT_BASS, BASS, 72, [(0, 3, "root"), (3, 3, "fifth"), (6, 2, "root")]),
        ],
        drums=[(0, SHAKER, 42), (2, SHAKER, 54), (3, HIGH_CONGA, 38), (4, SHAKER, 42), (6, LOW_CONGA, 42), (7, LOW_CONGA, 32)],
    )


def sprinkles_parade():
    opening = "E5:1 E5:1 C#5:1 E5:1 A5 E5 | F#5:1 E5:1 D5:1 C#5:1 E5:4 | D5:1 D5:1 F#5:1 D5:1 A4 D5 | C#5:1 D5:1 E5 A4:4 |"
    question = Section(
        "A | A | D | A | E7 | A | B7 | E7",
        opening + "B4:1 C#5:1 D5 G#4 B4 | C#5:1 D5:1 E5 A4 C#5 | B4 D#5 F#5:1 E5:1 D#5 | E5:4 r:4",
    )
    answer = Section(
        "A | A | D | A | D | A | Bm E7 | A",
        opening + "F#5 A5 F#5 D5 | E5 A5 E5 C#5 | D5:1 C#5:1 B4 E5 G#4 | A4:4 r:4",
    )
    bridge = Section(
        "F#m | C#m | D | A | Bm | F#m | D | E7",
        """C#5:4 F#5:3 G#5:1 | E5:4 C#5:4 | A4 D5 F#5:3 E5:1 | E5:4 C#5:4 |
           D5:4 F#5:3 E5:1 | C#5:4 A4:4 | A4:1 B4:1 D5 F#5 A5 | G#5 E5 D5 B4""",
    )
    return Tune(
        tempo=125,
        bar=8,
        form=[(question, {VIBRAPHONE: 96}), (answer, {OCARINA: 62}), (bridge, {ELECTRIC_PIANO: 66}), (answer, {OCARINA: 54, VIBRAPHONE: 74})],
        voices=[
            Voice(PIZZICATO, MIDDLE, 50, [(2, 1, "chord"), (6, 1, "chord")], RIGHT),
            Voice(BASSOON, 40, 62, [(0, 1, "root"), (4, 1, "fifth")], LEFT),
            Voice(UPRIGHT_BASS, BASS, 54, [(0, 3, "root"), (4, 3, "fifth")]),
        ],
        drums=[(2, LOW_BLOCK, 46), (6, HIGH_BLOCK, 46)],
    )


TUNES = {
    "bg1": good_morning_kitchen(),
    "bg2": sugar_waltz(),
    "bg3": rolling_pin_stroll(),
    "bg4": while_the_cake_bakes(),
    "bg5": fruit_market(),
    "bg6": sprinkles_parade(),
}
