"""A small notation: "C5 E5:2 -:1 | C4+E4+G4:4" is a note of one step, one of two, a rest, a bar line and a chord."""
import re

from sound.waves import mix

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}


def hertz(key):
    return 440 * 2 ** ((key - 69) / 12)


def _semitone(name):
    return SEMITONES[name[0]] + ACCIDENTALS[name[1:]]


def _read(text, bar=None):
    """Yields (start, length, name) in steps."""
    start = 0
    for measure in text.split("|"):
        first = start
        for word in measure.split():
            names, _, length = word.partition(":")
            length = float(length or 1)
            yield from ((start, length, name) for name in names.split("+") if name != "-")
            start += length
        if bar and start - first != bar:
            raise ValueError(f'the bar "{measure.strip()}" is not {bar} steps long')


def melody(text, bar=None, shift=0):
    """Returns notes as (start, length, key), raised by `shift` semitones."""
    return [(start, length, _semitone(name[:-1]) + 12 * (int(name[-1]) + 1) + shift)
            for start, length, name in _read(text, bar)]


def accompany(chords, pattern, bar, lowest, inverted=False):
    """Plays a one-bar pattern over chords, one to a bar. In it 0, 1, 2 are a chord's notes and 3, 4, 5 their octaves.

    They count up from the root, or when `inverted` from whichever lies nearest above the key `lowest`, which makes
    one chord move smoothly into the next.
    """
    notes = []
    for index, chord in enumerate(chords.split()):
        name, minor = re.fullmatch(r"([A-G][#b]?)(m?)", chord).groups()
        root = lowest + (_semitone(name) - lowest) % 12
        keys = [root, root + (3 if minor else 4), root + 7]
        if inverted:
            keys = sorted(lowest + (key - lowest) % 12 for key in keys)
        notes += [(index * bar + start, length, keys[int(degree) % 3] + 12 * (int(degree) // 3))
                  for start, length, degree in _read(pattern, bar)]
    return notes


def perform(instrument, notes, step, accent=lambda start: 1):
    sounds = {(length, key): instrument(hertz(key), length * step) for length, key in {note[1:] for note in notes}}
    return mix(*((start * step, accent(start) * sounds[length, key]) for start, length, key in notes))


def play(instrument, text, step):
    return perform(instrument, melody(text), step)
