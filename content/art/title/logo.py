"""The logo, a picture to a letter so that each can hop, and the window's icon."""
from art.kit import ink, panels

LETTER_PAINT = ink.linear((0.2, "#fffbd0"), (0.5, ink.YELLOW), (0.85, "#ff9a2e"))


def letter(character):
    size = 172 if character == "Q" else 150
    return ink.svg(200, 230, ink.text(character, 100, 160 - size * 0.35, size, LETTER_PAINT, 11, drop=9))


def peeking_egg():
    """An egg about the origin, with two eyes looking out of its crack."""
    shell = ink.egg(0, 0, 52, 64)
    crack = ink.poly([(-60, -14), (-36, -26), (-20, -17), (0, -29), (20, -17), (36, -26), (60, -14), (60, 18),
                      (38, 28), (20, 19), (0, 30), (-20, 19), (-38, 28), (-60, 18)])
    spots = [ink.fill(ink.ellipse(x, y, r), ink.TEAL) for x, y, r in ((16, -46, 10), (-26, 44, 11), (22, 48, 8))]
    return [
        ink.group(ink.fill(shell, ink.INK, outline=10), at=(0, 8)),
        ink.shape(shell, ink.CREAM, 10, 8, inside=[spots, ink.fill(crack, ink.INK)]),
        ink.gloss(-15, -44, 9, 4, -45),
        [ink.eye(x, 0, 15, (-0.5, 0), ink.PURPLE) for x in (-18, 18)],
    ]


def banner():
    return ink.svg(520, 124, ink.group(panels.ribbon(400, 92, ink.PURPLE), scale=1.3),
                   ink.text("DUNGEON", 260, 48, 62, ink.linear(ink.WHITE, "#ffeec0"), outline=7))


def icon():
    tile = ink.box(8, 8, 240, 240, 52)
    return ink.svg(256, 256, ink.fill(tile, ink.linear("#b684f2", "#6a3cb8")),
                   ink.clip(tile, ink.rays(128, 128, 190, 12, ink.YELLOW, 0.9)), ink.line(tile, ink.INK, 9),
                   ink.group(peeking_egg(), at=(128, 122), scale=1.5, rotate=8),
                   ink.sparkle(44, 56, 20, ink.YELLOW, outline=3), ink.sparkle(220, 196, 14, ink.YELLOW, outline=3))


def art():
    for character in "Quimb":
        yield f"title/logo_{character.lower()}.png", letter(character)
    yield "title/logo_o.png", ink.svg(200, 230, ink.group(peeking_egg(), at=(100, 104), rotate=10))
    yield "title/logo_banner.png", banner()
    yield "icon.png", icon()
