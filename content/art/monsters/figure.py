"""A figure under construction.

Figures are drawn back to front around x = 0, with the ground at y = 0 and up negative. They are fitted to the picture
afterwards, so the outline is equally thick on all of them.
"""
import colorsys
import math
from contextlib import contextmanager
from dataclasses import dataclass

from .shapes import bounds, oval, path

INK = "#3b1f3f"
WHITE = "#fffdf8"
CREAM = "#fff3d6"
GOLD = "#ffcf45"
PINK = "#ff9db4"
RED = "#ee4d55"
GREEN = "#6cc84f"
WOOD = "#a9714b"


def _channels(colour):
    return [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]


def _colour(channels):
    return "#%02x%02x%02x" % tuple(round(c * 255) for c in channels)


def mix(a, b, share):
    return _colour(p + (q - p) * share for p, q in zip(_channels(a), _channels(b)))


def light(colour, share=.45):
    return mix(colour, "#fffef0", share)


def dark(colour, share=.25):
    """Darker, richer and a little nearer to violet, as a painted shadow is."""
    hue, saturation, value = colorsys.rgb_to_hsv(*_channels(colour))
    if saturation < .08:
        hue = .7
    hue += math.copysign(share * .12, (.75 - hue + .5) % 1 - .5) if not .2 < hue < .3 else share * .2
    return _colour(colorsys.hsv_to_rgb(hue % 1, min(1, saturation + share * .5), value * (1 - share * .75)))


@dataclass
class Stroke:
    kind: str  # "part" (shaded and outlined), "flat", "line" or "glow"
    points: list
    colour: str
    width: float = 0
    opacity: float = 1
    marks: tuple = ()
    gloss: bool = False
    fade: str = None
    seam: float = 1


class Figure:
    def __init__(self):
        self.strokes = []
        self.eye_level = 0
        self._matrix = (1, 0, 0, 1, 0, 0)

    @contextmanager
    def at(self, x=0, y=0, scale=1, turn=0, flip=1):
        """Draws in a frame that is moved, scaled, turned and (flip -1) mirrored."""
        saved = a, b, c, d, e, f = self._matrix
        cos, sin = math.cos(math.radians(turn)) * scale, math.sin(math.radians(turn)) * scale
        p, q, r, s = cos * flip, sin, -sin * flip, cos
        self._matrix = (a * p + c * q, b * p + d * q, a * r + c * s, b * r + d * s, a * x + c * y + e, b * x + d * y + f)
        yield
        self._matrix = saved

    def both(self, x=0, y=0, scale=1, turn=0):
        """Runs a loop's body for the right side and, mirrored, for the left."""
        for side in (1, -1):
            with self.at(x * side, y, scale, turn, side):
                yield side

    def locate(self, shape):
        a, b, c, d, e, f = self._matrix
        return [(a * x + c * y + e, b * x + d * y + f) for x, y in path(shape)]

    def part(self, shape, colour, marks=(), gloss=False, fade=None, seam=1):
        """A shaded, outlined piece. `marks` are (shape, colour) patches clipped to it; `fade` is its colour at the
        top; only the last `seam` share of the outline is inked, which lets a limb grow out of a body."""
        marks = tuple((self.locate(patch), tint) for patch, tint in marks)
        self.strokes.append(Stroke("part", self.locate(shape), colour, marks=marks, gloss=gloss, fade=fade, seam=seam))

    def flat(self, shape, colour, opacity=1, marks=(), width=0):
        marks = tuple((self.locate(patch), tint) for patch, tint in marks)
        self.strokes.append(Stroke("flat", self.locate(shape), colour, width, opacity, marks))

    def line(self, shape, colour=INK, width=4.5, opacity=1):
        self.strokes.append(Stroke("line", self.locate(shape), colour, width, opacity))

    def glow(self, x, y, radius, colour):
        self.strokes.append(Stroke("glow", self.locate(oval(x, y, radius)), colour))

    def extent(self):
        return bounds([point for stroke in self.strokes if stroke.kind == "part" for point in stroke.points])
