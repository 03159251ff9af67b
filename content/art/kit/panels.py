"""Panels, ribbons and gauges. Each function draws into the rectangle (0, 0, w, h).

Ornament stays in the corners and ends, so that the sheet's copies can be nine-sliced.
"""
from art.kit.ink import (BLUE, CREAM, DARK_WOOD, GOLD, GREEN, INK, PARCHMENT, PURPLE, RED, TAN, WHITE, WOOD,
                         YELLOW, box, clip, ellipse, fill, group, line, linear, mirrored, mix, poly, shade, shape, svg,
                         tint)


def stud(x, y, r=5, color=GOLD):
    return shape(ellipse(x, y, r), color, outline=2.5, depth=r * 0.4, shine=0.9)


def panel(w, h, paper=PARCHMENT, frame=WOOD):
    """Parchment in a wooden frame with brass corners. The paper begins 24 in from each edge."""
    bottom = h - 10
    page = box(22, 22, w - 44, bottom - 42, 16)
    bracket = [
        shape("M3,44 V28 Q3,3 28,3 H44 Q51,13 44,24 H37 Q24,24 24,37 V44 Q13,51 3,44Z", GOLD, 3.5, 4),
        stud(18, 18, 4.5, RED)
    ]
    return [
        fill(box(5, 14, w - 10, h - 14, 30), INK, 0.3),
        shape(box(4, 4, w - 8, bottom - 6, 28), frame, 5, 5, 0),
        line(box(9.5, 9.5, w - 19, bottom - 18, 22), tint(frame, 0.35), 2.5),
        line(box(16, 16, w - 32, bottom - 31, 18), shade(frame), 1.5, 0.7),
        fill(page, linear(tint(paper, 0.55), paper)),
        clip(page, line(page, TAN, 26, 0.22), line(page, TAN, 13, 0.45)),
        line(page, INK, 3.5),
        mirrored(bracket, group(bracket, at=(0, bottom + 2), scale=(1, -1)), x=w / 2)
    ]


def well(w, h, color=mix(TAN, PARCHMENT, 0.35)):
    """A hollow in the parchment, for a list, a picture or a figure."""
    d = box(2, 2, w - 4, h - 7, 16)
    return [
        fill(box(2, 6, w - 4, h - 7, 16), WHITE, 0.6),
        fill(d, shade(color, 0.16)),
        clip(d, fill(box(2, 9, w - 4, h, 16), color)),
        line(d, mix(color, DARK_WOOD, 0.55), 2.5)
    ]


def card(w, h, color=CREAM):
    """A raised row or cell."""
    d = box(3, 3, w - 6, h - 10, 18)
    return [
        fill(box(3, 8, w - 6, h - 9, 19), INK, 0.25),
        fill(d, mix(shade(color), color, 0.25)),
        clip(d, fill(box(3, 3, w - 6, h - 17, 18), linear(tint(color, 0.6), color))),
        line(box(8, 8, w - 16, h - 26, 13), WHITE, 2, 0.6),
        line(d, INK, 4)
    ]


def pill(w, h, radius=22):
    """A dark translucent backing for white text over scenery."""
    return [fill(box(1, 1, w - 2, h - 2, radius), INK, 0.72), line(box(2, 2, w - 4, h - 4, radius - 1), CREAM, 2, 0.4)]


def ribbon(w, h, color=RED):
    """A title banner with folded tails; the band's middle is at 0.42 of the height."""
    band = h * 0.78
    tail = [
        shape(poly([(3, h * .24), (70, h * .24), (70, h - 3), (3, h - 3), (19, h * .61)], 4), shade(color), 4, 5, 0),
        fill(poly([(42, band), (70, band), (70, h - 3)]), shade(color, 0.6), outline=4)
    ]
    return [
        mirrored(tail, x=w / 2),
        shape(box(40, 3, w - 80, band, 10), color, 4, 6, 0),
        fill(box(47, 9, w - 94, band * 0.36, 6), WHITE, 0.18),
        line(f"M52,12 H{w - 52} M52,{band - 8:g} H{w - 52}", YELLOW, 2.5, 0.9)
    ]


