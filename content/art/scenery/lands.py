"""What each stage is made of. `stages` arranges these pieces into the pictures."""
from dataclasses import dataclass

from art.kit.ink import (GOLD, ORANGE, PINK, RED, WHITE, YELLOW, box, clip, ellipse, fill, glow, line, linear, poly,
                         puff, sparkle)
from art.scenery import plants, props
from art.scenery.brush import beams, birds, haze, hill, lit, mountain, put, ridge, solid

HORIZON = 410


@dataclass
class Land:
    sky: tuple  # from the zenith down to the horizon, whose colour is also the haze
    far: list  # everything behind the ground, standing on HORIZON
    ground: tuple  # its far and near colours
    road: str
    tall: list  # props of tree height
    low: list  # props of bush height
    litter: list  # small things strewn over the ground
    near: list  # close to the eye, in the bottom corners
    motes: str
    overhead: list = ()  # hangs into the top left corner, and is mirrored into the right
    clouds: tuple = (WHITE, "#d4e4fb")
    sun: tuple = (470, 200, 40)
    night_sky: tuple = ("#15144a", "#2f3688", "#6a66b8")
    night_lights: list = ()
    horizon: int = HORIZON
    paved: bool = False
    has_nest: bool = True


def meadow():
    copse = [
        put(plants.tree("#6cc46a"), x, y, size)
        for x, y, size in ((40, 366, .17), (76, 372, .13), (560, 376, .16), (600, 372, .2), (330, 392, .1))
    ]
    far = [
        mountain(130, 400, 230, 170, "#9cc4ee", WHITE),
        mountain(500, 400, 260, 130, "#a8d0f0"),
        put(birds("#5f8fc4"), 200, 200),
        hill(356, 20, "#a4dfa4", 1),
        haze(put(props.windmill(), 432, 384, .62), "#dff5e8", .12),
        hill(386, 12, "#d6e873", 3.4),
        haze(copse, "#cdeec9", .25)
    ]
    return Land(
        ("#4fb4f7", "#9fe0ff", "#f0fbdc"), far, ("#ace562", "#55b548"), "#f7df9c",
        [plants.tree(),
         plants.tree("#8ad04a", RED),
         plants.tree("#ffb3cd", WHITE),
         plants.tree("#4fb555", YELLOW)],
        [plants.bush(berries=WHITE),
         props.fence(),
         props.rock(cap="#7fcf55"),
         plants.bush("#6cc448", YELLOW)], [
             plants.tuft("#4aa846"),
             plants.flower(),
             plants.tuft("#c4ee78"),
             plants.flower(YELLOW),
             plants.tuft("#5cb848"),
             put(plants.clover(), 0, 0, .3),
             plants.flower(PINK)
         ], [
             plants.frond("#3c9e4b"),
             put(plants.clover(), 44, 6, .9, rotate=16),
             put(plants.clover("#6cc93f"), -4, 0, 1.2),
             put(plants.flower(YELLOW), 86, -4, 1.7)
         ], "#fff6a0", plants.garland("#55b54a", WHITE))


def wood():
    air = "#b5ecc9"
    far = [[
        haze([put(plants.forest_trunk("#2f7f78"), x, 420, size) for x in xs], air, fade)
        for xs, size, fade in (((20, 120, 215, 300, 420, 500, 610), .3, .74), ((70, 250, 455, 570), .48, .52))
    ],
           haze([put(plants.toadstool("#3fa89c"), x, 410, size) for x, size in ((180, .5), (390, .3), (520, .6))], air,
                .5),
           haze([put(plants.bush("#2f9c82"), x, 418, .9) for x in range(0, 700, 92)], air, .35),
           [
               fill(puff(x, y, 120, 70, 11), color) for y, color, start in ((110, "#5fbb9c", 40), (50, "#37937f", -40))
               for x in range(start, 760, 190)
           ],
           beams(130, "#fffbc8", .4)]
    return Land(("#3f9c8f", "#8fdcb8", "#e4fbc9"), far, ("#6cc88a", "#1f7468"), "#d3b584",
                [plants.toadstool(),
                 plants.toadstool("#ff9a4a"),
                 plants.forest_trunk("#7a5a58"),
                 plants.toadstool()], [
                     plants.toadstools(),
                     plants.toadstools("#5ff0dc", True),
                     props.rock("#8499a8", "#55bd78"),
                     plants.frond("#3fae7a", length=80)
                 ], [
                     plants.tuft("#22806a"),
                     put(plants.toadstool(), 0, 0, .1),
                     plants.tuft("#7fd694"),
                     props.pebble("#8aa8a8"),
                     plants.tuft("#2f9070")
                 ], [plants.frond("#1f8570", length=150),
                     put(plants.toadstools(), 60, 0, 1.05)], "#d4ff9a", plants.garland("#1f7f6c"), clouds=None,
                sun=(350, 270, 26), night_sky=("#0f2448", "#1c5070", "#3f94a0"))


