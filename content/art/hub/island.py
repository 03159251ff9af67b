"""The stage map: one long island with a region to a stage, and a road through them all.

ui/ui_map_contents.lyti, which counts y upward, puts a stage button on each of STOPS and a monster in each of CLEARINGS.
"""
import math
import random

from art.kit.ink import (GOLD, INK, ORANGE, PINK, RED, WHITE, WOOD, YELLOW, box, clip, ellipse, fill, glow, group, line,
                         linear, poly, puff, shade, shadow, smooth, sparkle, svg, tint)
from art.scenery import plants, props
from art.scenery.brush import cloud, edge, mountain, put, solid

WIDTH, HEIGHT = 1370, 960
STOPS = ((270, 342), (175, 615), (480, 660), (680, 430), (930, 385), (1010, 675), (1258, 385))

COAST = [(84, 330), (120, 258), (215, 226), (330, 236), (430, 218), (520, 250), (590, 286), (670, 250), (770, 236),
         (880, 214), (1000, 226), (1090, 270), (1116, 360), (1100, 450), (1150, 520), (1250, 560), (1306, 640),
         (1280, 730), (1170, 776), (1030, 790), (900, 770), (820, 716), (776, 640), (706, 612), (640, 650), (622, 730),
         (540, 782), (420, 778), (330, 750), (230, 776), (110, 770), (36, 710), (20, 610), (56, 520), (98, 450),
         (92, 390)]
CLIFF = 26
ROAD = [(270, 360), (330, 440), (262, 500), (182, 550), (175, 630), (270, 676), (370, 640), (480, 676), (566, 610),
        (560, 520), (680, 446), (770, 470), (846, 440), (930, 400), (990, 490), (918, 570), (940, 650), (1010, 690)]
RIVER = [(470, 330), (452, 390), (470, 450), (420, 510), (368, 560), (348, 630), (342, 700), (326, 790)]
CLEARINGS = ((160, 455), (412, 615), (604, 385), (1072, 400), (866, 685))


def _curve(points, steps=8):
    """Points along the smooth curve through `points`."""
    padded = [points[0], *points, points[-1]]
    return [tuple(.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t * t + (3 * b - a - 3 * c + d) * t**3)
                  for a, b, c, d in zip(*padded[i:i + 4]))
            for i in range(len(points) - 1) for t in (k / steps for k in range(steps))]


def _inside(point, outline):
    x, y = point
    return sum((ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay)
               for (ax, ay), (bx, by) in zip(outline, outline[1:] + outline[:1])) % 2 == 1


def _near(point, others, distance):
    return any(math.dist(point, other) < distance for other in others)


def _regions():
    """From the lowest to the topmost: outline, ground colours, props with their scales, and litter."""
    return [
        ([(0, 180), (640, 180), (640, 600), (0, 600)], ("#b4e866", "#7fd04f"),
         [(plants.tree(), .24), (plants.tree("#8ad04a", RED), .22), (plants.tree("#ffb3cd", WHITE), .24),
          (plants.bush(berries=WHITE), .36)],
         [plants.flower(), plants.tuft("#4aa846"), plants.flower(YELLOW), plants.flower(PINK)]),
        ([(-30, 470), (90, 478), (190, 470), (270, 520), (370, 540), (400, 660), (370, 830), (-30, 830)],
         ("#45b58a", "#27866f"),
         [(plants.toadstool(), .28), (plants.tree("#2f9c82"), .26), (plants.toadstool("#ff9a4a"), .2),
          (plants.toadstools("#5ff0dc", True), .45), (plants.tree("#238573"), .24)],
         [plants.tuft("#1c6f5e"), put(plants.toadstool(), 0, 0, .12), plants.tuft("#7fd694")]),
        ([(372, 580), (440, 536), (560, 530), (720, 540), (760, 830), (340, 830), (346, 680)], ("#fff0c4", "#ffe2a0"),
         [(plants.palm(), .27), (plants.coral(), .36), (plants.palm(), .22), (plants.coral("#b58af0"), .3)],
         [props.starfish(), props.scallop(), props.pebble("#e8c48c")]),
        ([(590, 200), (830, 190), (810, 330), (828, 450), (870, 560), (800, 660), (690, 590), (590, 556), (536, 470),
          (570, 370)], ("#f9cd72", "#eaa548"),
         [(plants.cactus(), .25), (plants.barrel_cactus(), .36), (props.rock("#d9855a"), .28), (plants.cactus(), .19)],
         [line("M-30,0 q15,-10 30,0 t30,0", "#cf8238", 4, .7), line("M-26,0 q26,-12 52,0", "#ffe6a8", 5)]),
        ([(850, 540), (980, 500), (1140, 470), (1400, 560), (1380, 840), (800, 840), (790, 660)],
         ("#80566f", "#553756"),
         [(props.spire("#654062", "#ff7326"), .2), (props.puddle("#ff8a26"), .36), (props.crystals("#ff8a4a"), .36),
          (plants.bare_tree("#3f2a44"), .2)],
         [line("M-30,0 L-12,-7 L0,4 L16,-5 L32,0", "#ff9a3a", 5), props.pebble("#8f6a84")]),
        ([(810, 180), (1180, 180), (1170, 470), (1060, 522), (950, 530), (850, 510), (806, 420), (790, 320)],
         (WHITE, "#d3e4fd"),
         [(plants.pine(), .25), (plants.pine("#4f8fbd"), .2), (props.crystals("#9fe0ff"), .32), (plants.pine(), .18)],
         [line("M-26,0 q26,-14 52,0", "#b0c4f2", 5), sparkle(0, 0, 10, "#9fd0ff")]),
    ]


