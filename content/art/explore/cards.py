"""The event cards: three faces, a back for each language, and pictures for an event's entries to name."""
from art.kit import icons, ink

W, H = 224, 296


def card(color, *field):
    """A cream border around a field of that colour."""
    inner = ink.box(17, 15, W - 34, H - 38, 14)
    return [ink.fill(ink.box(5, 11, W - 10, H - 13, 24), ink.INK, 0.35),
            ink.shape(ink.box(5, 3, W - 10, H - 14, 24), ink.CREAM, 5, 4, shine=0),
            ink.fill(inner, ink.linear(ink.tint(color, 0.25), ink.shade(color, 0.15))), ink.clip(inner, field),
            ink.line(inner, width=3)]


def face(color, *setting):
    sparkles = [ink.sparkle(x, y, r) for x, y, r in ((186, 44, 11), (36, 172, 8), (192, 168, 6))]
    plate = ink.fill(ink.box(10, 212, W - 20, 70), ink.PARCHMENT, outline=3)
    return ink.svg(W, H, card(color, ink.rays(112, 116, 170, 12, opacity=0.55), ink.glow(112, 116, 96), sparkles,
                              setting, plate))


def stone_setting():
    """Stones are shown small, so they get a jeweller's mount."""
    return [ink.shape(ink.star(112, 114, 82, 8, 0.76), ink.GOLD),
            ink.fill(ink.ellipse(112, 114, 52), ink.radial(ink.WHITE, ink.PARCHMENT), outline=4)]


def back(word):
    lattice = [ink.fill(ink.star(12 + 40 * column + 20 * (row % 2), 20 + 32 * row, 9), ink.WHITE, 0.2)
               for row in range(9) for column in range(6)]
    crest = [ink.shape(ink.star(112, 118, 76, 12, 0.84), ink.GOLD), ink.fill(ink.ellipse(112, 118, 54), ink.NIGHT, outline=4),
             ink.glow(112, 118, 54, ink.PINK), icons.icon("egg_rare", 114, 116, 88)]
    return ink.svg(W, H, card(ink.RED, lattice, ink.line(ink.box(26, 24, W - 52, H - 56, 8), ink.GOLD, 3), crest,
                              ink.text(word, 112, 226, 34, ink.YELLOW)))


def art():
    yield "ui007/card_bg_gold.png", face(ink.ORANGE)
    yield "ui007/card_bg_m.png", face(ink.TEAL)
    yield "ui007/card_bg_elemental.png", face(ink.PURPLE, stone_setting())
    for suffix, word in {"": "LUCKY", "_kr": "행운", "_jp": "ラッキー"}.items():
        yield f"ui007/card_bg_back{suffix}.png", back(word)
    for name in ("gold", "coins", "chest", "food", "gift"):
        yield f"ui007/reward_{name}.png", ink.svg(144, 144, icons.icon(name, 72, 72, 144))