def shore():
    glints = [line(f"M{(i * 173) % 640},{346 + i * 5} h{18 + i * 2}", WHITE, 2.5, .65) for i in range(22)]
    surf = ridge(466, 9, 2, 2.4)
    far = [
        put(birds(WHITE), 190, 220, 1.2),
        haze(mountain(90, 338, 150, 64, "#5fc0a8"), "#c4f0ff", .4),
        fill(box(-80, 336, 800, 200), linear("#1f9fdc", "#35d0d4", "#a8f5e0")), glints,
        put(props.sailboat(), 270, 366, .62),
        put(props.rock("#c9a8a0", "#6cc878"), 440, 372, .95),
        put(props.lighthouse(), 436, 324, .55),
        line(ridge(446, 7, 4, 3), WHITE, 3, .6),
        line(surf, WHITE, 20, .9),
        fill(surf, "#ecce94")
    ]
    return Land(
        ("#35aef7", "#94e0ff", "#effcf5"), far, ("#ffeebb", "#f7cf8c"), "#fff7dc",
        [plants.palm(), plants.palm("#6cc84f")],
        [plants.coral(), props.rock("#c4aab5"),
         plants.coral("#ffab5c"),
         plants.coral("#c48ff0")], [
             props.scallop(),
             props.pebble("#e8c08c"),
             line("M-20,0 q10,-6 20,0 t20,0", "#e8b878", 3),
             props.starfish(),
             line("M-14,0 q14,-7 28,0", "#e8b878", 3),
             props.pebble(WHITE)
         ], [
             plants.frond("#2fb08c", length=140, width=.16),
             put(plants.coral(), 30, 0, 1.25),
             put(props.starfish("#ff6f7f"), 104, -14, 1.5)
         ], "#c4fff5", [put(plants.frond("#35a862", (96, 172, 122, 148), 230, .2), -20, 10)], sun=(330, 170, 36),
        horizon=486, has_nest=False)


def dunes():
    far = [
        haze([put(props.mesa("#d9704a"), 70, 390, 1),
              put(props.mesa("#d9704a"), 610, 390, .8, True)], "#ffd9a8", .4),
        haze([put(props.pyramid(), 470, 386, .5),
              put(props.pyramid(), 340, 392, .82)], "#ffe0b0", .12),
        put(birds("#b5613a"), 170, 180),
        hill(386, 13, "#f0a858", 2, 1.8)
    ]
    return Land(("#4fb8f0", "#ffe8c0", "#ffc88a"), far, ("#fbcf78", "#e0914a"), "#ffe9b5", [
        plants.cactus(),
        put(props.spire("#d9784f"), 0, 0, .85),
        plants.cactus("#6cb55a"),
        props.column("#f0c88c", 210, "#3fb0ac")
    ], [plants.barrel_cactus(),
        props.rock("#d9855a"),
        props.pot(), plants.frond("#8fb56a", length=70)], [
            line("M-30,0 q15,-8 30,0 t30,0", "#d4853f", 3, .7),
            props.pebble("#d98a58"),
            line("M-26,0 q26,-10 52,0", "#ffe6a8", 3),
            plants.tuft("#bd8a40")
        ], [
            plants.frond("#4f9c78", length=130, width=.2),
            put(props.rock("#c9684a"), 70, 8, .8),
            put(plants.barrel_cactus(), 14, 6, 1.05)
        ], "#ffe9a0", clouds=("#fff6e0", "#ffd4b0"), sun=(450, 215, 54), night_sky=("#1a1450", "#453088", "#b56a9c"))


