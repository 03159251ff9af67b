"""The band. A pitched instrument takes (pitch, seconds the note is held); struck ones ring as long as they like."""
import numpy as np

from sound.waves import curve, decay, fade, glide, layer, mix, noise, ring, times, tone


def marimba(pitch, _seconds):
    return ring(pitch, 0.7, [(1, 1, 1), (2, 0.1, 0.5), (4, 0.35, 0.25), (9.8, 0.08, 0.06)])


def music_box(pitch, _seconds):
    return ring(pitch, 1.9, [(1, 0.8, 1), (1.002, 0.2, 0.9), (2, 0.2, 0.5), (3, 0.07, 0.3), (6.27, 0.06, 0.1)])


def bell(pitch, _seconds):
    return ring(pitch, 0.9, [(1, 1, 1), (2, 0.2, 0.6), (2.76, 0.18, 0.35), (5.4, 0.08, 0.15)])


def harp(pitch, _seconds):
    return ring(pitch, 1.5, [(n, 0.8 / n ** 1.7, n ** -0.8) for n in range(1, 9)])


def pluck(pitch, seconds):
    return ring(pitch, 0.3 + seconds, [(n, abs(np.sin(n * 0.7)) / n ** 1.2, n ** -0.6) for n in range(1, 12)])


def bass(pitch, seconds):
    """Rich in low overtones, so that a small speaker still carries it."""
    string = ring(pitch, 2.0, [(1, 0.9, 1), (2, 0.55, 0.6), (3, 0.3, 0.35), (4, 0.15, 0.2), (5, 0.08, 0.12)])
    return fade(string[:len(times(seconds + 0.03))], 0.005, 0.06)


def flute(pitch, seconds):
    seconds += 0.04
    breath = 0.02 * noise(seconds, 1500, 5000) * curve(seconds, 1, 0.4, 0.3)
    body = tone(_sung(pitch, seconds), (0.8, 0.22, 0.12, 0.03, 0.015)) * curve(seconds, 1, 0.9, 0.75)
    return fade(body + breath, 0.03, 0.08)


def horn(pitch, seconds):
    seconds += 0.03
    t = times(seconds)
    brightness = (1 - np.exp(-t / 0.025)) * (0.62 + 0.2 * np.exp(-t / 0.15))
    overtones = [0.7 * brightness ** (n - 1) / n ** 0.6 for n in range(1, 11)]
    return fade(tone(_sung(pitch, seconds), overtones) * curve(seconds, 1, 0.85, 0.75), 0.015, 0.06)


def strings(pitch, seconds):
    seconds += 0.25
    overtones = [1 / n ** 1.6 for n in range(1, 8)]
    voices = (level * tone(glide(seconds, pitch * detune), overtones)
              for detune, level in ((0.996, 0.2), (1, 0.5), (1.0045, 0.2)))
    return fade(sum(voices), 0.2, 0.35)


def _sung(pitch, seconds):
    """A held note starts straight and then begins to waver."""
    t = times(seconds)
    return pitch * (1 + 0.005 * np.clip((t - 0.15) / 0.25, 0, 1) * np.sin(2 * np.pi * 5.4 * t))


def thump(seconds, *pitches):
    return decay(tone(glide(seconds, *pitches), (1, 0.35, 0.15)))


def burst(seconds, low, high, seed=0):
    return decay(noise(seconds, low, high, seed), 0.001)


def kick():
    return layer(thump(0.22, 160, 65, 52, 48), 0.15 * burst(0.015, 800, 3000))


def snare():
    return layer(0.6 * thump(0.1, 240, 180), burst(0.17, 1000, 6500))


def shaker():
    return decay(noise(0.08, 5000, 10000), 0.012)


def woodblock():
    return ring(900, 0.08, [(1, 1, 1), (1.6, 0.5, 0.6), (2.9, 0.2, 0.4)])


def cymbal():
    return burst(1.3, 4000, 10000)


def sparkle(seconds, count, seed=0):
    """Tiny bells that thin out."""
    pitches = np.random.RandomState(seed).choice([2093, 2349, 2637, 3136, 3520, 4186], count)
    return mix(*((seconds * i / count, (1 - 0.7 * i / count) * ring(pitch, 0.3, [(1, 1, 1), (2.76, 0.15, 0.4)]))
                 for i, pitch in enumerate(pitches)))
