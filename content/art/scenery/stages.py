"""Each stage's pictures: the road by day and by night, and the clearing where its eggs are broken."""
import math
import random

from art.kit.ink import (INK, WHITE, box, clip, ellipse, fill, glow, group, line, linear, mix, poly, puff, radial,
                         shade, smooth, svg, tint)
from art.scenery import props
from art.scenery.brush import FRAME, HEIGHT, WIDTH, cloud, haze, hill, lit, moon, moonlit, motes, put, solid, stars, sun
from art.scenery.lands import LANDS

# The exploration screen's walk zooms toward this x, so the road leads there.
ROAD_END = 355
NEST = (320, 712)
# Places for props: x, the depth from 0 at the horizon to 1 at the bottom edge, and scale.
ROAD_TALL = ((236, .03, .27), (500, .04, .32), (140, .09, .46), (584, .17, .64), (44, .27, .92), (640, .42, 1.08))
ROAD_LOW = ((440, .08, .34), (226, .14, .45), (506, .26, .62), (140, .36, .78), (556, .54, .95), (52, .58, 1.08))
CLEARING_TALL = ((150, .03, .42), (500, .04, .46), (600, .2, .95), (36, .24, 1.1))
CLEARING_LOW = ((200, .1, .5), (470, .13, .55), (84, .36, .9), (570, .4, .95))


def _y(horizon, depth):
    return horizon + depth * (HEIGHT - horizon)


def _road_at(depth):
    """The road's middle and half its width."""
    return ROAD_END - 35 * depth + 105 * math.sin(depth**.6 * 7.5) * depth**.4 * (1 - depth), 11 + 200 * depth**1.05


def _sky(land, rng, night):
    colors = land.night_sky if night else land.sky
    clouds = land.clouds and [
        put(cloud(*land.clouds), x, y, size, x > 320)
        for x, y, size in ((110, 250, .85), (590, 290, .7), (300, 110, .55), (260, 322, .42), (620, 130, .8))
    ]
    return [
        fill(FRAME, linear(*zip((0, .25, .42), colors))),
        [stars(rng), land.night_lights,
         moon(*land.sun), group(moonlit(clouds), opacity=.7)] if night else [sun(*land.sun), clouds]
    ]


def _ground(land, rng, horizon):
    far, near = land.ground
    swells = [
        hill(_y(horizon, depth), 8 + 26 * depth, mix(far, near, depth * .55), phase, .9,
             mix(far, near, min(1, depth + .5)), 170) for depth, phase in ((.1, 4), (.3, 1), (.58, 3.6))
    ]
    dabs = [
        fill(ellipse(rng.uniform(0, WIDTH), _y(horizon, depth), 14 + depth * rng.uniform(30, 70), 2 + depth * 10),
             rng.choice((tint(far), shade(near))), .14) for depth in (rng.uniform(.04, 1) for _ in range(46))
    ]
    return [hill(horizon, 4, far, .4, 1, mix(far, near, .3), 90), swells, dabs]


def _road(land, rng):
    depths = [(i / 18)**1.6 * 1.04 for i in range(19)]
    sides = [[(_road_at(min(t, 1))[0] + side * _road_at(min(t, 1))[1] * rng.uniform(.97, 1.03), _y(land.horizon, t) - 2)
              for t in depths] for side in (-1, 1)]
    d = smooth(sides[0] + sides[1][::-1])
    marks = []
    for row in range(2, 19):
        t = (row / 18)**1.9
        middle, half = _road_at(t)
        for lane in range(-2, 3):
            x, y = middle + (lane + row % 2 * .5) * half * .5, _y(land.horizon, t)
            w, h = half * .22, 1 + 25 * t**.55 * (row / 18)**.2 * (1 - .3 * (1 - t))
            if land.paved:
                slab = poly([(x + a * w * rng.uniform(.85, 1.05), y + b * h * rng.uniform(.8, 1))
                             for a, b in ((-1, -1), (1, -1), (1.05, 1), (-1.05, 1))], h * .7)
                marks += [
                    group(fill(slab, shade(land.road, .22)), at=(0, 1 + 3 * t)),
                    fill(slab, tint(land.road, rng.uniform(.05, .3)))
                ]
            elif rng.random() < .3:
                marks.append(
                    put(props.pebble(land.road), x, y, .25 +
                        t * rng.uniform(.4, 1)) if rng.random() < .5 else fill(ellipse(x, y, w * 1.4, h *
                                                                                       .26), tint(land.road, .5), .6))
    return [
        fill(d, linear(tint(land.road, .25), land.road, shade(land.road, .08))),
        clip(d, marks, line(d, shade(land.road, .3), 9, .45))
    ]


