"""The monsters' calls: a small throat that sings vowels."""

from sound.instruments import burst, thump
from sound.waves import fade, glide, layer, mix, reverb, tone, vibrato

# The two resonances that make each vowel, set high as in a small creature.
VOWELS = {"a": (1000, 1600), "e": (650, 2400), "i": (420, 3000), "o": (600, 1050), "u": (400, 900), "m": (280, 500)}


def _sing(vowels, seconds, *pitches, trill=0.0):
    pitch = glide(seconds, *pitches) * vibrato(seconds, 9, 0.015)
    resonances = [glide(seconds, *path) for path in zip(*(VOWELS[vowel] for vowel in vowels))]
    overtones = [0.3 / n ** 2 + sum(1 / (1 + ((n * pitch - centre) / 220) ** 2) for centre in resonances) / n ** 0.7
                 for n in range(1, 15)]
    return fade(tone(pitch, overtones) * vibrato(seconds, 27, trill), 0.015, seconds / 3)


def _call(*syllables):
    return reverb(mix(*syllables), 0.12, 0.4)


def chirp():
    return _call((0, _sing("iu", 0.11, 750, 1050)), (0.14, _sing("uii", 0.24, 800, 1300, 1150)))


def mew():
    return _call((0, _sing("miaau", 0.48, 480, 720, 760, 620, 470)))


def purr():
    return _call((0, _sing("uuoe", 0.45, 300, 280, 360, 520, trill=0.7)))


def giggle():
    return _call(*((0.12 * i, _sing("ea", 0.1, pitch * 1.12, pitch)) for i, pitch in enumerate((660, 600, 540, 620))))


def munch():
    bites = [(0.13 * i, layer(0.8 * burst(0.07, 900, 4000, i), 0.6 * thump(0.07, 330, 170))) for i in range(2)]
    return _call(*bites, (0.25, 0.5 * _sing("iamm", 0.22, 460, 560, 420)))
