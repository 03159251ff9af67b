"""Coins, chimes and fanfares."""
from sound.impacts import clang, swish
from sound.instruments import (bass, bell, cymbal, flute, harp, horn, kick, marimba, music_box, pluck, snare, sparkle,
                               strings, thump, woodblock)
from sound.score import play
from sound.waves import curve, decay, fade, glide, layer, mix, reverb, ring, tone, vibrato


def _clink(pitch, seconds=0.35):
    return ring(pitch, seconds, [(1, 1, 1), (1.006, 0.3, 0.8), (2.4, 0.3, 0.4), (3.9, 0.12, 0.2)])


def _bubble(pitch, seconds=0.1):
    return decay(tone(glide(seconds, pitch, pitch * 2.4), (1, 0.1)), 0.006)


def _fanfare(tune, chords, step, climax):
    """Horns and bells, with a cymbal and glitter at the step `climax`."""
    crash = layer(0.22 * cymbal(), 0.7 * kick(), 0.16 * sparkle(0.7, 9))
    return reverb(mix((0, 0.7 * play(horn, tune, step)), (0, 0.3 * play(bell, tune, step)),
                      (0, 0.28 * play(horn, chords, step)), (climax * step, crash)), 0.3)


def coin():
    return mix((0, 0.6 * _clink(1568, 0.15)), (0.045, 0.7 * _clink(2093, 0.2)), (0.09, _clink(2637, 0.45)))


def fever_coin():
    return mix((0, _clink(2349, 0.12)), (0.04, 0.8 * _clink(3136, 0.2)))


def gold_reward():
    shower = [(0.055 * i, (0.6 - 0.03 * i) * _clink((2093, 2637, 1760, 3136, 2349)[i * 3 % 5])) for i in range(13)]
    return reverb(mix(*shower, (0, 0.7 * play(marimba, "G4 C5 E5 G5+C6", 0.09))), 0.2)


def buy():
    return reverb(mix((0, 0.7 * woodblock()), (0.05, 0.4 * clang(1300, 0.1)), (0.12, 0.5 * play(bell, "G6+C7", 1)),
                      (0.26, 0.4 * coin())), 0.15, 0.5)


def level_up():
    return _fanfare("G4 C5 E5 G5:2 E5 A5 B5 C6:6", "C4+E4:3 E4+G4:3 F4+A4 G4+D5 C4+G4+E5:6", 0.085, 8)


def monster_level_up():
    tune = "F5 A5 C6 G5 Bb5 D6 A5+C6+F6:4"
    return reverb(mix((0, 0.6 * play(marimba, tune, 0.075)), (0, 0.3 * play(flute, tune, 0.075)),
                      (0.45, 0.2 * sparkle(0.4, 6, 3))), 0.25)


def egg_found(tune):
    return reverb(mix((0, 0.6 * _bubble(350)), (0.05, 0.6 * play(marimba, tune, 0.1)),
                      (0.05, 0.4 * play(flute, tune, 0.1)), (0.35, 0.15 * sparkle(0.4, 5, 4))), 0.25)


def rare_found(tune):
    return mix((0, 0.4 * play(harp, "D4 F#4 A4 D5 F#5 A5 D6", 0.04)),
               (0.28, _fanfare(tune, "Bb3+F4:2 C4+G4:2 D4+A4+F#5:7", 0.11, 4)))


def gift_found(tune):
    return reverb(mix((0, 0.6 * _bubble(300, 0.14)), (0.08, 0.6 * play(bell, tune, 0.09)),
                      (0.08, 0.5 * play(pluck, tune, 0.09))), 0.25)


def capture():
    bubbles = [(0.06 * i, 0.7 * _bubble(280 + 70 * i, 0.13)) for i in range(6)]
    return reverb(mix(*bubbles, (0.4, 0.5 * play(music_box, "E6 G6 C6+E6+C7", 0.1)),
                      (0.6, 0.3 * play(harp, "C4+G4+E5", 1))), 0.25)


def potion():
    gulps = [(0.085 * i, _bubble(pitch, 0.11)) for i, pitch in enumerate((260, 340, 300))]
    return reverb(mix(*gulps, (0.24, 0.3 * play(bell, "E6 G#6 B6", 0.06))), 0.15, 0.5)