def _road_lamps(land):
    lamp = [lit(glow(70, 0, 230, "#ffd070", .55, 80)), props.lamp_post()]
    return [
        put(lamp, middle + side * (half + 14), _y(land.horizon, depth), .16 + depth * .95, side > 0)
        for depth, side in ((.07, -1), (.3, 1), (.66, -1)) for middle, half in [_road_at(depth)]
    ]


def _clearing(land):
    x, y = NEST
    patch = smooth([(x + 285 * math.cos(i * math.pi / 7) * (1 + .05 * (-1)**i),
                     y + 36 + 112 * math.sin(i * math.pi / 7)) for i in range(14)])
    if land.has_nest:
        straw = [
            line(ellipse(x, y + i * 3, 172 - i * 15, 40 - i * 5), color, 5, dash="46 14 70 10")
            for i, color in enumerate(("#f0c463", "#c98a40", "#dba24e", "#a86838"))
        ]
        bed = [
            fill(ellipse(x, y + 84, 205, 48), INK, .2),
            solid(ellipse(x, y, 180, 46), "#a86838", 0, [fill(ellipse(x, y + 14, 134, 30), "#70402f"), straw], 5)
        ]
    else:
        bed = [
            solid(puff(x, y + 54, 178, 44, 15, .8), land.ground[0], 14),
            fill(ellipse(x, y + 48, 124, 27), shade(land.ground[1], .2))
        ]
    return [
        fill(patch, linear(tint(land.road, .2), land.road)),
        clip(patch, line(patch, shade(land.road, .3), 10, .4)),
        [
            put(props.pebble(land.road), x + dx, y + dy, size)
            for dx, dy, size in ((-232, 40, 1.1), (-206, 76, .7), (228, 58, 1.2), (150, 118, .8), (-120, 124, .9))
        ], bed
    ]


def _props(land, rng, horizon, tall, low, is_clear):
    placed = [(depth,
               haze(put(kinds[i % len(kinds)], x, _y(horizon, depth), size, x > WIDTH / 2), land.sky[2],
                    max(0, .3 - depth * 1.3))) for kinds, places in ((land.tall, tall), (land.low, low))
              for i, (x, depth, size) in enumerate(places)]
    for i in range(84):
        x, depth = i * 0.618 % 1 * WIDTH + rng.uniform(-16, 16), .04 + (i / 84)**1.3 * .94
        if is_clear(x, depth):
            placed.append((depth, put(rng.choice(land.litter), x, _y(horizon, depth), .3 + depth)))
    return [part for _, part in sorted(placed, key=lambda entry: entry[0])]


def _frame(land):
    return [
        put(land.near, 14, HEIGHT + 6, 1.25),
        put(land.near, WIDTH - 6, HEIGHT + 14, 1.15, True), land.overhead,
        put(land.overhead, WIDTH, -16, .85, True)
    ]


def _vignette(strength):
    return fill(FRAME, radial((.6, INK, 0), (1, INK, strength), radius=.78))


def road_picture(stage, night):
    land, rng = LANDS[stage](), random.Random(stage)

    def off_road(x, depth):
        middle, half = _road_at(depth)
        return abs(x - middle) > half + 14

    scene = [
        land.far,
        _ground(land, rng, land.horizon),
        _road(land, rng),
        _props(land, rng, land.horizon, ROAD_TALL, ROAD_LOW, off_road), night and _road_lamps(land),
        _frame(land)
    ]
    return svg(WIDTH, HEIGHT, _sky(land, rng, night),
               moonlit(scene) if night else scene, motes(rng, 30 if night else 14, land.motes, 260),
               _vignette(.45 if night else .22))


def clearing_picture(stage):
    land, rng = LANDS[stage](), random.Random(stage + 100)
    zoom = 1.2
    horizon = land.horizon * zoom

    def outside(x, depth):
        return math.hypot((x - NEST[0]) / 305, (_y(horizon, depth) - NEST[1] - 46) / 138) > 1

    return svg(WIDTH, HEIGHT, put([_sky(land, rng, False), land.far],
                                  WIDTH * (1 + zoom) / 2, 0, zoom, True), _ground(land, rng, horizon),
               fill(box(0, 0, WIDTH, 640), linear((0, WHITE, 0), (.7, land.sky[2], .22), (1, WHITE, 0))),
               _clearing(land), _props(land, rng, horizon, CLEARING_TALL, CLEARING_LOW, outside),
               glow(320, 570, 270, "#fffbe0", .35), _frame(land), motes(rng, 14, land.motes, 260), _vignette(.26))


def art():
    for stage in LANDS:
        yield f"search_stage{stage}_daytime_bg.png", road_picture(stage, night=False)
        yield f"search_stage{stage}_night_bg.png", road_picture(stage, night=True)
        yield f"stage{stage}_mainplay_bg.png", clearing_picture(stage)
