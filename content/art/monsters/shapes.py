"""Outlines as lists of points, so that they can be mirrored, bent and measured before they become SVG."""
import math
import re
from bisect import bisect_left
from itertools import accumulate

STEPS = 10  # straight pieces to a curve


def _cubic(a, b, c, d):
    for i in range(1, STEPS + 1):
        t = i / STEPS
        u = 1 - t
        yield tuple(u**3 * p + 3 * u * u * t * q + 3 * u * t * t * r + t**3 * s for p, q, r, s in zip(a, b, c, d))


def path(text):
    """One stroke of absolute M, L, Q and C commands. A list of points passes through."""
    if not isinstance(text, str):
        return text
    points = []
    for command, numbers in re.findall(r"([MLQC])([^MLQC]*)", text):
        values = [float(n) for n in re.findall(r"-?[\d.]+", numbers)]
        given = list(zip(values[::2], values[1::2]))
        if command in "ML":
            points += given
        elif command == "C":
            for i in range(0, len(given), 3):
                points += _cubic(points[-1], *given[i:i + 3])
        else:
            for control, end in zip(given[::2], given[1::2]):
                handles = [tuple((p + 2 * q) / 3 for p, q in zip(tip, control)) for tip in (points[-1], end)]
                points += _cubic(points[-1], *handles, end)
    return points


def sym(half):
    """A whole outline from its right half, which starts and ends on x = 0."""
    points = path(half)
    return points + [(-x, y) for x, y in reversed(points)]


def placed(shape, x=0, y=0, scale=1, turn=0):
    c, s = math.cos(math.radians(turn)) * scale, math.sin(math.radians(turn)) * scale
    return [(x + px * c - py * s, y + px * s + py * c) for px, py in path(shape)]


def polar(x, y, radius, degrees, radius_y=None):
    """The point at `degrees` clockwise from straight up."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - (radius if radius_y is None else radius_y) * math.cos(angle)


def oval(x, y, rx, ry=None, turn=0):
    count = 20 if max(rx, ry or 0) < 12 else 48
    return placed([polar(0, 0, rx, i * 360 / count, ry) for i in range(count)], x, y, 1, turn)


def box(x, y, rx, ry, turn=0, power=4):
    """Between an oval and a rectangle: the higher the power, the sharper the corners."""
    bulge = lambda v: math.copysign(abs(v) ** (2 / power), v)
    return placed([(rx * bulge(px), ry * bulge(py)) for px, py in
                   (polar(0, 0, 1, i * 5) for i in range(72))], x, y, 1, turn)


def spline(*knots):
    """A smooth open curve through the knots, which may have any number of coordinates."""
    padded = [knots[0], *knots, knots[-1]]
    points = [knots[0]]
    for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:]):
        points += _cubic(b, [q + (r - p) / 5.5 for p, q, r in zip(a, b, c)],
                         [q - (r - p) / 5.5 for p, q, r in zip(b, c, d)], c)
    return points


def tube(*knots):
    """A round-ended limb, tail or horn through (x, y, radius) knots."""
    spine = spline(*knots)
    headings = []
    for i in range(len(spine)):
        a, b = spine[max(i - 1, 0)], spine[min(i + 1, len(spine) - 1)]
        headings.append(math.degrees(math.atan2(b[0] - a[0], a[1] - b[1])))
    side = lambda offset: [polar(*knot, heading + offset) for knot, heading in zip(spine, headings)]
    cap = lambda i, start: [polar(*spine[i], headings[i] + start + step) for step in range(15, 180, 15)]
    return side(-90) + cap(-1, -90) + side(90)[::-1] + cap(0, 90)


def _rim(x, y, rx, ry, count, height, bump):
    """`count` equally long bumps around an oval. `bump(at)` gives one as path text, where at(along, out) is a point."""
    ring = [polar(x, y, rx - height, a, ry - height) for a in range(361)]
    walked = [0, *accumulate(math.dist(a, b) for a, b in zip(ring, ring[1:]))]
    dents = [ring[bisect_left(walked, walked[-1] * ((i + .5) / count % 1))] for i in range(count + 1)]
    text = "M%f %f" % dents[0]
    for (ax, ay), (bx, by) in zip(dents, dents[1:]):
        lift = height / math.dist((ax, ay), (bx, by))
        text += bump(lambda along, out: "%f %f " % (ax + (bx - ax) * along + (by - ay) * lift * out,
                                                    ay + (by - ay) * along - (bx - ax) * lift * out))
    return path(text)


def cloud(x, y, rx, ry, count=9, depth=.16):
    height = min((rx + ry) / 2 * depth * 1.3, min(rx, ry) * .55)
    return _rim(x, y, rx, ry, count, height, lambda at: "C" + at(-depth / 2, 1.3) + at(1 + depth / 2, 1.3) + at(1, 0))


def burst(x, y, rx, ry, count=12, depth=.25):
    """A ring of soft points: a mane, a sun, a coat of spines."""
    return _rim(x, y, rx, ry, count, min(rx, ry) * depth, lambda at: "Q" + at(.08, .6) + at(.5, 1.1) + "Q" + at(.92, .6) + at(1, 0))


def star(x, y, radius, count=5, inner=.5, turn=0):
    return [polar(x, y, radius * (inner if i % 2 else 1), turn + i * 180 / count) for i in range(count * 2)]


def leaf(x, y, length, width, turn=0):
    """Pointed at the far end; grows upward from (x, y) before it is turned."""
    return placed(sym(f"M0 0 C{width * 1.5} {-length * .2} {width * 1.1} {-length * .7} 0 {-length}"), x, y, 1, turn)


def petal(x, y, length, width, turn=0):
    return placed(sym(f"M0 0 C{width * 1.1} {-length * .3} {width * 1.7} {-length} 0 {-length}"), x, y, 1, turn)


def shard(x, y, length, width, turn=0):
    return placed(sym([(0, 0), (width * .7, 0), (width, -length * .68), (0, -length)]), x, y, 1, turn)


def flame(x, y, size, turn=0):
    return placed("M0 0 C-42 0 -52 -38 -34 -68 Q-30 -54 -20 -52 C-26 -82 -6 -104 14 -116 C8 -92 22 -80 28 -62 "
                  "Q36 -66 38 -78 C56 -42 44 0 0 0", x, y, size / 116, turn)


def heart(x, y, radius, turn=0):
    return placed(sym("M0 -5 C4 -14 18 -6 8 4 Q4 8 0 10"), x, y, radius / 10, turn)


def bounds(points):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return min(xs), min(ys), max(xs), max(ys)
