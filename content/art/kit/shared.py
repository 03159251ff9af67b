"""Pictures that several screens name: badges, the big digits and the menus' backdrop."""
from art.kit.buttons import round_button
from art.kit.icons import icon, paw
from art.kit.ink import (BLUE, GOLD, INK, ORANGE, RED, WHITE, YELLOW, box, egg, fill, glow, group, leaf, linear, poly,
                         polar, radial, shape, sparkle, star, svg, text)


def backdrop(w, h, top="#49b8ad", bottom="#2b6f93"):
    """Wallpaper of eggs, paws, stars and leaves, to stand behind a menu's panels."""
    motifs = (fill(egg(0, 0, 19, 25), WHITE), fill(star(0, 0, 21),
                                                   WHITE), paw(WHITE), fill(leaf(-17, 17, 17, -17, .55), WHITE))
    cells = [(column * 128 + row % 2 * 64, row * 80, row, column) for row in range(h // 80 + 2)
             for column in range(w // 128 + 2)]
    return [
        fill(box(0, 0, w, h), linear(top, bottom)),
        glow(w / 2, h * .36, w * .8, YELLOW, .25),
        [
            fill(poly([(x, y - 80), (x + 64, y), (x, y + 80), (x - 64, y)]), WHITE, .05) for x, y, row, _ in cells
            if row % 2
        ],
        group([
            group(motifs[(row + 2 * column + row // 4 * 2) % 4], at=(x, y), rotate=14 if (row + column) % 2 else -14)
            for x, y, row, column in cells
        ], opacity=.13),
        fill(box(0, 0, w, h), radial((.55, INK, 0), (1, INK, .4), radius=.75))
    ]


def art():
    yield "transparent.png", svg(4, 4)
    yield "kit_backdrop_dusk.jpg", svg(640, 960, backdrop(640, 960, "#7a5ac0", "#35275f"))
    yield "ui001/equip_icon_money.png", svg(56, 56, icon("gold", 28, 28, 60))
    yield "ui001/btn_close.png", svg(64, 64, group(round_button(80, RED, "cross"), scale=0.8))
    yield "ui001/collection_rare.png", svg(52, 52,
                                           shape(poly([polar(26, 26, 25, 60 * i) for i in range(6)], 5), BLUE, 3.5, 4),
                                           text("R", 26, 25, 27), sparkle(43, 10, 8))
    yield "ui001/collection_legend.png", svg(52, 52, shape(star(26, 26, 25, 8, .76), GOLD, 3.5, 4),
                                             text("L", 26, 25, 27), sparkle(43, 10, 8))
    for digit in range(10):
        yield f"ui001/number_{digit}.png", svg(
            140, 170, text(str(digit), 70, 81, 162, linear((.3, WHITE), (.52, YELLOW), (.85, ORANGE)), 13, drop=8))
