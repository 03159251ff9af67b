"""Brushwork for backgrounds: softer outlines than the characters', distance haze and night light."""
import math
import re
import zlib

from art.kit.ink import (INK, WHITE, box, clip, ellipse, fill, glow, group, line, linear, mix, poly, shade, shape,
                         smooth, sparkle, tint)

WIDTH, HEIGHT = 640, 960
FRAME = box(0, 0, WIDTH, HEIGHT)
_LIT = "<!--lit-->"


def edge(color):
    return mix(shade(color, .45), INK, .5)


def solid(d, color, depth=8, inside=(), outline=3):
    """A two-toned shape outlined in its own dark, so that scenery stays behind the characters."""
    return shape(d, color, outline, depth, .22, inside, edge(color))


def stem(d, color, width):
    return [
        line(d, edge(color), width + 6),
        line(d, shade(color), width),
        group(line(d, color, width * .62), at=(-width * .17, 0))
    ]


def put(prop, x, y, scale=1, flip=False, rotate=0):
    return group(prop, at=(x, y), scale=scale, flip=flip, rotate=rotate)


def lit(*parts):
    """Parts that shine by themselves: haze and night leave them alone. They cannot be nested."""
    return _LIT + group(parts) + _LIT


def _recolor(parts, key, change):
    # Recoloured gradients need names of their own, or they would stand in for the originals.
    prefix = f"k{zlib.crc32(key.encode()) % 46656:x}_"
    pieces = group(parts).split(_LIT)
    for i in range(0, len(pieces), 2):
        piece = re.sub(r'(?<=")#[0-9a-f]{6}(?=")', lambda match: change(match[0]), pieces[i])
        pieces[i] = piece.replace('id="k', 'id="' + prefix).replace("url(#k", "url(#" + prefix)
    return _LIT.join(pieces)


def haze(parts, color, amount):
    """The parts faded toward the colour of the air between them and the eye."""
    return _recolor(parts, f"{color}{amount}", lambda own: mix(own, color, amount))


def moonlit(parts):

    def darken(own):
        channels = (int(own[i:i + 2], 16) for i in (1, 3, 5))
        return "#" + "".join(f"{round(value * gain + lift):02x}"
                             for value, gain, lift in zip(channels, (.58, .6, .62), (0, 2, 62)))

    return _recolor(parts, "night", darken)


def ridge(y, swell, phase=0, waves=1.3):
    """Path data for rolling land whose skyline undulates about y."""
    top = [(x, y + swell * (math.sin(phase + x / WIDTH * waves * 6.28) + .35 * math.sin(phase * 2 + x / 61)))
           for x in range(-80, 761, 40)]
    return smooth(top, closed=False) + f" V{HEIGHT + 40} H-80Z"


def hill(y, swell, color, phase=0, waves=1.3, foot=None, fall=140):
    """A ridge with a sunlit crest, turning to the colour `foot` over `fall` points."""
    d = ridge(y, swell, phase, waves)
    return [
        group(fill(d, tint(color, .12)), at=(-3, -6)),
        fill(d, linear((0, color), (min(1, fall / (HEIGHT - y)), foot or shade(color, .14))))
    ]


def mountain(x, base, w, h, color, snow=None):
    top = base - h
    d = poly([(x - w, base), (x - w * .52, top + h * .52), (x - w * .4, top + h * .48), (x, top),
              (x + w * .3, top + h * .32), (x + w * .42, top + h * .34), (x + w, base)], 12)
    cap = poly([(x - w, top),
                (x + w, top)] + [(x + w * (.5 - i * .125), top + h * (.3 if i % 2 else .42)) for i in range(9)], 6)
    dark = poly([(x, top), (x - w * .06, top + h * .3), (x + w * .12, top + h * .5), (x + w * .02, top + h * .7),
                 (x + w * .2, base), (x + w, base), (x + w, top)])
    return [fill(d, linear(color, tint(color, .3))), clip(d, snow and fill(cap, snow), fill(dark, "#4a3fa0", .2))]


def cloud(color=WHITE, under="#d4e4fb"):
    d = "M-96,0 C-124,0 -120,-36 -88,-32 C-92,-66 -52,-74 -38,-56 C-30,-104 44,-102 46,-52 C66,-66 94,-52 88,-30 C122,-34 126,0 98,0Z"
    return [fill(d, under), clip(d, group(fill(d, color), at=(-7, -11)))]


def beams(x, color, opacity=.3, length=720, slant=260):
    """Shafts of light that slant down from the top edge."""
    paint = linear((0, color, opacity), (1, color, 0))
    return [
        fill(poly([(x + a, 0), (x + a + w, 0), (x + a * 1.7 + w * 2.4 + slant, length), (x + a * 1.7 + slant, length)]),
             paint) for a, w in ((0, 46), (78, 20), (130, 58))
    ]


def motes(rng, count, color, top=80, bottom=880, size=3):
    """Fireflies, embers, spores or snow."""
    spots = [(rng.uniform(0, WIDTH), rng.uniform(top, bottom), rng.uniform(.5, 1.2) * size) for _ in range(count)]
    return [[glow(x, y, r * 4.5, color, .55), fill(ellipse(x, y, r), tint(color, .5))] for x, y, r in spots]


def stars(rng, bottom=400):
    return [[
        fill(ellipse(rng.uniform(0, WIDTH), rng.uniform(0, bottom), rng.uniform(.8, 2)), WHITE, rng.uniform(.4, 1))
        for _ in range(90)
    ], [sparkle(rng.uniform(0, WIDTH), rng.uniform(0, bottom - 80), rng.uniform(5, 10), "#fff6c8") for _ in range(12)]]


def moon(x, y, r, color="#fff6cf"):
    craters = [
        fill(ellipse(x + a * r, y + b * r, c * r), shade(color, .1))
        for a, b, c in ((-.35, -.25, .2), (.3, .3, .25), (.35, -.4, .11), (-.3, .45, .1))
    ]
    return [glow(x, y, r * 3.2, color, .5), shape(ellipse(x, y, r), color, 0, r * .1, 0, craters)]


def sun(x, y, r, color="#fff7c2"):
    return [
        glow(x, y, r * 5, color, .8),
        fill(ellipse(x, y, r * 1.75), color, .18),
        fill(ellipse(x, y, r * 1.35), color, .3),
        fill(ellipse(x, y, r), tint(color, .5))
    ]


def birds(color):
    return [
        put(line("M-14,-4 Q-6,-10 0,0 Q6,-10 14,-4", color, 3), x, y, size, rotate=-10)
        for x, y, size in ((0, 0, 1), (38, -20, .75), (58, 12, .6))
    ]
