"""Every sound effect: one function each, named for what is heard, under the file name that the game plays."""

from dataclasses import dataclass
from typing import Callable

import numpy as np

from dsp import curve, decay, envelope, mix, phase, resonate, times
from materials import BAR, BELL, CHINA, PLASTIC, SHEET, WOOD

# Loudness in decibels below full scale. What is heard often or for long is quieter.
REWARD, ACTION, TOUCH, HELD, BACKGROUND = -19, -21, -24, -23, -27
# A held sound plays once, so it must outlast the longest hold.
HOLD = 6


@dataclass
class Effect:
    make: Callable
    level: float
    seconds: float | None  # a held sound is cut to this length and faded


EFFECTS = {}


def effect(name, level=ACTION, seconds=None):
    def register(make):
        EFFECTS[name] = Effect(make, level, seconds)
        return make

    return register


def held(name, level=HELD, seconds=HOLD):
    return effect(name, level, seconds)


# Buttons and answers


@effect("click", TOUCH)
def wooden_button(f):
    return mix(f.knock(WOOD, 820, 0.09), (0.045, 0.45 * f.knock(WOOD, 1150, 0.06)))


@effect("buttonSnd")
def springy_button(f):
    return mix(0.8 * f.bubble(330, 1.5), (0.05, f.chime(BAR, 0.45, 0.08, 72, 79)))


@effect("objpick", TOUCH)
def lifting(f):
    return mix(f.bubble(430, 2.2), 0.25 * f.swish(0.16, 700, 2000))


@effect("yesobj", REWARD)
def right_answer(f):
    return f.chime(BELL, 0.8, 0.075, 76, 79, 84)


@effect("noobj")
def kind_uh_oh(f):
    def hum(seconds, *pitches):
        angle = phase(curve(seconds, *pitches))
        return (np.sin(angle) + 0.4 * np.sin(2 * angle) + 0.15 * np.sin(3 * angle)) * envelope(seconds, 0.02, 0.1)

    return mix(hum(0.15, 370, 392, 392), (0.19, hum(0.27, 330, 311, 290)))


@effect("AddSnd")
def plop_with_a_twinkle(f):
    return mix(f.bubble(300, 1.4), 0.4 * f.squelch(0.12, 900, 500), (0.07, 0.35 * f.chime(BELL, 0.5, 0, 88)))


@effect("butt")
def topping_sticks(f):
    return mix(f.thud(230, 0.12), 0.5 * f.squelch(0.1, 600, 1300), (0.06, 0.3 * f.chime(BELL, 0.4, 0.06, 84, 91)))


@effect("objsound")
def piece_settles(f):
    return mix(f.thud(190, 0.14), (0.01, 0.7 * f.chime(BAR, 0.4, 0, 79)), (0.11, 0.25 * f.thud(260, 0.07)))


@effect("dsound", TOUCH)
def swipe(f):
    return f.swish(0.36, 450, 1900, 900, q=3)


@effect("fireworks", REWARD)
def toy_fireworks(f):
    def rocket(pitch):
        whistle = np.sin(phase(curve(0.4, pitch, 1.7 * pitch, 2 * pitch))) * envelope(0.4, 0.15, 0.2)
        crackle = f.grains(1, 110, 1200, 5000) * curve(1, 0, 1, 0.5, 0.2, 0)
        return mix(0.1 * whistle, 0.2 * f.swish(0.4, 600, 2200), (0.4, f.thud(130, 0.5)), (0.42, 0.45 * crackle))

    fanfare = f.chime(BELL, 1.3, 0.11, 72, 76, 79, 84, 88, 91, 96)
    return mix(rocket(700), (0.5, 0.8 * rocket(850)), (1.05, 0.9 * rocket(620)), (0.42, 0.45 * fanfare))


# Pouring


@effect("Milk")
def thin_pour(f):
    splash = resonate(f.hiss(1.4, 300, 4000), curve(1.4, 650, 1250), 5) * f.wander(1.4, 35, 0.7)
    stream = mix(0.35 * splash * envelope(1.4, 0.05, 0.5), f.bubbles(1.15, 150, 500, 2600), 0.6 * f.bubbles(1, 14, 280, 520))
    return mix(stream, (1.33, 0.35 * f.bubble(950)), (1.52, 0.2 * f.bubble(1250)))