def peak():
    far = [
        mountain(80, 410, 220, 200, "#a9b8f2", WHITE),
        mountain(580, 410, 220, 220, "#b5b2f2", WHITE),
        mountain(345, 410, 250, 290, "#86a8ec", WHITE),
        hill(384, 14, "#d9e8ff", 2),
        haze([
            put(plants.pine(), x, 404 + x % 7, .17 + x % 5 * .015)
            for x in (14, 52, 88, 131, 182, 216, 478, 517, 553, 594, 628)
        ], "#c4d8fb", .45)
    ]
    aurora = [
        fill(f"M-40,{y} C140,{y - 150} 330,{y + 90} 680,{y - 110} v-130 C330,{y - 50} 140,{y - 290} -40,{y - 120}Z",
             linear((0.1, color, 0), (.75, color, .5), (1, color, .2)))
        for y, color in ((290, "#5fffc8"), (220, "#c88fff"))
    ]
    drift = fill("M-30,0 Q-10,-18 8,-8 Q20,-12 32,0Z", WHITE) + line("M-30,1 H32", "#b0c4f2", 3, .7)
    return Land(
        ("#6ab0f7", "#bfe0ff", "#f5e8ff"), far, ("#fbfdff", "#c0d8fb"), "#a9d8f7",
        [plants.pine(), plants.pine("#4f8fbd")],
        [props.crystals("#9fe0ff"),
         plants.bellflower(),
         props.snowman(), props.rock("#98a4d4", WHITE)],
        [drift, sparkle(0, 0, 8), props.pebble("#b5c4ec"), drift,
         plants.tuft("#a8c4e8")], [
             put(props.crystals("#c4adff"), 0, -10, 1.35),
             put(plants.bellflower("#8fd4ff"), 78, -6, 1.1),
             put(props.cloud_bank(), 40, 26, 1.2)
         ], WHITE, sun=(520, 150, 30), night_lights=aurora, has_nest=False)


def crater():
    cone = poly([(70, 420), (230, 300), (296, 190), (400, 190), (470, 304), (640, 420)], 16)
    flow = "M290,180 H410 L404,214 Q392,224 398,262 Q388,280 378,256 Q372,226 360,232 Q352,270 366,320 Q384,370 360,420 H338 Q356,366 340,320 Q328,250 324,230 Q310,262 300,250 Q304,216 290,210Z"
    smoke = [
        fill(puff(x, y, r, r * .6), color, .9)
        for x, y, r, color in ((470, 50, 110, "#6a3a5c"), (404, 104, 70, "#85465f"), (358, 154, 44, "#b55a5a"))
    ]
    far = [
        smoke,
        lit(glow(348, 196, 190, "#ffb040", .7)),
        mountain(40, 420, 200, 170, "#a04f62"),
        mountain(630, 420, 200, 190, "#a04f62"),
        solid(cone, "#6f4262", 44, line("M280,250 L236,360 M430,280 L470,380 M300,300 L286,400", "#57324f", 6), 0),
        lit(clip(cone, fill(flow, props.LAVA)), fill(box(-80, 394, 800, 60), linear("#ffe070", (.5, "#ff7a26"))),
            glow(320, 398, 420, ORANGE, .5, 60))
    ]
    crack = lit(
        [line("M-30,0 L-12,-5 L0,3 L16,-4 L32,0 M0,3 L-4,11", *stroke) for stroke in ((ORANGE, 9, .2), ("#ff9a3a", 3))])
    return Land(("#53284f", "#d4524f", "#ffb05c"), far, ("#80506a", "#3f2848"), "#a8787c",
                [props.spire("#654062", "#ff7326"),
                 plants.bare_tree("#47304c"),
                 props.spire("#75485f", "#ff7326")],
                [props.puddle("#ff8a26"), props.rock("#6f5070"),
                 props.crystals("#ff8a4a")],
                [crack, props.pebble("#75546f"), props.pebble("#54385a")], [
                    put(props.spire("#47304f", "#ff7326"), -6, 10, .62),
                    put(props.rock("#54385a"), 70, 6, .9),
                    put(props.crystals("#ff6a3a"), 44, 4, .7)
                ], "#ffa53a", clouds=("#b5525f", "#8f4058"), sun=(130, 220, 30),
                night_sky=("#170f35", "#47204f", "#b5404a"), horizon=424, paved=True)


