"""The dungeon menu's panel and rows, and the achievement panel's rows and icons."""
from art.kit import buttons, icons, ink, panels
from art.monsters import gallery
from art.scenery import dungeons
from art.scenery.brush import put

ROW = ink.box(6, 5, 552, 135, 20)
GOALS = {"egg": ("egg", ink.GREEN), "egg_rare": ("egg_rare", ink.PURPLE), "monster": ("book", ink.ORANGE),
         "dungeon": ("dungeon", ink.BLUE)}


def dungeon_panel():
    """Shown at 1.25 times its size. The rows cover the stone wall from the top down."""
    wall = ink.box(28, 68, 584, 574, 18)
    bricks = [ink.fill(ink.box(x + row % 2 * 48, 70 + row * 48, 90, 42, 9), ink.WHITE, .04 + (x + row * 5) % 7 * .008)
              for row in range(12) for x in range(-40, 640, 96)]
    return ink.svg(512, 576, ink.group(
        ink.group(panels.panel(644, 690), at=(-2, 20)), ink.fill(wall, ink.linear("#3f2a58", "#62447a")),
        ink.clip(wall, bricks, ink.group(icons.icon("dungeon", 320, 460, 260), opacity=.16)), ink.line(wall, width=3),
        scale=.8))


def dungeon_row(scene, boss):
    """A strip of the dungeon, darkened on the right for its name, with its boss looking out."""
    dusk = ink.linear((.15, "#24122a", 0), (.45, "#24122a", .42), (1, "#24122a", .5), to=(1, 0))
    return ink.svg(564, 151, ink.group(ink.fill(ROW, ink.INK, .5), at=(0, 6)),
                   ink.clip(ROW, put(scene, 0, -290, .9), ink.fill(ROW, dusk), ink.glow(92, 76, 100, ink.CREAM, .55),
                            put(boss, 14, 0, 1.2)),
                   ink.line(ROW, width=9), ink.line(ROW, "#f0c46a", 3.5))


def achievement_row_rim():
    """Drawn over the row and its dimmer, whose square corners it hides."""
    rim = ink.box(9, 7, 560, 91, 14)
    return ink.svg(578, 107, ink.line(rim, width=12), ink.line(ink.box(11.5, 9.5, 555, 86, 11.5), "#fffcf0", 10))


def goal_icon(symbol, color):
    return ink.svg(84, 84, ink.shape(ink.ellipse(42, 42, 35), ink.tint(color, .3), 3, 5), icons.icon(symbol, 42, 41, 58))


def received_stamp():
    return ink.svg(84, 84, ink.shape(ink.star(42, 42, 38, 12, .84, 4), ink.GREEN, 3.5, 5),
                   ink.line(ink.ellipse(42, 42, 26), ink.WHITE, 2, .6), icons.icon("check", 42, 43, 44))


def art():
    yield "gameplay005/ui_menu_bg.png", dungeon_panel()
    for number, ((_, scene), (_, boss)) in enumerate(zip(dungeons.art(), gallery.icons("boss"), strict=True), 1):
        yield f"gameplay007/dungeon_row_{number:02}.png", dungeon_row(scene, boss)

    yield "ui002/achievement_row.png", ink.svg(578, 107, ink.fill(ink.box(9, 7, 560, 91, 14),
                                                                  ink.linear("#fffcf0", ink.CREAM)))
    yield "ui002/achievement_row_rim.png", achievement_row_rim()
    yield "ui002/achievement_claim.png", ink.svg(132, 72, buttons.button(132, 72, ink.GREEN))
    yield "ui002/achievement_received.png", received_stamp()
    for name, (symbol, color) in GOALS.items():
        yield f"ui002/achievement_icon_{name}.png", goal_icon(symbol, color)
    yield "ui002/achievement_icon_gold.png", ink.svg(48, 48, icons.icon("gold", 24, 24, 48))
    yield "ui002/icon_monster_food_motion.png", ink.svg(96, 96, icons.icon("food", 48, 48, 88))