@effect("oilPouring")
def glugging_pour(f):
    glugs = f.strokes(1.05, 0.15, lambda i: mix(f.bubble(210 + 22 * i, 1.3), (0.04, 0.4 * f.bubble(470 + 35 * i))))
    stream = resonate(f.hiss(1.3, 200, 2000), curve(1.3, 450, 800), 4) * envelope(1.3, 0.08, 0.45)
    return mix(glugs, 0.22 * stream, 0.35 * f.bubbles(1.1, 45, 450, 1400))


@effect("powder2")
def pouring_sugar(f):
    stream = f.grains(1.15, 5000, 1400, 5500) + 0.5 * f.hiss(1.15, 350, 1500)
    stragglers = f.grains(0.4, 90, 1800, 5000) * curve(0.4, 1, 0)
    return mix(stream * f.wander(1.15, 9, 0.3) * envelope(1.15, 0.1, 0.6), (0.9, 0.3 * stragglers))


@effect("powder")
def two_shakes_of_flour(f):
    def shake(_):
        return mix(f.grains(0.26, 2200, 1100, 4500) * envelope(0.26, 0.025, 0.22), 0.45 * f.thud(210, 0.12))

    return f.strokes(0.3, 0.19, shake)


@effect("btpress")
def squeezy_bottle(f):
    return mix(0.3 * f.knock(PLASTIC, 420, 0.07), 0.7 * f.squelch(0.25, 700, 1700), (0.2, f.bubble(760)), (0.35, 0.7 * f.bubble(940)))


@effect("bottleOpen1")
def cork(f):
    twist = resonate(f.grains(0.12, 320, 600, 3000), curve(0.12, 1100, 1600), 12) * envelope(0.12, 0.02, 0.03)
    neck = resonate(f.hiss(0.2, 300, 2000), curve(0.2, 540, 560), 25) * decay(0.2)
    return mix(0.3 * twist, (0.12, f.bubble(400, 1.1)), (0.12, 0.6 * neck), (0.12, 0.3 * f.crack(0.03, 700, 3000)))


@effect("spray", TOUCH)
def spray_can(f):
    return mix(0.5 * f.knock(PLASTIC, 1100, 0.03), (0.015, f.hiss(0.42, 2400, 6000) * envelope(0.42, 0.02, 0.3)))


# Eggs, knives and bites


@effect("egg")
def egg_tapped_on_the_rim(f):
    return mix(0.5 * f.knock(CHINA, 930, 0.2), 0.5 * f.knock(PLASTIC, 1500, 0.04), (0.006, f.crack(0.11, 1200, 5000)))


@effect("eggc")
def egg_opens_and_drops(f):
    return mix(f.crack(0.16, 900, 4200), (0.1, 0.4 * f.squelch(0.24, 1400, 550)), (0.31, 0.6 * f.bubble(270, 1.2)), (0.31, 0.4 * f.thud(170, 0.12)))


@effect("eggcracks")
def egg_tapped_twice_and_opened(f):
    return mix(0.5 * f.knock(PLASTIC, 1350, 0.05), (0.13, egg_tapped_on_the_rim(f)), (0.3, egg_opens_and_drops(f)))


@effect("cut")
def chop(f):
    return mix(0.55 * f.crack(0.09, 900, 3800), 0.3 * f.swish(0.09, 2600, 1300), (0.07, f.knock(WOOD, 310, 0.15, 0.5)))


@effect("cut1")
def long_slice(f):
    flesh = f.grains(0.3, 900, 700, 3200) * envelope(0.3, 0.04, 0.12)
    return mix(0.5 * flesh, 0.45 * f.swish(0.32, 2800, 1100, q=4), (0.28, f.knock(WOOD, 250, 0.14)))


@effect("eatsound")
def crunchy_bite(f):
    return f.strokes(0.5, 0.19, lambda i: 0.62**i * mix(f.crack(0.17, 600, 3800 - 900 * i), 0.5 * f.thud(160, 0.1)))