def garden():
    rainbow = [
        line(ellipse(340, 440, 310 - 15 * i), color, 15.5, .6)
        for i, color in enumerate(("#ff8fa8", "#ffc47a", "#fff394", "#9cecb0", "#8fc4ff", "#c4a4ff"))
    ]
    far = [
        rainbow,
        haze([
            put(props.sky_island(put(plants.tree("#ffb3cd"), 0, 0, .6)), x, y, size)
            for x, y, size in ((130, 270, .38), (560, 250, .3))
        ], "#d4ecff", .25),
        haze(put(props.castle("#fff8ec", GOLD), 356, 392, .68), "#e4f0ff", .12),
        [
            put(props.cloud_bank(color), x, y + x % 23, 1.25)
            for y, color, start in ((410, "#ffe4f0", -20), (436, WHITE, -70)) for x in range(start, 720, 118)
        ]
    ]
    wisp = line("M-28,0 q8,-16 22,-7 q14,-14 24,0 q10,-2 12,7", "#c4c8f7", 3)
    return Land(("#58aefb", "#b0e0ff", "#ffe8f0"), far, (WHITE, "#d9dcff"), "#ffdf8a", [
        plants.tree("#ffa8c8", WHITE, "#e8c080"),
        [props.column("#fff8f0", 200, GOLD),
         put(plants.bush("#7fd48a", "#ff6f9c"), 0, -204, .75)],
        plants.tree("#ffd86a", PINK, "#e8c080")
    ], [plants.bush("#7fd48a", "#ff6f9c"),
        props.cloud_bank(),
        props.fence("#ffd45c"),
        props.cloud_bank("#ffeaf4")],
                [wisp, plants.flower(PINK), wisp, sparkle(0, -6, 9, GOLD)],
                [put(plants.bush("#5fc482", "#ff6f9c"), 10, -40, 1.4),
                 put(props.cloud_bank(), 40, 22, 1.5)], "#fff0b0", sun=(510, 130, 34), horizon=432, paved=True)


def zombie_road():
    far = [
        hill(350, 26, "#8f62b0", 1.2, 1),
        haze(put(props.castle("#5c4488", "#3f2c68", "#c8ff6a"), 372, 372, .62), "#9468b5", .15),
        hill(378, 12, "#6f529c", 1.2, 1),
        haze([put(plants.bare_tree(), x, 392, size) for x, size in ((60, .3), (200, .22), (520, .26), (610, .34))],
             "#8f68b5", .4),
        [put(props.bat("#47306a"), *at) for at in ((190, 190, .9), (250, 150, .6), (520, 250, .7))],
        lit(glow(320, 404, 460, "#c4f59a", .4, 46))
    ]
    return Land(
        ("#40307f", "#a862b8", "#ffb59c"), far, ("#7f6ab0", "#403470"), "#b5a0c9",
        [plants.bare_tree(), props.lamp_post("#b5f54f"),
         plants.bare_tree("#4c3868")],
        [props.gravestone(), plants.pumpkin(),
         props.puddle("#8fdc3a"),
         props.fence("#8f78a8", 9)], [
             plants.tuft("#6f9c62"),
             props.pebble("#8a7ab0"),
             plants.tuft("#47387a"),
             put(plants.toadstool("#9be23f"), 0, 0, .09)
         ], [
             plants.frond("#47508a", length=140, width=.16),
             put(props.gravestone("#8478b0"), 0, 0, 1.4),
             put(plants.pumpkin(), 84, 0, .85)
         ], "#b8ff6a", props.cobweb(), clouds=("#c48acc", "#9c68b8"), sun=(400, 236, 76),
        night_sky=("#150f3a", "#38256f", "#4f8a80"), paved=True)


LANDS = dict(enumerate((meadow, wood, shore, dunes, peak, crater, garden, zombie_road), 1))
