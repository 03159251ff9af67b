"""The eight dungeons. Each keeps its middle clear and lit, for the enemy."""
import random

from art.kit import icons
from art.kit.ink import (CREAM, GOLD, INK, ORANGE, TEAL, WHITE, YELLOW, box, ellipse, fill, glow, group, leaf, line,
                         linear, mirrored, poly, puff, radial, sparkle, svg)
from art.scenery import halls, plants, props
from art.scenery.brush import FRAME, HEIGHT, WIDTH, beams, cloud, haze, moon, motes, put, solid, stars, stem
from art.scenery.halls import FLOOR, MIDDLE, WALL


def _both(*parts):
    return mirrored(*parts, x=MIDDLE)


def root_cellar(rng):
    earth, timber = "#96664f", "#a8703f"
    roots = [
        stem(d, "#d4a878", width)
        for d, width in (("M-10,90 Q90,110 70,210 T96,330", 15), ("M150,-10 Q190,80 150,140 T170,230", 12),
                         ("M74,180 q40,10 46,54", 6), ("M250,-10 q-16,60 14,96", 8), ("M164,104 q36,10 40,44", 5))
    ]
    turnip = [
        put(plants.frond("#6cb84a", (-30, 30, 0), 44), 0, -36),
        solid("M0,8 C-44,-10 -26,-42 0,-40 C26,-42 44,-10 0,8Z", CREAM, 5, fill(ellipse(0, -44, 34, 22), "#c46aa8"))
    ]
    return "#ffd27a", [
        halls.brick_wall(rng, earth, 76, 52, 20),
        halls.archway("#b59078", halls.corridor(earth, "#ffc46a")),
        halls.earth_floor(
            rng, "#b5855a",
            [props.pebble("#a88870"), line("M-14,0 l28,-5 M-8,5 l22,2", "#ecc878", 2.5)]),
        _both(stem("M30,220 L130,76", timber, 24), solid(box(6, -10, 48, 560, 6), timber, 14)),
        solid(box(-10, 52, 660, 44, 6), timber, 10),
        _both(roots),
        _both(line("M140,230 v40", INK, 3), put(props.lantern(), 140, 268, .8)),
        put(props.barrel(), 128, 490, .75),
        put(props.crate(), 520, 496, .8),
        put(props.crate(), 540, 426, .58),
        put(props.barrel(), 44, 640, 1.15),
        put(props.barrel(), 604, 650, 1.1),
        put(turnip, 108, 668, rotate=-24),
        put(turnip, 540, 690, rotate=30),
        put(props.crate(), 40, 950, 1.6),
        put(turnip, 44, 806, 1.4),
        put(plants.toadstools("#e89a4a"), 590, 940, 1.7, True)
    ]


def spore_hollow(rng):
    mint, pink = "#5ff0dc", "#ff8fe0"
    return mint, [
        halls.cave(rng, "#473f8f", "#6fe8d4"),
        halls.earth_floor(
            rng, "#3f6f8f",
            [props.pebble("#5a78a8"),
             plants.tuft("#4fc4b0"),
             put(plants.toadstool(pink, True), 0, 0, .08)]),
        props.dripstones(rng, "#473a80", 210),
        put(plants.toadstool(pink, True), 196, 452, .36),
        put(plants.toadstool(mint, True), 462, 456, .46),
        put(plants.toadstool(mint, True), 50, 560, 1.12, rotate=7),
        put(plants.toadstool("#b58fff", True), 606, 590, .95, rotate=-7),
        put(plants.toadstools(pink, True), 76, 680),
        put(props.puddle(mint), 530, 740),
        put(props.rock("#4f5590", "#4fc4b0"), 590, 950, 1.9),
        put(plants.frond("#2f8f9c"), 20, 960, 1.6),
        put(plants.toadstools(mint, True), 80, 956, 1.5),
        motes(rng, 16, pink)
    ]


