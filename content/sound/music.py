"""The four tracks. Steps are eighth notes."""
import numpy as np

from sound import instruments as band
from sound.score import accompany, melody, perform
from sound.waves import RATE, mix, reverb

E2, C3, G3, C4 = 40, 48, 55, 60


class Loop:
    """A stereo piece whose last notes and echoes ring on into its beginning."""

    def __init__(self, step, bar, chords):
        self._step, self._bar, self._chords = step, bar, chords
        self._steps = bar * len(chords.split())
        self._dry, self._roomy = [], []

    def tune(self, instrument, text, level, pan=0.0, first_bar=0, shift=0):
        notes = [(start + first_bar * self._bar, *rest) for start, *rest in melody(text, self._bar, shift)]
        self._roomy.append((self._perform(instrument, notes), level, pan))

    def harmony(self, instrument, pattern, lowest, level, pan=0.0, inverted=True):
        notes = accompany(self._chords, pattern, self._bar, lowest, inverted)
        self._roomy.append((self._perform(instrument, notes), level, pan))

    def bass(self, pattern, level):
        self._dry.append((self._perform(band.bass, accompany(self._chords, pattern, self._bar, E2)), level, 0))

    def drum(self, sound, pattern, level, pan=0.0):
        """The pattern repeats, one sign to a step: "X" loud, "x" soft, "." silent."""
        signs = (pattern.replace(" ", "") * self._steps)[:self._steps]
        hits = [(i * self._step, sound * (1 if sign == "X" else 0.5)) for i, sign in enumerate(signs) if sign != "."]
        self._dry.append((mix(*hits), level, pan))

    def finish(self, wet):
        count = round(self._steps * self._step * RATE)
        channels = []
        for side in (-1, 1):
            dry, roomy = (mix(*((0, sound * level * np.sqrt(1 + side * pan)) for sound, level, pan in parts))
                          for parts in (self._dry, self._roomy))
            whole = mix((0, dry), (0, reverb(roomy, wet, 1.6, seed=side + 1)))
            channels.append(np.pad(whole, (0, -len(whole) % count)).reshape(-1, count).sum(axis=0))
        return np.array(channels)

    def _perform(self, instrument, notes):
        beat = 2 if self._bar % 3 else 3
        return perform(instrument, notes, self._step,
                       lambda start: 1 if start % self._bar == 0 else 0.92 if start % beat == 0 else 0.82)


def night():
    """The map, the collection and the store: a music-box waltz."""
    loop = Loop(0.3125, 6, "F Am Bb F Gm Dm Bb C  Dm Am Bb F Gm C F C")
    first = """A5:3 G5 F5:2 | E5:2 A5:2 C6:2 | D6:3 C6 Bb5:2 | A5:4 F5 A5 |
               Bb5:3 A5 G5:2 | A5:2 F5:2 D5:2 | D5 F5 Bb5:2 A5:2 | G5:4 -:2"""
    second = """F5 A5 D6:3 E6 | C6:3 A5 E5:2 | F5 Bb5 D6:2 F6:2 | C6:4 A5:2 |
                Bb5:2 D6 C6 Bb5 G5 | E5:2 G5:2 A5 G5 | F5:6"""
    loop.tune(band.music_box, f"{first} | {second} | -:2 C5 E5 G5 Bb5", 1.0, 0.15)
    loop.tune(band.flute, second, 0.35, -0.2, first_bar=8, shift=-12)
    loop.harmony(band.harp, "0 2 3 4 3 2", C3, 0.5, -0.4, inverted=False)
    loop.harmony(band.strings, "0+1+2:6", G3, 0.11, 0.3)
    loop.bass("0:6", 0.45)
    loop.drum(band.shaker(), "..X.x.", 0.1, 0.5)
    return loop.finish(0.4)


def explore():
    """The walk: a skipping tune in six-eight."""
    verse_chords = "G C G D G C D G"
    loop = Loop(0.21, 6, f"{verse_chords}  Em Bm C G Am Em A D  {verse_chords}")
    verse = """D5:2 G5 G5 A5 B5 | C6:2 G5 E5:2 G5 | B5:2 G5 D5 G5 B5 | A5:3 F#5 E5 D5 |
               D5:2 G5 G5 A5 B5 | C6:2 E6 D6 C6 B5 | A5:2 D5 F#5 G5 A5 | G5:4 -:2"""
    bridge = """E5:2 G5 B5:3 | F#5:2 B5 D6:3 | E6 D6 C6 G5:2 C6 | B5:3 G5:3 |
                A5:2 C6 E5:2 A5 | G5:2 B5 E5:3 | C#5 E5 A5 G5 F#5 E5 | D5:3 F#5:2 A5"""
    descant = "B4:3 D5:3 | E5:3 C5:3 | D5:3 B4:3 | F#4:3 A4:3 | B4:3 D5:3 | E5:3 G5:3 | F#5:3 D5:3 | B4:4 -:2"
    loop.tune(band.flute, verse, 0.6, 0.1)
    loop.tune(band.marimba, bridge, 0.8, -0.15, first_bar=8)
    loop.tune(band.horn, bridge, 0.3, 0.2, first_bar=8, shift=-12)
    loop.tune(band.flute, verse, 0.55, 0.1, first_bar=16)
    loop.tune(band.bell, verse, 0.14, 0.5, first_bar=16, shift=12)
    loop.tune(band.horn, descant, 0.25, -0.3, first_bar=16, shift=-12)
    loop.harmony(band.pluck, "0 - 1+2 0 - 1+2", G3, 0.42, -0.45)
    loop.harmony(band.strings, "0+1+2:6", G3, 0.08, 0.4)
    loop.bass("0:2 - 2:2 -", 0.6)
    loop.drum(band.kick(), "X..x..", 0.45)
    loop.drum(band.woodblock(), "...X.. ...X.x", 0.2, -0.3)
    loop.drum(band.shaker(), "X.xX.x", 0.2, 0.5)
    return loop.finish(0.3)