def plank(w, h, color=WOOD):
    """A nailed wooden sign."""
    d = poly([(5, 3), (w - 6, 3), (w - 3, h * .34), (w - 12, h * .42), (w - 3, h * .5), (w - 5, h - 8), (6, h - 8),
              (3, h * .66), (13, h * .57), (3, h * .49)], 7)
    grain = [
        line(f"M{a},{h * y:g} H{w - b}", shade(color), 2, 0.55)
        for a, y, b in ((34, .28, 12), (12, .5, 36), (36, .7, 30))
    ]
    return [
        group(fill(d, INK, 0.28), at=(0, 7)),
        shape(d, color, 4, 6, 0, [grain, line(f"M12,9 H{w - 14}", tint(color), 3)]),
        mirrored(stud(22, 20, 4), stud(22, h - 26, 4), x=w / 2)
    ]


def bubble(w, h, tail=None):
    """A speech bubble; `tail` is the x of a tail that takes the lowest 24 of the height."""
    bottom = h - (26 if tail else 6)
    body = box(3, 3, w - 6, bottom - 3, 28)
    d = body + (f" M{tail + 18},{bottom - 6} Q{tail + 12},{h - 12} {tail - 12},{h - 4} "
                f"Q{tail - 5},{h - 16} {tail - 16},{bottom - 6}Z" if tail else "")
    return [line(d, INK, 6), fill(d, "#ecdcc8"), clip(body, fill(box(3, 3, w - 6, bottom - 10, 28), "#fffdf6"))]


def field(w, h):
    """A text entry box."""
    d = box(3, 3, w - 6, h - 6, 14)
    return [fill(d, "#e2d5cf"), clip(d, fill(box(3, 10, w - 6, h, 14), WHITE)), line(d, INK, 4)]


def wooden_bar(w, h):
    """A beam with a brass lip, for the top or bottom edge of a screen."""
    return [
        fill(box(0, 0, w, h), INK, 0.25),
        fill(box(0, 0, w, h - 6), linear(WOOD, shade(WOOD, 0.3))),
        [line(f"M0,{h * y:g} H{w}", DARK_WOOD, 2, 0.35) for y in (0.26, 0.52)],
        fill(box(-8, h - 18, w + 16, 11), linear(YELLOW, shade(GOLD)), outline=3.5)
    ]


def gauge_frame(w, h):
    """A trough; its fill sits 6 in from each edge."""
    return [
        shape(box(2, 2, w - 4, h - 4,
                  min(w, h) / 2), TAN, 3.5, 2, 0),
        fill(box(6, 6, w - 12, h - 12,
                 min(w, h) / 2), linear("#2c1630", "#5a3a5c"))
    ]


def gauge_fill(w, h, color=GREEN):
    r = min(w, h) / 2
    shine = box(r * .7, h * .14, w - r * 1.4, h * .24, r) if w >= h else box(w * .16, r * .7, w * .22, h - r * 1.4, r)
    return [
        fill(box(0, 0, w, h, r), linear(tint(color, 0.25), color, shade(color), to=(0, 1) if w >= h else (1, 0))),
        fill(shine, WHITE, 0.5)
    ]


def art():
    pieces = [("panel", panel, 192, 192), ("well", well, 96, 96), ("well_dark", well, 96, 96, "#6b4560"),
              ("card", card, 96, 96), ("card_gold", card, 96, 96, YELLOW), ("card_grey", card, 96, 96, "#d5cbd2"),
              ("pill", pill, 96, 48), ("plank", plank, 320, 84), ("bubble", bubble, 128, 96),
              ("bubble_tail", bubble, 160, 120, 56), ("field", field, 96, 60), ("bar", wooden_bar, 128, 96),
              ("gauge_frame", gauge_frame, 200, 36)]
    pieces += [(f"ribbon_{name}", ribbon, 400, 92, color)
               for name, color in (("red", RED), ("blue", BLUE), ("green", GREEN), ("purple", PURPLE))]
    pieces += [(f"gauge_{name}", gauge_fill, 188, 24, color)
               for name, color in (("green", GREEN), ("red", RED), ("blue", BLUE))]
    for name, draw, w, h, *options in pieces:
        yield f"kit/kit_{name}.png", svg(w, h, draw(w, h, *options))