def sunken_galleon(rng):
    timber = "#3f86a0"
    fish = [
        fill(poly([(8, 0), (26, -10), (26, 10)], 2), ORANGE),
        fill(ellipse(0, 0, 16, 10), ORANGE),
        line("M1,-8 v16", WHITE, 4),
        fill(ellipse(-8, -2, 2), INK)
    ]
    sea = [
        fill(WALL, linear("#8ff0ec", "#1f8fc4")),
        put(plants.coral("#2f88b8"), 260, 440, 1.2),
        put(plants.frond("#2f94b8"), 390, 450)
    ]
    breach = poly([(196, 446), (180, 360), (212, 348), (176, 280), (222, 270), (206, 200), (268, 204), (284, 140),
                   (330, 176), (388, 146), (398, 206), (450, 214), (428, 278), (466, 296), (436, 350), (462, 380),
                   (444, 446)], 3)
    kelp = [
        stem(f"M{x},0 q-26,-50 0,-100 t0,-100" + " t0,-90" * tall, color, 16)
        for x, tall, color in ((0, 1, "#2f9c78"), (36, 0, "#4fbf84"))
    ]
    bubbles = [[line(ellipse(x, y, r), WHITE, 2, .6),
                fill(ellipse(x - r * .3, y - r * .3, r * .25), WHITE,
                     .8)] for x, y, r in ((rng.choice((110, 530)) + rng.uniform(-60, 60), rng.uniform(100, 820),
                                           rng.uniform(4, 13)) for _ in range(26))]
    return "#a8fff5", [
        halls.plank_wall(rng, timber),
        halls.opening(breach, sea), [put(fish, *at) for at in ((380, 250, .9), (412, 282, .65), (250, 300, .6))],
        _both(solid(ellipse(118, 250, 42), "#d9b05a", 6), solid(ellipse(118, 250, 29), "#6fdcec", -6)),
        halls.tiled_floor(rng, "#62b0b8", rows=4, lane=.5),
        _both(stem("M30,560 Q-6,200 150,-20", "#8a6058", 46), solid(puff(20, 930, 200, 80, 11, 1), "#f5e2a8", 12),
              solid(puff(30, 600, 120, 44, 9, 1), "#f5e2a8")),
        put(props.barrel("#94705a"), 132, 494, .7),
        put(kelp, 30, 600),
        put(kelp, 620, 560, .9, True),
        put(props.treasure(), 556, 640, .9),
        put(plants.coral(), 84, 620, .9),
        put(plants.coral("#ffab5c"), 50, 950, 1.9),
        put(props.starfish(), 160, 890, 1.5),
        put(plants.coral("#c48ff0"), 596, 950, 1.7),
        put(props.scallop(), 496, 900, 1.4),
        fill(FRAME, "#18a8d8", .07),
        beams(110, "#d4fffa", .3, 800, 120), bubbles
    ]


def hourglass_tomb(rng):
    stone = "#d49c5c"
    glyphs = (fill(leaf(-13, 0, 13, 0, .5), CREAM) + fill(ellipse(0, 0, 4), INK), put(icons.paw(), 0, 0, .45),
              fill(poly([(-9, -11), (9, -11), (-9, 11), (9, 11)]), CREAM), sparkle(0, 0, 13, GOLD))
    frieze = [
        fill(box(-10, 70, 660, 50), "#2f8f98", outline=6, ink=GOLD),
        [put(glyphs[i % 4], 20 + i * 40, 95) for i in range(16)]
    ]
    wings = _both([
        solid(leaf(MIDDLE - 10, 152, MIDDLE - reach, y, .16), color, 3, outline=2)
        for reach, y, color in ((104, 176, "#d9653f"), (130, 156, TEAL), (150, 132, GOLD))
    ])
    return "#ffd27a", [
        halls.brick_wall(rng, stone, 112, 55, 3), frieze,
        halls.archway("#f0c47f", halls.corridor(stone, "#ffe08a"), top=190), wings,
        solid(ellipse(MIDDLE, 150, 25), GOLD),
        halls.tiled_floor(rng, "#e0b070"),
        halls.floor_seal("#2fa4a8"),
        _both(put(props.torch(), 146, 300), put(props.column("#e8b874", 560, TEAL, 76), 36, 560)),
        put(props.pot(), 140, 500, .8),
        put(props.pot("#3fa8ac"), 506, 500, .8),
        put(props.hourglass(), 584, 700, 1.1),
        put(props.pot(), 52, 690, 1.25),
        _both(fill("M-10,820 Q110,830 230,970 H-10Z", "#f7d48f")),
        put(props.treasure(), 70, 930, 1.2),
        put(props.pot("#3fa8ac"), 596, 960, 1.8)
    ]


