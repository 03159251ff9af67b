"""The cabinet's cells and badges, and the store's buttons."""
from art.kit import buttons, icons, panels
from art.kit.ink import (BLUE, CREAM, GREEN, INK, PINK, PURPLE, SKY, WHITE, WOOD, box, clip, fill, group, line, linear,
                         mix, poly, radial, shade, shadow, shape, svg, text, tint)

CAPTIONS = {
    "buy": (GREEN, "Buy", "구매", "購入"),
    "equip": (BLUE, "Equip", "장착", "装備"),
    "equipped": (None, "Equipped", "장착 중", "装備中"),
}


def cell():
    """Nearly square, because a square shade is laid over what the player cannot buy yet."""
    d = box(2, 2, 146, 146, 7)
    return [
        fill(d, radial(WHITE, tint(SKY, 0.3), mix(SKY, PURPLE, 0.45), centre=(0.5, 0.4), radius=0.8)),
        clip(d, line(d, WHITE, 11, 0.5), shadow(75, 113, 42, 6, 0.14),
             fill(box(0, 121, 150, 30), linear(WHITE, mix(CREAM, PINK, 0.2)), outline=3)),
        panels.stud(16, 135, 3.5), panels.stud(134, 135, 3.5),
        line(d, INK, 4),
    ]


def event_sash():
    return [
        shape(poly([(2, 2), (40, 2), (86, 48), (86, 86)], 2), shade(PINK, 0.15), 3, 3, 0.3),
        group(text("EVENT", 0, 0, 17), at=(54, 33), rotate=45),
    ]


def action_button(color, caption):
    """Without a colour it is a flat tag, since there is nothing to press."""
    if color:
        return [buttons.button(172, 84, color), text(caption, 86, 35, 32)]
    return [
        fill(box(3, 12, 166, 60, 18), tint(GREEN, 0.72)),
        line(box(3, 12, 166, 60, 18), shade(GREEN), 3),
        icons.icon("done", 28, 42, 36),
        text(caption, 105, 42, 23 if caption.isascii() else 27, shade(GREEN, 0.55), outline=0),
    ]


def art():
    yield "ui001/equip_itembox.png", svg(150, 150, cell())
    yield "ui001/equip_icon_lock.png", svg(56, 66, icons.icon("lock", 28, 36, 60))
    yield "ui001/equip_event.png", svg(88, 88, event_sash())
    for side in ("left", "right"):
        yield f"ui001/equip_page_{side}.png", svg(76, 76, group(buttons.round_button(88, WOOD, side), scale=0.86, opacity=0.45))
    for state, (color, *captions) in CAPTIONS.items():
        for folder, caption in zip(("", "ko/", "ja/"), captions):
            yield f"{folder}localize001/equip_btn_{state}.png", svg(172, 84, action_button(color, caption))