@effect("eatsoundeff")
def soft_bite_and_yum(f):
    def nom(i):
        angle = phase(curve(0.17, 330, 370, 300) * (1 - 0.1 * i))
        voice = sum(np.sin(k * angle) / k for k in range(1, 8))
        return resonate(voice, curve(0.17, 330, 800, 480, 300), 3) * envelope(0.17, 0.03, 0.08)

    return mix(f.crack(0.13, 500, 2800), 0.5 * f.squelch(0.14, 1200, 600), (0.12, 0.45 * f.strokes(0.4, 0.21, nom)))


# Putting and taking


@effect("objectPut")
def dropped_into_a_bowl(f):
    return mix(f.thud(200, 0.17), 0.3 * f.knock(CHINA, 640, 0.3, 0.1), (0.1, 0.3 * f.thud(250, 0.08)))


@effect("Put")
def laid_on_a_board(f):
    return mix(f.knock(WOOD, 230, 0.16), 0.7 * f.thud(150, 0.12), (0.07, 0.3 * f.knock(WOOD, 270, 0.08)))


@effect("placeWafer")
def crisp_and_light(f):
    return mix(0.5 * f.rub(0.12, 1300, 4200, 200), (0.08, f.knock(WOOD, 690, 0.07, 0.7)), (0.09, 0.5 * f.crack(0.12, 1800, 5000)))


@effect("grab")
def rustling_handful(f):
    return mix(f.grains(0.24, 600, 700, 3800) * envelope(0.24, 0.04, 0.15), 0.5 * f.swish(0.22, 500, 1300), 0.4 * f.thud(240, 0.08))


@effect("takeBatter")
def scoop(f):
    return mix(0.15 * f.knock(CHINA, 1150, 0.15), f.squelch(0.4, 380, 520, 1250, attack=0.06), (0.3, 0.55 * f.bubble(360, 1.8)))


@effect("creamsound2")
def dollop(f):
    return mix(f.squelch(0.33, 1500, 750, 430), 0.25 * f.swish(0.2, 2600, 1500), (0.2, 0.6 * f.thud(180, 0.13)))


@effect("paint")
def brush_dipped(f):
    return mix(0.6 * f.bubble(520), 0.6 * f.squelch(0.15, 800, 1300), (0.08, 0.7 * f.rub(0.3, 1100, 3600, 120)))


@effect("cleaningTable")
def wiping(f):
    return f.strokes(0.8, 0.22, lambda i: mix(f.rub(0.26, 600 + 400 * (i % 2), 2600, 90), 0.5 * f.swish(0.24, 700, 1300 - 400 * (i % 2), q=6)))


def rolling_pin(f, seconds):
    axle = f.scatter(seconds * 0.8, 16, lambda: f.knock(WOOD, f.between(300, 390), 0.05, 0.1))
    return mix(f.rub(seconds, 130, 520, 28), 0.22 * axle, 0.2 * f.squelch(seconds, 500, 750, attack=0.1))


@effect("rollingDough2")
def one_roll(f):
    return mix(0.5 * f.thud(150, 0.12), rolling_pin(f, 0.7))


# Appliances


@effect("microwaveButton", TOUCH)
def key_and_beep(f):
    return mix(f.knock(PLASTIC, 900, 0.035), (0.02, 0.4 * np.sin(2 * np.pi * 1319 * times(0.16)) * envelope(0.16, 0.008, 0.05)))


@effect("OvenOpen")
def oven_door_opens(f):
    hinge = resonate(f.grains(0.42, 170, 300, 2500), curve(0.42, 620, 980), 16) * envelope(0.42, 0.1, 0.15)
    return mix(0.8 * f.knock(PLASTIC, 560, 0.06), (0.05, 0.5 * hinge), (0.05, 0.3 * f.swish(0.5, 300, 700)), (0.46, 0.6 * f.knock(SHEET, 210, 0.3)))


