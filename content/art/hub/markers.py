"""What stands on the map and around it: stage buttons, stars, the dock's fittings and the tutorial arrow."""
from art.items.eggs import whole_egg
from art.kit import icons, ink, panels
from art.monsters import gallery
from art.scenery import plants
from art.scenery.brush import haze, put

STAGES_ON_MAP = range(1, 8)


def stage_button(stage, locked):
    """The stage's egg in a medallion, over a blank name board and a tray for its stars."""
    colors = ink.STAGES[stage]
    window = ink.ellipse(100, 62, 46)
    view = [ink.fill(window, ink.radial(ink.WHITE, colors.sky)), ink.rays(100, 62, 60, opacity=.8),
            ink.fill(ink.ellipse(100, 118, 70, 32), colors.main), ink.shadow(100, 97, 24),
            put(whole_egg(stage, False), 100, 62, .27)]
    return ink.svg(
        200, 200, ink.fill(ink.box(15, 130, 170, 56, 18), ink.INK, .8),
        ink.shape(ink.ellipse(100, 62, 57), ink.GREY if locked else ink.GOLD, depth=5),
        ink.clip(window, haze(view, "#6f6488", .55) if locked else view), ink.line(window, width=3.5),
        ink.gloss(66, 23, 9, 3, -42),
        ink.shape(ink.box(4, 106, 192, 44, 14), "#9a8ca6" if locked else "#c98548", 4, 5, .3,
                  ink.line("M20,118 h50 M120,138 h60 M96,116 h24", ink.INK, 2, .14)),
        locked and icons.icon("lock", 100, 62, 64))


def arrow():
    d = ink.poly([(24, 6), (56, 6), (56, 32), (76, 32), (40, 70), (4, 32), (24, 32)], 6)
    return ink.svg(80, 76, ink.line(d, ink.WHITE, 11), ink.shape(d, ink.RED, depth=6), ink.gloss(32, 19, 3, 8, 0))


def zombie_pumpkin():
    return ink.svg(96, 96, ink.glow(48, 50, 48, "#b8ff6a", .9), put(plants.pumpkin(), 48, 82, .86))


def art():
    for stage in STAGES_ON_MAP:
        yield f"map_btn_001/map_btn_stage0{stage}.png", stage_button(stage, False)
        yield f"map_btn_001/map_btn_stage0{stage}_lock.png", stage_button(stage, True)
    yield "ui001/map_star.png", ink.svg(34, 34, ink.shape(ink.star(17, 18, 16), ink.GOLD, 3, 3))
    yield "ui001/map_star_gray.png", ink.svg(34, 34, ink.shape(ink.star(17, 18, 16), "#948aa6", 3, 3, .2))
    yield "ui001/tutorial_arrow.png", arrow()
    yield "map_btn_001/map_zombie_road.png", zombie_pumpkin()
    yield "map_btn_001/map_badge.png", ink.svg(44, 44, ink.shape(ink.ellipse(22, 22, 19), ink.RED, 3.5, 4))

    yield "stage_list/stage_m_frame.png", ink.svg(60, 60, ink.group(panels.card(96, 96), scale=.625))
    yield "stage_list/stage_pin.png", ink.svg(20, 20, panels.stud(10, 10, 7, ink.RED))
    for uid, icon in gallery.icons("m"):
        yield f"stage_list/{uid}_m.png", ink.svg(52, 52, ink.group(icon, scale=52 / 128))