def icicle_palace(rng):
    ice = "#6fa8e8"
    night = [fill(WALL, linear("#2a2f88", "#6fe8d8")), stars(rng)]
    flake = [group(line("M0,0 V-20 M-6,-17 L0,-11 L6,-17", WHITE, 3), rotate=a) for a in range(0, 360, 60)]
    return "#dff8ff", [
        halls.brick_wall(rng, ice, 92, 55, 10),
        halls.archway("#c4e8ff", [
            night,
            [put(haze(plants.pine(), "#6fb8e0", .5), x, 450, size) for x, size in ((246, .4), (390, .5), (310, .25))]
        ]),
        halls.tiled_floor(rng, "#b5e0fb", "#8fbcf2", "#e8f8ff"),
        halls.floor_seal(WHITE),
        [line(f"M{x},{y} l70,-46 m-30,50 l40,-26", WHITE, 5, .45) for x, y in ((180, 780), (400, 850), (420, 730))],
        _both(put(halls.banner("#9a7fe8", "#e8f4ff", flake), 136, 190, .9),
              put(props.column("#b5e4ff", 560, "#bfa2f2", 70), 36, 560)),
        props.dripstones(rng, "#c9edff"),
        _both(put(props.crystals("#c4adff"), 146, 490, .7), put(props.crystals("#9fe0ff"), 48, 690, 1.2),
              put(props.crystals("#c4adff"), 30, 950, 1.9), put(props.cloud_bank(), 70, 986, 1.4))
    ]


def molten_forge(rng):
    iron = "#6a4862"
    furnace = [
        fill(WALL, linear((.3, "#8f2f3a"), (.7, "#ff7a26"), (1, "#ffe070"))),
        [put(props.flame(), x, 456, size) for x, size in ((240, 2), (400, 2.2), (320, 3))],
        [line(f"M{x},160 V{250 - abs(x - MIDDLE) // 6}", "#3f2844", 10) for x in range(240, 420, 40)],
        line("M210,214 H430", "#3f2844", 9)
    ]
    fall = [
        glow(112, 330, 130, ORANGE, .5, 220),
        fill(box(92, 220, 40, 230), props.LAVA),
        line("M104,250 v60 M120,320 v70", "#fff3b0", 4, .8),
        solid(box(78, 196, 68, 34, 9), "#7a7498")
    ]
    channel = "M84,440 H140 L-20,800 H-140Z"
    return "#ffa54a", [
        halls.brick_wall(rng, iron, 70, 40, 5),
        halls.archway("#8f6a78", furnace, rim=36),
        halls.tiled_floor(rng, "#64485f", grout="#d4582f"),
        _both(line(channel, "#3f2844", 16), fill(channel, props.LAVA), glow(50, 580, 170, ORANGE, .45), fall,
              put(halls.chain(330), 34, 0), put(halls.chain(130), 190, 0)),
        put(icons.gear(), 30, 380, 1.2),
        put(icons.gear(), 616, 350, 1.5),
        put(props.anvil(), 560, 740, .95, True),
        put(props.barrel("#7a5560"), 60, 790, 1),
        put(group(icons.sword(), rotate=170), 62, 650, .9),
        put(props.anvil(), 60, 960, 1.4, True),
        put(props.rock("#47304c"), 580, 960, 1.7),
        motes(rng, 20, ORANGE)
    ]


