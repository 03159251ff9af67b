"""The status bar's fittings, the settings switches and the spinner's ring."""
from art.kit import icons, ink, panels


def portrait():
    """A brass medallion for the leader; a faint paw shows while there is none."""
    return ink.svg(112, 112, ink.shape(ink.ellipse(56, 56, 52), ink.GOLD, depth=5),
                   ink.fill(ink.ellipse(56, 56, 43), ink.linear(ink.SKY, "#eafbe0"), outline=3),
                   ink.group(icons.icon("paw", 56, 54, 50), opacity=0.3), ink.gloss(26, 20, 8, 3, -42))


def slot():
    return ink.svg(148, 40, ink.fill(ink.box(1, 3, 146, 36, 18), ink.tint(ink.WOOD), 0.8),
                   ink.fill(ink.box(1, 1, 146, 36, 18), ink.linear("#2c1630", "#55345a")))


def switch(on):
    knob = 98 if on else 38
    mark = "M30,36 l8,9 l15,-18" if on else "M89,27 l17,17 m0,-17 l-17,17"
    track = ink.GREEN if on else ink.GREY
    return ink.svg(136, 76, ink.fill(ink.box(8, 9, 120, 54, 27), ink.linear(ink.shade(track), track), outline=4),
                   ink.line(mark, ink.WHITE, 7), ink.shadow(knob, 42, 31, 31),
                   ink.shape(ink.ellipse(knob, 36, 31), ink.GOLD if on else ink.CREAM),
                   ink.gloss(knob - 11, 22, 8, 4))


def spinner_ring():
    dots = (ink.group(ink.shape(ink.ellipse(*ink.polar(104, 104, 86, -30 * i), 14 - i), ink.YELLOW, 3, 3),
                      opacity=1 - i * 0.08) for i in range(10))
    return ink.svg(208, 208, dots)


def art():
    yield "uiChat/status_portrait.png", portrait()
    yield "uiChat/status_slot.png", slot()
    yield "uiChat/status_level_plate.png", ink.svg(108, 36, ink.shape(ink.box(3, 3, 102, 30, 13), ink.RED, 3, 4))
    yield "uiChat/status_countdown.png", ink.svg(136, 36, panels.pill(136, 36, 17), icons.icon("stamina", 22, 18, 32))
    yield "spinner_ring.png", spinner_ring()
    yield "spinner_disc.png", ink.svg(248, 248, ink.shape(ink.ellipse(124, 124, 120), ink.WOOD, 5),
                                      ink.fill(ink.ellipse(124, 124, 107), ink.radial("#8a57c9", "#4d2c78"), outline=4))
    # A switch shows its state, and is named after what a tap would do.
    for name in ("menu_btn_music", "menu_btn_sound", "txt_Chatting_"):
        yield f"localize005/{name}off.png", switch(on=True)
        yield f"localize005/{name}on.png", switch(on=False)