def normal():
    """Egg breaking and battle: bouncy, to tap along with."""
    loop = Loop(0.225, 8, "C Am F G C Am G C  F G Em Am F C Dm G")
    verse = """E5 G5 - G5 E5 D5 C5:2 | E5 A5 - A5 G5 E5 C5:2 | F5 A5 C6:2 A5 G5 F5 A5 | G5:3 F5 D5:2 -:2 |
               E5 G5 - G5 E5 G5 C6:2 | C6 A5 - E5 A5 B5 C6:2 | D6 B5 G5 A5 B5 G5 F5 D5 | C5:2 E5 D5 C5:2 -:2"""
    chorus = """A5:3 G5 F5:2 A5:2 | B5:3 A5 G5:2 D5:2 | G5 E5 G5 A5 B5:2 G5:2 | C6:3 B5 A5:2 -:2 |
                A5 C6 A5 G5 F5:2 A5:2 | G5 C6 G5 F5 E5:2 G5:2 | F5 E5 D5 E5 F5:2 A5:2 | G5:2 B4 D5 G5 F5 D5:2"""
    loop.tune(band.marimba, verse, 1.0, 0.1)
    loop.tune(band.pluck, verse, 0.4, -0.2, shift=-12)
    loop.tune(band.flute, chorus, 0.52, 0.1, first_bar=8)
    loop.tune(band.marimba, chorus, 0.4, -0.3, first_bar=8, shift=-12)
    loop.tune(band.bell, "-:5 G6 A6 B6 | -:8 | -:8 | -:8 | -:5 E6 G6 C7", 0.22, 0.5, first_bar=3)
    loop.harmony(band.pluck, "- 0+1+2 - 0+1+2 - 0+1+2 - 0+1+2", G3, 0.3, -0.45)
    loop.harmony(band.strings, "0+1+2:8", C4, 0.08, 0.45)
    loop.bass("0:1.5 -:0.5 2 - 0 0 2 -", 0.62)
    loop.drum(band.kick(), "X...X... X...Xx..", 0.55)
    loop.drum(band.snare(), "..X...X. " * 7 + "..X.xxXX", 0.3, 0.1)
    loop.drum(band.shaker(), "xX", 0.2, 0.5)
    return loop.finish(0.25)


def rare():
    """The rare egg: a heroic chase in a minor key."""
    loop = Loop(0.19, 8, "Dm Dm Bb C Dm Dm Gm A  Bb C F Dm Gm Bb A A  Dm Bb Gm A")
    call = """D5:3 A4 D5 E5 F5:2 | A5:3 G5 F5 E5 D5:2 | F5:3 D5 Bb4:2 D5 F5 | E5:3 G5 E5:2 C5:2 |
              D5:3 A4 D5 E5 F5:2 | A5:3 F5 A5:2 D6:2 | Bb5:3 A5 G5 F5 D5 G5 | E5:4 C#5:2 A4:2"""
    answer = """F5:3 Bb5:3 F5:2 | G5:3 C6:3 G5:2 | A5:3 C6:3 A5 G5 | F5:4 D5:2 F5:2 |
                G5:3 Bb5:3 G5:2 | F5:3 Bb5:3 D6:2 | C#6:4 A5:2 E5:2 | A5:6 -:2"""
    run = "D6 A5 F5 A5 D6 E6 F6 E6 | D6 Bb5 F5 Bb5 D6 F6 D6 Bb5 | D6 Bb5 G5 Bb5 D6 G6 F6 D6 | E6 C#6 A5 E5 A5 G5 F5 E5"
    loop.tune(band.horn, f"{call} | {answer}", 0.55, 0.1)
    loop.tune(band.horn, answer, 0.28, -0.3, first_bar=8, shift=-12)
    loop.tune(band.bell, answer, 0.16, 0.5, first_bar=8, shift=12)
    loop.tune(band.marimba, run, 0.85, 0.1, first_bar=16)
    loop.harmony(band.pluck, "0 2 3 0 2 3 1 2", G3, 0.5, -0.45)
    loop.harmony(band.strings, "0+1+2:8", G3, 0.14, 0.4)
    loop.bass("0 0 3 0 0 3 0 2", 0.5)
    loop.drum(band.kick(), "X..xX...", 0.6)
    loop.drum(band.snare(), "..X...X. " * 3 + "..X.xxXX", 0.36, 0.1)
    loop.drum(band.shaker(), "Xx", 0.22, 0.5)
    loop.drum(band.cymbal(), "X" + "." * 63, 0.14, -0.4)
    return loop.finish(0.25)