def _sea(rng):
    coast = smooth([(x, y + CLIFF) for x, y in COAST])
    ripples = [put(line("M-16,0 q8,-8 16,0 q8,-8 16,0", WHITE, 3, .4), rng.uniform(0, WIDTH), rng.uniform(120, 880),
                   rng.uniform(.7, 1.2)) for _ in range(150)]
    return [fill(box(0, 0, WIDTH, HEIGHT), linear("#3f9fe8", "#2fb8dc", "#2391cf")), ripples,
            [line(coast, color, width, opacity) for color, width, opacity in (
                ("#5fdce0", 130, .3), ("#7fe8e0", 78, .55), ("#b5f5e8", 40, .8), (WHITE, 18, 1))]]


def _ground(regions):
    top = smooth(COAST)
    earth = "#b9805a"
    cliff = [group(fill(top, color, outline=width, ink=edge(earth)), at=(0, drop)) for drop, color, width in (
        (CLIFF, shade(earth), 5), (CLIFF - 8, earth, 0), (9, tint(earth, .2), 0))]
    cracks = [line(f"M{x:.0f},{y + 8:.0f} v{8 + i % 3 * 4}", edge(earth), 2.5, .5)
              for i, (x, y) in enumerate(_curve(COAST, 4))]
    patches = [[group(fill(smooth(outline), INK, .13), at=(0, 6)),
                fill(smooth(outline), linear(*colors), outline=5, ink=tint(colors[0], .25))]
               for outline, colors, *_ in regions]
    river = smooth(RIVER, closed=False)
    pond = ellipse(474, 326, 46, 22)
    water = [[line(river, color, width), fill(pond, color, outline=width - 17, ink=color)]
             for color, width in (("#3f9470", 30), ("#4fc8ec", 23))]
    water += [put(line("M-7,0 q3.5,-4 7,0 q3.5,-4 7,0", WHITE, 2, .8), x, y) for x, y in _curve(RIVER, 2) + [(496, 322)]]
    return [cliff, cracks, clip(top, patches, water, line(top, WHITE, 14, .3)), line(top, "#5a3a4a", 4)]


def _road():
    d = smooth(ROAD, closed=False)
    planks = [line(f"M{x},-17 v34", edge(WOOD), 2) for x in range(-20, 21, 10)]
    return [line(d, "#8a5a3c", 30, .75), line(d, "#fbe7b0", 23), line(d, "#d9a868", 6, 1, "1 17"),
            put([solid(box(-30, -18, 60, 36, 6), "#d09555", 4, planks),
                 [solid(box(-34, y, 68, 8, 4), WOOD, 2, outline=2) for y in (-23, 14)]], 348, 646, rotate=-18)]


def _peak(x, y, w, h, color):
    body = mountain(x, y, w, h, color, WHITE)
    ridge = poly([(x - w, y), (x - w * .52, y - h * .48), (x - w * .4, y - h * .52), (x, y - h),
                  (x + w * .3, y - h * .68), (x + w * .42, y - h * .66), (x + w, y)], 12)
    return [line(ridge, "#56589f", 6), body, fill(puff(x, y + 3, w, 7, 16), "#f5f9ff")]


def _pyramid():
    courses = line("M-80,-20 H80 M-80,-42 H80 M-80,-64 H80 M-80,-86 H80", "#a85a34", 2, .45)
    return solid(poly([(-76, 0), (0, -112), (76, -4), (26, 10)], 4), "#ffe09a", 0, [
        fill(poly([(0, -112), (80, -4), (26, 12)]), "#d9854a"), courses, fill(box(-24, -24, 17, 30, 7), "#6a3a3c")])


def _volcano():
    cone = "M-118,0 Q-66,-40 -36,-136 H36 Q66,-40 118,0 Q0,34 -118,0Z"
    flow = ("M-44,-140 H44 L42,-112 Q32,-104 36,-78 Q28,-64 20,-80 Q16,-104 8,-98 Q2,-60 16,-30 Q26,-4 14,24 H-6 "
            "Q6,-6 -8,-34 Q-16,-80 -20,-98 Q-30,-74 -40,-84Z")
    return [glow(0, -130, 110, "#ffb040", .6),
            solid(cone, "#7d4c6c", 26, [line("M-46,-70 L-72,-14 M52,-56 L70,-12", "#57324f", 4),
                                        fill(flow, linear("#ffd05a", "#ff6a26"))]),
            solid(ellipse(0, -136, 37, 11), "#ffd860", 4), put(props.puddle("#ff8a26"), 4, 22, .6)]


