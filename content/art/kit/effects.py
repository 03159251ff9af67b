"""Sprites for effects. Most are white, so that a layout can tint them."""
import random

from art.kit.ink import (BLUE, GOLD, GREEN, INK, PINK, PURPLE, RED, WHITE, YELLOW, box, ellipse, fill, glow, group,
                         heart, line, linear, polar, poly, puff, radial, rays, shape, sparkle, star, svg)


def confetti(size):
    rng = random.Random(3)
    forms = (box(-9, -5, 18, 10, 2), ellipse(0, 0, 6), star(0, 0, 11))
    colors = (RED, GOLD, GREEN, BLUE, PINK, PURPLE, YELLOW)
    return [
        group(fill(forms[i % 3], colors[i % 7], outline=2), rotate=rng.uniform(0, 180),
              at=polar(size / 2, size / 2, (size / 2 - 14) * ((i + 4) / 52)**0.5, i * 137.5)) for i in range(48)
    ]


def burst(x, y, radius):
    return poly([polar(x, y, radius * (0.5 if i % 2 else (1, 0.76, 0.9)[i // 2 % 3]), i * 15) for i in range(24)], 2)


def art():
    sprites = {
        "glow": (256, 256, glow(128, 128, 128, opacity=1)),
        "rays": (512, 512, rays(256, 256, 256, 14, opacity=0.95), glow(256, 256, 130)),
        "sparkle": (64, 64, glow(32, 32, 24), sparkle(32, 32, 31)),
        "sparkles": (256, 256, [[glow(x, y, r, YELLOW), sparkle(x, y, r)]
                                for x, y, r in ((52, 60, 28), (196, 42, 19), (222, 140, 27), (36, 176, 18),
                                                (150, 220, 23), (122, 22, 11), (84, 226, 10))]),
        "ring": (256, 256, fill(ellipse(128, 128, 127), radial((.6, WHITE, 0), (.9, WHITE, .6),
                                                               (1, WHITE, 0))), line(ellipse(128, 128, 114), WHITE, 7)),
        "puff": (128, 128, shape(puff(64, 64, 46, 42), WHITE, 0, 9, 0)),
        "burst": (256, 256, fill(burst(128, 128, 126), WHITE)),
        "pow": (256, 256, fill(burst(128, 128, 122), GOLD, outline=5), fill(burst(128, 128, 78), "#fffbe0")),
        "slash": (256, 96, fill("M4,86 Q128,-66 252,86 Q128,-6 4,86Z", WHITE)),
        "streak": (256, 24, fill(ellipse(128, 12, 128, 9), linear((0, WHITE, 0), (.8, WHITE), (1, WHITE), to=(1, 0)))),
        "star": (64, 64, fill(star(32, 34, 33), WHITE)),
        "heart": (64, 64, fill(heart(32, 33, 30), WHITE)),
        "bubble": (64, 64, fill(ellipse(32, 32, 29), radial(
            (.5, WHITE, .05), (1, WHITE, .6))), line(ellipse(32, 32, 29), WHITE,
                                                     2.5), line("M15,27 Q17,17 27,14", WHITE, 4)),
        "confetti": (384, 384, confetti(384)),
        "chip": (20, 12, fill(box(0, 0, 20, 12, 3), WHITE)),
        "dot": (32, 32, fill(ellipse(16, 16, 15), WHITE)),
        "shadow": (256, 64, fill(ellipse(128, 32, 128, 32), radial((.55, INK, .38), (1, INK, 0)))),
    }
    for name, (w, h, *parts) in sprites.items():
        yield f"kit/kit_fx_{name}.png", svg(w, h, parts)
