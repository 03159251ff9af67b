"""Building blocks of sound. A sound is an array of samples; times are seconds and pitches are hertz."""
import numpy as np

RATE = 44100
HIGHEST = 15000  # overtones above this add only harshness and aliasing


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def curve(seconds, *values):
    """Passes through the values at even intervals."""
    return np.interp(times(seconds), np.linspace(0, seconds, len(values)), values)


def glide(seconds, *pitches):
    return np.exp(curve(seconds, *np.log(pitches)))


def vibrato(seconds, speed, depth):
    """A factor for a pitch or a level."""
    return 1 + depth * np.sin(2 * np.pi * speed * times(seconds))


def tone(pitches, overtones=(1,)):
    """`pitches` has one value to a sample; `overtones` are the levels of the harmonics, numbers or arrays."""
    phase = 2 * np.pi * np.cumsum(pitches) / RATE
    count = max(1, int(HIGHEST / pitches.max()))
    return sum(level * np.sin(n * phase) for n, level in enumerate(overtones[:count], 1))


def fade(sound, attack=0.002, release=0.02):
    """Rounds off both ends, which would click."""
    t = np.arange(sound.shape[-1]) / RATE
    ramp = np.minimum(1, t / attack) * np.minimum(1, t[::-1] / release)
    return sound * np.sin(ramp * np.pi / 2) ** 2


def decay(sound, attack=0.002):
    """Dies away over its whole length."""
    return fade(sound * np.exp(np.linspace(0, -5, len(sound))), attack, len(sound) / RATE / 5)


def ring(pitch, seconds, modes):
    """Something struck: each mode is (multiple of the pitch, level, share of the time that it lasts)."""
    return mix(*((0, level * decay(np.sin(2 * np.pi * pitch * ratio * times(seconds * share))))
                 for ratio, level, share in modes if pitch * ratio < HIGHEST))


def noise(seconds, low, high, seed=0):
    """Noise between two pitches, about as loud as a tone."""
    count = round(seconds * RATE)
    pitches = np.fft.rfftfreq(count, 1 / RATE) + 1e-6
    spectrum = np.fft.rfft(np.random.RandomState(seed).standard_normal(count))
    sound = np.fft.irfft(spectrum / np.sqrt((1 + (low / pitches) ** 6) * (1 + (pitches / high) ** 6)), count)
    return 0.5 * sound / sound.std()


def wind(seconds, *pitches):
    """Noise whose pitch glides."""
    path = np.log2(glide(seconds, *pitches))
    bands = np.arange(path.min() - 0.5, path.max() + 0.6, 0.5)
    return sum(noise(seconds, 2 ** (band - 0.3), 2 ** (band + 0.3), seed) * np.exp(-4 * (path - band) ** 2)
               for seed, band in enumerate(bands))


def mix(*parts):
    """Adds up (start, sound) pairs."""
    placed = [(round(start * RATE), sound) for start, sound in parts]
    total = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        total[start:start + len(sound)] += sound
    return total


def layer(*sounds):
    return mix(*((0, sound) for sound in sounds))


def reverb(sound, wet, seconds=0.9, seed=0):
    """The sound in a room; longer by the room's echo."""
    room = mix((0.02, layer(decay(noise(seconds, 250, 2500, seed), 0.01),
                            0.6 * decay(noise(seconds / 2, 2500, 7000, seed + 100), 0.01))))
    count = len(sound) + len(room)
    size = 1 << count.bit_length()
    response = np.fft.rfft(room, size)
    response /= np.sqrt(np.mean(np.abs(response[size * 300 // RATE:size * 2500 // RATE]) ** 2))
    return layer(sound, wet * np.fft.irfft(np.fft.rfft(sound, size) * response)[:count])


def loudness(channels, seconds):
    """Decibels below full scale of the loudest stretch of that length, weighted as the ear weights pitches."""
    window = round(seconds * RATE)
    size = 1 << (channels.shape[1] + window).bit_length()
    squares = np.fft.rfftfreq(size, 1 / RATE) ** 2
    weights = squares / (squares + 100 ** 2) * (1 + 0.6 * squares / (squares + 1800 ** 2))
    energy = np.cumsum(np.mean(np.fft.irfft(np.fft.rfft(channels, size) * weights) ** 2, axis=0))
    return 10 * np.log10(max(energy[window], np.max(energy[window:] - energy[:-window])) / window)