def _landmarks():
    """(x, y of the foot, radius to keep clear, picture)"""
    return [(x, y, clear, put(prop, x, y, scale)) for prop, x, y, scale, clear in (
        (props.windmill(sails=False), 402, 316, .56, 50), (props.fence(), 400, 420, .42, 34),
        (plants.toadstool(), 62, 650, .46, 44), (props.lighthouse(), 604, 722, .5, 30),
        (_pyramid(), 696, 322, .9, 76), (_pyramid(), 768, 352, .52, 44),
        ([], 1178, 570, 1, 40), (props.snowman(), 1052, 474, .42, 28), (_volcano(), 1178, 688, .92, 104))] + [
        (x, y, w * .8, _peak(x, y, w, h, color)) for x, y, w, h, color in (
            (868, 306, 66, 88, "#a9b8f2"), (962, 296, 92, 116, "#86a8ec"), (1052, 344, 62, 100, "#b5b2f2"))]


def _scatter(rng, regions):
    """The litter and the props of every region, clear of the road, the river, the buttons and each other."""
    ways = _curve(ROAD) + _curve(RIVER) + [(450, 326), (500, 326)]
    shore = _curve(COAST + COAST[:1])
    standing, litter, taken = _landmarks() + [(x, y + dy, 30, []) for x, y in CLEARINGS for dy in (0, 36)], [], []
    for _ in range(2600):
        x, y = spot = rng.uniform(0, WIDTH), rng.uniform(200, 800)
        if not _inside(spot, COAST) or _near(spot, shore, 16) or _near(spot, ways, 28):
            continue
        region = next((r for r in reversed(regions) if _inside(spot, r[0])), None)
        if not region:
            continue
        behind_button = any(abs(x - sx) < 104 and -30 < y - sy < 176 for sx, sy in STOPS)
        crowded = any(math.dist(spot, (px, py)) < clear + 20 for px, py, clear, _ in standing)
        if not (behind_button or crowded or _near((x, y - 30), ways, 26)):
            prop, scale = rng.choice(region[2])
            standing.append((x, y, 17, [shadow(x, y, 17, opacity=.14), put(prop, x, y, scale, rng.random() < .5)]))
        elif not _near(spot, taken, 36):
            taken.append(spot)
            litter.append(put(rng.choice(region[3]), x, y, .5))
    return [litter, [picture for *_, picture in sorted(standing, key=lambda prop: prop[1])]]


def _cloud_garden():
    x, y = STOPS[6]
    rainbow = [line(f"M{x - r},{y - 10} a{r},{r} 0 0 1 {2 * r},0", color, 9.5, .85) for r, color in zip(
        range(150, 90, -9), ("#ff8fa8", "#ffc47a", "#fff394", "#9cecb0", "#8fc4ff", "#c4a4ff"))]
    banks = [put(props.cloud_bank(color), x + dx, y + dy, scale) for dx, dy, scale, color in (
        (-120, 16, .7, "#ffe4f0"), (90, 14, .9, "#ffe4f0"), (-66, 74, 1, WHITE), (62, 80, 1.1, WHITE),
        (-4, 112, 1.1, WHITE))]
    return [glow(x, y - 30, 220, "#fff6e0", .7), rainbow, put(props.sky_island([]), x, y + 4, .95),
            put(props.castle("#fff8ec", GOLD), x + 6, y - 40, .5), put(plants.tree("#ffa8c8", WHITE), x - 82, y, .3),
            put(plants.tree("#ffd86a", PINK), x + 84, y, .27), banks,
            [sparkle(x + dx, y + dy, r, YELLOW) for dx, dy, r in ((-96, -120, 9), (84, -150, 11), (-40, -176, 7))]]


def _islets():
    def islet(x, y, r, *on_top):
        return [fill(ellipse(x, y + 4, r + 20, r * .4 + 12), "#7fe8e0", .6), fill(ellipse(x, y + 4, r + 7, r * .4 + 5), WHITE),
                solid(ellipse(x, y, r, r * .4), "#ffe9b5", 5), on_top]

    return [islet(736, 790, 44, put(plants.palm(), 722, 792, .24), put(props.treasure(), 752, 796, .2)),
            islet(560, 190, 30, put(props.rock(cap="#7fcf55"), 560, 194, .36)),
            islet(1336, 800, 30, put(props.crystals(ORANGE), 1336, 802, .34))]


def art():
    rng = random.Random(7)
    regions = _regions()
    yield "map_island.jpg", svg(WIDTH, HEIGHT, _sea(rng), _islets(), _ground(regions), _road(), _scatter(rng, regions),
                                _cloud_garden())
    # The parts that move
    yield "map_btn_001/map_sails.png", svg(128, 128, put(props.windmill_sails(), 64, 64, .56))
    yield "map_btn_001/map_boat.png", svg(80, 80, put(props.sailboat(), 40, 66, .62))
    yield "map_btn_001/map_cloud.png", svg(150, 66, put(cloud(), 75, 62, .6))
    yield "map_btn_001/map_gull.png", svg(40, 20, line("M4,10 Q13,1 20,14 Q27,1 36,10", WHITE, 4))