def storm_spire(rng):
    stone = "#8f98c4"
    bolt = "M0,0 L-26,80 L8,72 L-30,170 L-4,162 L-34,250"
    lightning = [glow(-10, 120, 170, "#fff7b0", .45), line(bolt, YELLOW, 15, .35), line(bolt, "#fffbe0", 6)]
    clouds = [[put(cloud("#8f8cc9", "#6f6cb0"), *at) for at in ((90, 400, 1.5), (540, 390, 1.7), (320, 430, 1.4))],
              [
                  solid(puff(x, y, 150, 76, 11), color, 22)
                  for x, y, color in ((320, 30, "#4f4a98"), (80, 70, "#625cad"), (560, 86, "#625cad"))
              ]]
    battlements = [[solid(box(x, 352, 52, 50, 5), stone) for x in range(-26, WIDTH, 80)],
                   solid(box(-10, 388, 660, 56), stone, 8,
                         [line(f"M{x},388 v56", INK, 2, .4) for x in range(0, WIDTH, 80)])]
    rain = [line(f"M{rng.uniform(0, 700):.0f},{rng.uniform(0, 900):.0f} l-12,38", "#dfe8ff", 2, .35) for _ in range(70)]
    return "#c4e0ff", [
        fill(WALL, linear("#2a2560", "#6a68b5", "#b5a8dc")),
        put(lightning, 200, 100),
        put(lightning, 470, 130, .75, True), clouds, battlements,
        halls.tiled_floor(rng, "#7f88b8"),
        halls.floor_seal(YELLOW),
        _both(put(props.column("#a4acd4", 290, GOLD, 66), 52, 570), put(props.crystals(YELLOW), 52, 272, .8),
              put(props.rock(stone), 60, 720), put(cloud("#8f8cc9", "#6f6cb0"), 50, 976, 1.7)),
        put(props.puddle("#8fb8f2"), 470, 800, .9), rain
    ]


def midnight_manor(rng):
    green = "#a8f55a"
    paper = [
        fill(WALL, "#573a80"), [fill(box(x, 0, 32, FLOOR), "#634490") for x in range(-16, WIDTH, 64)],
        [sparkle(x, y + x // 32 % 2 * 32, 9, "#7f5cb0") for x in range(0, WIDTH + 1, 32) for y in range(0, 340, 64)],
        solid(box(-10, 350, 660, 96), "#5c3c58", 0,
              [line(box(x, 368, 60, 56, 4), "#47294a", 4) for x in range(10, WIDTH, 80)])
    ]
    night = [
        fill(WALL, linear("#1f1a58", "#4f9c94")),
        stars(rng),
        moon(350, 220, 46),
        put(plants.bare_tree("#2a2050"), 262, 400, .55),
        put(props.bat(), 366, 232, .6),
        line("M320,100 V400 M220,216 H420 M220,304 H420", "#47294a", 7)
    ]
    curtain = solid("M160,80 H290 Q270,220 196,290 Q216,350 212,420 H160Z", "#b03f68", 14,
                    line("M196,80 Q196,200 180,290 V420 M240,80 Q230,210 190,286", "#852f5a", 4))
    return green, [
        paper,
        halls.archway("#8f6a8f", night, half=94, top=120, bottom=384, rim=14),
        _both(curtain, stem("M160,292 l38,0", GOLD, 6)),
        stem("M146,80 H494", GOLD, 9),
        halls.tiled_floor(rng, "#8f7fb5", "#4c3c74", "#3a2a58"),
        halls.carpet("#a83f68", "#e0aa48"),
        put(props.bookcase(rng), 70, 500, 1.08),
        put(props.bookcase(rng), 570, 500, 1.08),
        _both(props.cobweb(), put(props.candles(green), 70, 172, .7), put(props.candles(green), 64, 690, 1.15)),
        put(plants.pumpkin(), 60, 940, 1.5),
        put(icons.book(), 580, 910, 1.3, rotate=70),
        put(icons.skull(), 584, 840, .8)
    ]


DUNGEONS = (root_cellar, spore_hollow, sunken_galleon, hourglass_tomb, icicle_palace, molten_forge, storm_spire,
            midnight_manor)


def art():
    for number, build in enumerate(DUNGEONS, 1):
        rng = random.Random(number)
        light, scene = build(rng)
        yield f"dungeon_bg_{number:02}.jpg", svg(
            WIDTH, HEIGHT, fill(FRAME, INK), scene, glow(MIDDLE, FLOOR + 160, 290, light, .36, 130),
            motes(rng, 14, light, size=2.4), fill(FRAME, radial((.42, "#1f1038", 0), (1, "#1f1038", .55), radius=.76)))