@effect("OvenClose")
def oven_door_shuts(f):
    return mix(0.25 * f.swish(0.2, 700, 350), (0.16, f.thud(120, 0.25)), (0.16, 0.7 * f.knock(SHEET, 185, 0.45)), (0.22, 0.4 * f.knock(PLASTIC, 700, 0.05)))


@effect("trayInsertOven")
def tray_slides_in(f):
    scrape = f.rub(0.55, 400, 3200, 70)
    ringing = sum(strength * resonate(scrape, curve(0.55, 560 * multiple, 590 * multiple), 30) for multiple, strength, _ in SHEET)
    return mix(0.3 * f.knock(SHEET, 560, 0.15), 0.25 * scrape, 0.22 * ringing, (0.48, 0.8 * f.knock(SHEET, 390, 0.35)))


@effect("Fridgeopeningdoor")
def seal_lets_go_and_jars_clink(f):
    jars = f.scatter(0.3, 12, lambda: f.knock(CHINA, f.between(1400, 2200), 0.2, 0.1))
    return mix(0.6 * f.squelch(0.12, 300, 800), (0.08, f.thud(170, 0.13)), (0.1, 0.35 * f.swish(0.6, 400, 1200)), (0.2, 0.2 * jars))


@effect("Fridgeclosingdoor")
def padded_door_shuts(f):
    jars = f.scatter(0.12, 25, lambda: f.knock(CHINA, f.between(1400, 2200), 0.16, 0.1))
    return mix(0.25 * f.swish(0.22, 900, 350), (0.18, f.thud(110, 0.3)), (0.18, 0.4 * f.knock(PLASTIC, 240, 0.1, 0.1)), (0.22, 0.1 * jars))


@effect("mixerBreak")
def mixer_runs_down(f):
    slowing = f.motor(curve(0.65, 185, 115, 70, 40), 0.9) * envelope(0.65, 0.01, 0.55)
    return mix(0.7 * f.knock(PLASTIC, 760, 0.04), 0.7 * slowing, (0.05, 0.3 * f.squelch(0.3, 900, 450)))


# Held sounds. Some are restarted on every move of the finger, so all are heard from their first moment.


@held("Mixer")
def hand_mixer(f):
    turns = 185 * (1 - 0.6 * np.exp(-times(HOLD) / 0.09)) * f.wander(HOLD, 3, 0.025)
    beaters = f.hiss(HOLD, 500, 2400) * (1 + np.sin(phase(turns / 11))) / 2
    return mix(f.motor(turns, 0.9), 0.6 * beaters, 0.3 * f.bubbles(HOLD, 30, 400, 1300))


@held("whisk")
def wire_whisk(f):
    def beat(i):
        wires = f.scatter(0.05, 70, lambda: f.knock(SHEET, f.between(1300, 1900), 0.06))
        return mix(0.4 * wires, f.swish(0.16, 1000, 2100 - 500 * (i % 2)), 0.45 * f.bubbles(0.1, 35, 600, 1600))

    return f.strokes(HOLD, 0.165, beat)


@held("stir3")
def wooden_spoon_in_batter(f):
    def turn(_):
        return mix(f.squelch(0.62, 380, 820, 450, attack=0.08), 0.3 * f.rub(0.6, 250, 900, 30), (0.3, 0.3 * f.knock(WOOD, 380, 0.08, 0.1)))

    return mix(f.strokes(HOLD, 0.5, turn), 0.3 * f.bubbles(HOLD, 6, 220, 480))


@held("stir4")
def spoon_in_thin_liquid(f):
    def turn(_):
        return mix(0.6 * f.swish(0.48, 550, 1300, 700, q=4), 0.7 * f.bubbles(0.34, 55, 400, 1600), (0.2, 0.25 * f.knock(CHINA, 1240, 0.25)))

    return f.strokes(HOLD, 0.4, turn)


@held("SpreadingPan")
def spatula_round_a_pan(f):
    def sweep(i):
        way = (700, 1250) if i % 2 else (1150, 620)
        return mix(0.7 * f.swish(0.55, *way, q=7), 0.4 * f.rub(0.55, 1200, 3400, 150), 0.6 * f.squelch(0.45, 450, 700))

    return f.strokes(HOLD, 0.45, sweep)


