"""The chat's fittings. Its lines are written in light colours, so it is a dark slate between two wooden beams."""
from art.kit import ink

SLATE = "#35204a"


def beam():
    face = ink.box(3, 3, 154, 84, 22)
    grain = [ink.line(f"M0,{y} H160", ink.DARK_WOOD, 2, 0.3) for y in (30, 58)]
    return ink.svg(160, 92, ink.fill(ink.box(3, 8, 154, 84, 22), ink.INK, 0.3),
                   ink.shape(face, ink.WOOD, 4, 7, 0, inside=grain),
                   ink.line("M26,11 H134", ink.tint(ink.WOOD, 0.45), 3, 0.8))


def slate():
    rail = [ink.fill(ink.box(12, -10, 8, 140), "#1d0f2b", 0.5), ink.fill(ink.box(2, -10, 10, 140), ink.WOOD, outline=3)]
    return ink.svg(96, 120, ink.fill(ink.box(6, 0, 84, 120), ink.linear("#2b183d", SLATE, "#4a2d62")),
                   ink.mirrored(rail, x=48))


def field():
    d = ink.box(2, 2, 56, 50, 14)
    return ink.svg(60, 56, ink.fill(ink.box(2, 6, 56, 50, 14), ink.CREAM, 0.45), ink.fill(d, "#1d0f2b"),
                   ink.clip(d, ink.fill(ink.box(2, 8, 56, 56, 14), SLATE)), ink.line(d, ink.INK, 3))


def paper_plane():
    nose, fold = (88, 14), (38, 58)
    return ink.svg(96, 96, ink.fill(ink.poly([fold, (40, 84), (60, 62)], 3), ink.STEEL, outline=6),
                   ink.fill(ink.poly([nose, (6, 46), (72, 78)], 4), ink.WHITE, outline=6),
                   ink.line("M84,18 L38,60", ink.INK, 4))


def art():
    yield "uiChat/chat_beam.png", beam()
    yield "uiChat/chat_slate.png", slate()
    yield "uiChat/bg2.png", field()
    yield "uiChat/chat_send.png", paper_plane()
    yield "uiChat/chat_ticker.png", ink.svg(64, 44, ink.fill(ink.box(1, 1, 62, 42, 13), SLATE, 0.88),
                                            ink.line(ink.box(2, 2, 60, 40, 12), ink.CREAM, 2, 0.45))