def fever():
    whistle = fade(tone(glide(0.36, 450, 1800) * vibrato(0.36, 18, 0.02)), 0.02, 0.06)
    return mix((0, 0.35 * whistle), (0, 0.4 * swish(0.4, 600, 5000)),
               (0.3, _fanfare("A5 - A5 B5 C#6 E6:5", "A4+E5 - A4+E5 -:2 A4+C#5+E5:5", 0.075, 5)))


def enemy_appears():
    return reverb(layer(0.4 * play(horn, "D3+A3+D4 - D3+A3+D4 - Eb3+Bb3+F#4:7", 0.08),
                        mix((0, thump(0.2, 150, 75)), (0.16, thump(0.2, 150, 75)), (0.32, thump(0.7, 140, 70, 60)),
                            (0.32, 0.15 * cymbal()))), 0.3)


def dungeon_clear():
    fanfare = _fanfare("C5 E5 G5 C6:3 A5 F5 A5 B5 G5 B5 D6:2 B5 C6:9",
                       "-:3 C4+E4+G4:3 F4+A4+C5:3 G4+B4+D5:3 G3+F4+B4:3 C4+G4+E5:9", 0.115, 15)
    return layer(fanfare, 0.5 * play(bass, "-:3 C3:3 F2:3 G2:3 G2:3 C3:9", 0.115),
                 mix(*((0.115 * i, 0.25 * snare()) for i in (3, 6, 9, 12, 13, 14))))


def game_over():
    return reverb(layer(0.6 * play(flute, "E5:2 C5 A4:3 D5:2 B4 G#4:3 A4:7", 0.17),
                        0.25 * play(strings, "A3+C4+E4:6 E3+B3+D4:6 A3+C4+E4:7", 0.17),
                        0.5 * play(harp, "A2:2 E3:4 E2:2 B2:4 A2+E3", 0.17)), 0.35)


def card_normal():
    return reverb(mix((0, 0.5 * swish(0.1, 1500, 4500)), (0.08, 0.6 * play(marimba, "G5 B5 G5+D6", 0.1)),
                      (0.28, 0.3 * play(bell, "G6", 1))), 0.25)


def card_rare():
    return mix((0, 0.5 * swish(0.1, 1500, 4500)), (0.05, 0.4 * play(bell, "E5 G#5 B5 E6 G#6 B6", 0.05)),
               (0.35, _fanfare("B5 G#5 B5 E6:7", "B3+E4+G#4:3 E4+B4+G#5:7", 0.1, 3)))


def card_bad():
    droop = tone(glide(0.6, 311, 300, 245) * vibrato(0.6, 7, 0.02), (0.7, 0.5, 0.3, 0.15)) * curve(0.6, 1, 0.8, 0.3)
    return reverb(mix((0, 0.4 * swish(0.1, 1500, 4500)), (0.08, play(horn, "G4:2 - E4:2", 0.075)),
                      (0.53, fade(droop, 0.02, 0.15))), 0.2, 0.6)


def intro():
    return reverb(mix((0, 0.5 * play(harp, "C4 G4 C5 D5 E5 G5", 0.06)), (0.3, 0.2 * play(strings, "C4+G4+E5", 1.1)),
                      (0.36, 0.6 * play(music_box, "A5 G5 D6 C6+E6", 0.15)), (0.8, 0.12 * sparkle(0.6, 7, 5))), 0.35)


def evolution():
    climb = "C4 E4 G4 C5 D4 F#4 A4 D5 E4 G#4 B4 E5 F4 A4 C5 F5 G4 B4 D5 G5 B5 D6 G6 B6"
    return mix((0, reverb(layer(0.5 * play(harp, climb, 0.065), 0.3 * swish(1.6, 300, 1200, 7000)), 0.3)),
               (0, 0.18 * play(strings, "C4+G4 D4+A4 E4+B4 F4+C5 G4+D5:2", 0.26)),
               (1.56, _fanfare("C6:3 G5 A5 B5 C6 D6 E6:10", "C4+G4+E5:4 F4+A4:2 G4+B4:2 C4+G4+C5+G5:10", 0.11, 8)),
               (1.56, layer(0.2 * cymbal(), 0.7 * kick())))
