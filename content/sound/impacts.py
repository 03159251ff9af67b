"""Weapons, spells and other things that knock, swish and rumble."""
from sound.instruments import bell, burst, sparkle, thump, woodblock
from sound.score import play
from sound.waves import curve, decay, fade, glide, layer, mix, noise, reverb, ring, tone, vibrato, wind


def swish(seconds, *pitches):
    return fade(wind(seconds, *pitches) * curve(seconds, 0, 1, 0.6, 0))


def clang(pitch, seconds):
    return ring(pitch, seconds, [(1, 0.6, 1), (1.47, 0.5, 0.8), (2.09, 0.4, 0.6), (2.56, 0.3, 0.5), (3.4, 0.2, 0.3)])


def _blast(seconds):
    return layer(thump(seconds * 0.7, 190, 70, 50, 40), decay(wind(seconds, 1800, 400, 200, 120)),
                 0.5 * burst(0.12, 1000, 6000))


def bow(pitch=1.0):
    twang = decay(tone(glide(0.24, 420 * pitch, 330 * pitch, 320 * pitch) * vibrato(0.24, 38, 0.03),
                       [1 / n for n in range(1, 9)]))
    return mix((0, 0.7 * twang), (0, 0.4 * swish(0.09, 4000 * pitch, 1800 * pitch)),
               (0.06, layer(thump(0.09, 380 * pitch, 170 * pitch), 0.5 * burst(0.03, 900, 4000))))


def sword(pitch=1.0):
    return mix((0, 0.8 * swish(0.1, 1500 * pitch, 5000 * pitch)), (0.04, 0.55 * clang(1750 * pitch, 0.3)),
               (0.04, 0.7 * thump(0.1, 320 * pitch, 140 * pitch)))


def mace(pitch=1.0):
    knock = ring(430 * pitch, 0.16, [(1, 0.8, 1), (1.7, 0.5, 0.6), (2.8, 0.3, 0.4)])
    return layer(thump(0.24, 260 * pitch, 110 * pitch, 80 * pitch), knock, 0.5 * burst(0.06, 500, 3500 * pitch))


def critical():
    return reverb(mix((0, _blast(0.5)), (0, 0.6 * clang(1100, 0.55)), (0.05, 0.25 * sparkle(0.2, 4))), 0.2, 0.5)


def dagger():
    throws = [(0.07 * i, layer(swish(0.1, 2500, 6000), mix((0.06, 0.45 * clang(2100 + 260 * i, 0.22)))))
              for i in range(3)]
    return mix(*throws, (0.21, thump(0.18, 300, 110)))


def crack():
    splinters = [(start, layer(burst(0.035, 1200, 6000, seed), 0.5 * thump(0.04, 900 - 60 * seed, 500)))
                 for seed, start in enumerate((0, 0.05, 0.08, 0.15, 0.18, 0.2))]
    return reverb(mix(*splinters, (0.2, 0.7 * thump(0.25, 240, 90)), (0.22, 0.4 * sparkle(0.5, 9))), 0.25)


def footsteps():
    def step(pitch, seed):
        return layer(thump(0.1, pitch, pitch / 2), 0.45 * decay(noise(0.13, 700, 3500, seed), 0.012))
    return mix((0, step(230, 1)), (0.2, 0.85 * step(195, 2)))


def heartbeat():
    """Quickens over the 2.4 s for which the egg quakes."""
    def beat(pitch):
        return layer(decay(tone(glide(0.2, pitch, pitch * 0.6), (1, 0.7, 0.4, 0.2)), 0.008), 0.2 * burst(0.06, 150, 600))
    pair = mix((0, beat(105)), (0.16, 0.75 * beat(125)))
    return mix(*((start, pair * (0.7 + start / 8)) for start in (0, 0.6, 1.13, 1.6, 2.02)))


def warning():
    wail = fade(tone(glide(0.56, 440, 660, 700, 700, 520), (1, 0.3, 0.4, 0.1, 0.15)), 0.03, 0.1)
    return reverb(mix(*((0.66 * i, layer(0.6 * wail, thump(0.35, 150, 70))) for i in range(4))), 0.25, 0.6)


def enemy_attack():
    return mix((0, swish(0.07, 2500, 700)), (0.03, layer(thump(0.26, 210, 85, 60), 0.9 * burst(0.16, 250, 2200))))


def team_casting():
    rise = tone(glide(1.3, 260, 1050) * vibrato(1.3, 11, 0.025), (1, 0.3, 0.15)) * curve(1.3, 0.3, 0.6, 1)
    return reverb(layer(0.35 * fade(rise, 0.03, 0.2), 0.4 * swish(1.35, 500, 1500, 6000),
                        0.4 * play(bell, "C5 G5 C6 D6 E6 G6 A6 C7 D7 E7", 0.11)), 0.3, 0.6)


def team_damage():
    return reverb(mix((0, _blast(0.6)), (0.12, 0.7 * _blast(0.9)), (0, 0.25 * play(bell, "C6+G6+C7", 1)),
                      (0.15, 0.25 * sparkle(0.5, 9, 2))), 0.25)


def enemy_casting():
    drone = sum(tone(glide(1.4, pitch, pitch * 1.2, pitch * 2), [1 / n for n in range(1, 9)]) for pitch in (110, 156))
    swell = fade(drone * vibrato(1.4, 13, 0.5) * curve(1.4, 0.4, 0.7, 1), 0.04, 0.15)
    return reverb(layer(0.4 * swell, 0.5 * swish(1.4, 2500, 400, 1200), 0.3 * play(bell, "Eb5 A4 Eb5 A5", 0.25)), 0.3)


def enemy_damage():
    zap = decay(tone(glide(0.45, 900, 160, 70) * vibrato(0.45, 55, 0.2), [1 / n for n in range(1, 9)]))
    return reverb(mix((0, 0.7 * zap), (0.02, _blast(1.1))), 0.25)


def equip():
    return mix((0, 0.5 * swish(0.12, 1200, 3500)), (0.08, 0.7 * woodblock()), (0.08, 0.4 * clang(900, 0.12)),
               (0.17, 0.6 * clang(1500, 0.4)))


def shuffle():
    return mix(*((0.028 * i, (0.6 + 0.08 * i) * layer(decay(noise(0.05, 1300 + 150 * i, 5500, i), 0.004),
                                                     0.25 * thump(0.025, 520, 320))) for i in range(6)))


def text_tick():
    return decay(tone(glide(0.045, 760, 700), (1, 0.15, 0.2)), 0.003)