@held("creamapply")
def smoothing_cream(f):
    smears = f.strokes(HOLD, 0.55, lambda i: f.squelch(0.7, 800, 1250 - 250 * (i % 2), 650, attack=0.004))
    return mix(smears, 0.22 * f.hiss(HOLD, 600, 2200) * f.wander(HOLD, 4, 0.5))


@held("creamsound", seconds=4)
def whipped_cream_nozzle(f):
    foam = resonate(f.grains(4, 1500, 600, 5000), 1900 * f.wander(4, 7, 0.25), 2.5) * f.wander(4, 22, 0.5)
    return mix(foam, 0.6 * f.strokes(4, 0.36, lambda _: f.squelch(0.3, 1200, 600)))


@held("CreamFill")
def piping_bag(f):
    def squeeze(_):
        return mix(f.squelch(0.8, 330, 520, 880, attack=0.04), 0.2 * f.grains(0.15, 200, 1500, 4000) * decay(0.15), (0.55, 0.4 * f.bubble(f.between(280, 400), 1.5)))

    return f.strokes(HOLD, 0.7, squeeze)


@held("paint2", seconds=4)
def brush_strokes(f):
    return f.strokes(4, 0.36, lambda i: mix(f.rub(0.38, 900 + 500 * (i % 2), 3800, 160), 0.35 * f.squelch(0.2, 1000, 1500)))


@held("peelingpotato")
def grater(f):
    def push(i):
        teeth = (1 + np.sin(phase(curve(0.21, 55, 105, 70)))) ** 2 / 4
        return (0.45 if i % 2 else 1) * mix(f.rub(0.21, 900, 4200, 60) * teeth, 0.12 * f.knock(SHEET, 820, 0.18))

    return f.strokes(HOLD, 0.2, push)


@held("roll")
def rolling_by_hand(f):
    return f.strokes(HOLD, 0.42, lambda _: mix(f.rub(0.5, 220, 1000, 22), 0.45 * f.thud(f.between(160, 200), 0.1), 0.3 * f.squelch(0.35, 480, 700)))


@held("rollDough1")
def rolling_to_and_fro(f):
    return f.strokes(HOLD, 0.68, lambda _: one_roll(f))


@held("FryingSound", BACKGROUND, seconds=8)
def sizzle(f):
    fat = f.grains(8, 2600, 2000, 6500) * f.wander(8, 5, 0.3)
    return mix(0.6 * fat, f.grains(8, 35, 900, 4500), 0.25 * f.bubbles(8, 45, 900, 2800))


@held("fireburing", BACKGROUND, seconds=8)
def gas_ring_lights(f):
    sparks = f.strokes(0.25, 0.1, lambda _: f.knock(PLASTIC, 2100, 0.02, 0.8))
    flame = (f.hiss(8, 110, 600) * f.wander(8, 14, 0.45) + 0.14 * f.hiss(8, 1200, 3800)) * envelope(8, 0.1, 0.1)
    return mix(0.7 * sparks, (0.22, 0.9 * f.swish(0.5, 180, 520, 220)), (0.3, 0.7 * flame), (0.5, 0.2 * f.grains(7, 9, 800, 3000)))


@held("ovanrun", BACKGROUND, seconds=7)
def oven_fan_and_timer(f):
    fan = 0.5 * f.motor(110 * (1 - 0.4 * np.exp(-times(7) / 0.25)), 0.5) + 0.6 * f.hiss(7, 200, 900)
    ticks = f.strokes(7, 0.3, lambda i: f.knock(WOOD, 1050 if i % 2 else 1350, 0.05))
    return mix(0.5 * fan, ticks)


@held("FreezerHumSound", BACKGROUND, seconds=7)
def compressor_and_frost(f):
    wind = resonate(f.hiss(7, 300, 3000), 850 * f.wander(7, 1.2, 0.35), 7)
    frost = f.scatter(6, 2.5, lambda: f.knock(BELL, f.between(2100, 3300), 0.45, 0))
    return mix(0.6 * f.motor(100 * f.wander(7, 6, 0.006), 0.4), 0.6 * wind, 0.2 * frost)
