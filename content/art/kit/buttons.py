"""Chunky buttons, drawn into the rectangle (0, 0, w, h)."""
from art.kit.icons import icon
from art.kit.ink import (BLUE, GOLD, GREEN, GREY, INK, PURPLE, RED, WHITE, WOOD, box, clip, fill, gloss, line, linear,
                         shade, svg, tint)

COLORS = {"green": GREEN, "gold": GOLD, "red": RED, "blue": BLUE, "purple": PURPLE, "wood": WOOD, "grey": GREY}
LIP = 10
PRESSED_DIP = 6


def button(w, h, color=GREEN, pressed=False, radius=22):
    """A face on a darker lip. The face's middle is 6 above the rectangle's, until it is pressed."""
    top = 3 + (PRESSED_DIP if pressed else 0)
    height = h - 9 - LIP
    color = shade(color, 0.08) if pressed else color
    body, face = box(3, top, w - 6, h - 6 - top, radius), box(3, top, w - 6, height, radius)
    return [
        fill(box(3, 10, w - 6, h - 10, radius + 2), INK, 0.28),
        fill(body, shade(color, 0.38)),
        fill(face, linear(tint(color, 0.16), color, shade(color, 0.1))),
        clip(face, fill(box(9, top + 6, w - 18, height * 0.42, radius - 6), WHITE, 0.2),
             line(face, tint(color, 0.5), 8, 0.55)),
        gloss(11 + radius * .4, top + 7 + radius * .26, 6.5, 3.4, -38),
        line(body, INK, 4.5)
    ]


def round_button(size, color=BLUE, symbol=None, pressed=False):
    """A round button, with an icon from `icons` on it when `symbol` names one."""
    middle = size / 2 - 6 + (PRESSED_DIP if pressed else 0)
    return [button(size, size, color, pressed, size / 2 - 6), symbol and icon(symbol, size / 2, middle, size * 0.6)]


def art():
    for name, color in COLORS.items():
        yield f"kit/kit_btn_{name}.png", svg(160, 88, button(160, 88, color))
        yield f"kit/kit_btn_{name}_down.png", svg(160, 88, button(160, 88, color, pressed=True))
        yield f"kit/kit_round_{name}.png", svg(96, 96, round_button(96, color))
    for name, color, symbol in (("back", BLUE, "back"), ("close", RED, "cross"), ("left", GOLD, "left"),
                                ("right", GOLD, "right"), ("menu", WOOD, "menu"), ("gear", WOOD, "gear")):
        yield f"kit/kit_btn_{name}.png", svg(88, 88, round_button(88, color, symbol))
        yield f"kit/kit_btn_{name}_down.png", svg(88, 88, round_button(88, color, symbol, pressed=True))
