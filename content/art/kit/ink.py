"""The palette and the drawing helpers that give every picture the same storybook look.

Geometry helpers return path data; painting helpers return self-contained SVG text, to be joined by
`svg` or `group`. Coordinates are SVG's own: origin top left, y down. Light falls from the top left.
"""
import colorsys
import math
import zlib
from collections import namedtuple
from xml.sax.saxutils import escape

INK = "#3b1f3f"
WHITE = "#ffffff"
CREAM = "#fff4d6"
PARCHMENT = "#fbe7b9"
TAN = "#e6c48c"
WOOD = "#b9763f"
DARK_WOOD = "#7d4630"
GOLD = "#ffc531"
YELLOW = "#ffe66b"
ORANGE = "#ff8f2e"
RED = "#f0504f"
PINK = "#ff8fb3"
PURPLE = "#9a62dd"
BLUE = "#3fa4f0"
SKY = "#a5e1ff"
TEAL = "#2fc4b2"
GREEN = "#6cc93f"
LEAF = "#3c9e4b"
GREY = "#a79fb2"
STEEL = "#d3deee"
NIGHT = "#262057"
FONT = "Quicksand, Noto Sans CJK KR, DejaVu Sans, sans-serif"

Stage = namedtuple("Stage", "name main dark light accent sky")
STAGES = {
    1: Stage("Clover Meadow", "#7fd04f", "#3c9e4b", "#d9f59a", "#ffe066", "#8fdcff"),
    2: Stage("Mushroom Wood", "#2f9c82", "#1c5f5e", "#a4e6c0", "#ee4f4b", "#bff0d2"),
    3: Stage("Coral Shore", "#35cfd0", "#1c8fb5", "#ffe9b5", "#ff7f8f", "#86dcff"),
    4: Stage("Amber Dunes", "#eeb04f", "#b5613a", "#ffe3a0", "#d9653f", "#ffd9a0"),
    5: Stage("Frostbell Peak", "#9bd8f7", "#5c8fd6", "#f5fbff", "#bfa2f2", "#c4e6ff"),
    6: Stage("Ember Crater", "#65405f", "#382440", "#ffd05a", "#ff7326", "#e8684a"),
    7: Stage("Cloud Garden", "#7cc8ff", "#5a8fe6", "#fff6e0", "#ff94b8", "#b5e4ff"),
    8: Stage("Zombie Road", "#7d5ab5", "#43306e", "#d3b8f2", "#9be23f", "#c985c9"),
}

# Colours


def _rgb(color):
    return [int(color[i:i + 2], 16) / 255 for i in (1, 3, 5)]


def _hex(rgb):
    return "#" + "".join(f"{round(255 * min(1, max(0, v))):02x}" for v in rgb)


def mix(a, b, amount=0.5):
    """The colour `amount` of the way from a to b."""
    return _hex([x + (y - x) * amount for x, y in zip(_rgb(a), _rgb(b))])


def shade(color, amount=0.22):
    """The colour in shadow: darker and turned toward plum, so that it never goes muddy."""
    hue, saturation, value = colorsys.rgb_to_hsv(*_rgb(color))
    if saturation < 0.06:
        return mix(color, "#6f62a8", amount * 1.2)
    hue += math.copysign(amount * 0.11, (0.78 - hue + 0.5) % 1 - 0.5 if not 0.2 < hue < 0.3 else 1)
    return _hex(colorsys.hsv_to_rgb(hue % 1, min(1, saturation + amount * 0.45), value * (1 - amount * 0.8)))


def tint(color, amount=0.35):
    """The colour in warm light."""
    return mix(color, "#fffdf0", amount)


# Geometry


def _pairs(points):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


def polar(x, y, radius, degrees):
    """The point at that distance from (x, y); 0 degrees is up, and angles run clockwise."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def ellipse(x, y, rx, ry=None):
    ry = rx if ry is None else ry
    arc = f"A{rx:.1f},{ry:.1f} 0 0 1"
    return f"M{x - rx:.1f},{y:.1f} {arc} {x + rx:.1f},{y:.1f} {arc} {x - rx:.1f},{y:.1f}Z"


def box(x, y, w, h, r=0):
    """A rectangle from its top left corner, with corners rounded by r."""
    r = min(r, w / 2, h / 2)
    arc = f"a{r:g},{r:g} 0 0 1"
    return (f"M{x + r:g},{y:g} h{w - 2 * r:g} {arc} {r:g},{r:g} v{h - 2 * r:g} {arc} {-r:g},{r:g} "
            f"h{2 * r - w:g} {arc} {-r:g},{-r:g} v{2 * r - h:g} {arc} {r:g},{-r:g}Z")


def poly(points, rounding=0):
    """A closed polygon; `rounding` softens each corner over that distance."""
    if not rounding:
        return f"M{_pairs(points)}Z"

    def toward(a, b):
        t = min(0.5, rounding / (math.dist(a, b) or 1))
        return a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t

    corners = (f"{_pairs([toward(p, points[i - 1])])} Q{_pairs([p, toward(p, points[(i + 1) % len(points)])])}"
               for i, p in enumerate(points))
    return "M" + " L".join(corners) + "Z"


def smooth(points, closed=True):
    """A smooth curve through the points."""
    count = len(points)

    def at(i):
        return points[i % count] if closed else points[min(max(i, 0), count - 1)]

    d = f"M{_pairs(points[:1])}"
    for i in range(count if closed else count - 1):
        a, b, c, e = at(i - 1), at(i), at(i + 1), at(i + 2)
        d += " C" + _pairs([(b[0] + (c[0] - a[0]) / 6, b[1] + (c[1] - a[1]) / 6),
                            (c[0] - (e[0] - b[0]) / 6, c[1] - (e[1] - b[1]) / 6), c])
    return d + ("Z" if closed else "")


def star(x, y, radius, points=5, inner=0.52, rounding=None):
    corners = [polar(x, y, radius * (inner if i % 2 else 1), 180 * i / points) for i in range(2 * points)]
    return poly(corners, radius * 0.14 if rounding is None else rounding)


def heart(x, y, r):
    p = [(x + a * r, y + b * r) for a, b in ((0, .92), (-.45, .6), (-1, .2), (-1, -.3), (-1, -.95), (-.22, -1.05),
                                             (0, -.5), (.22, -1.05), (1, -.95), (1, -.3), (1, .2), (.45, .6), (0, .92))]
    return f"M{_pairs(p[:1])} C{_pairs(p[1:])}Z"


def egg(x, y, rx, ry):
    """An egg standing on its blunt end, centred on (x, y)."""
    p = [(x + a * rx, y + b * ry) for a, b in ((0, -1), (.55, -1), (1, -.3), (1, .22), (1, .7), (.56, 1), (0, 1),
                                               (-.56, 1), (-1, .7), (-1, .22), (-1, -.3), (-.55, -1), (0, -1))]
    return f"M{_pairs(p[:1])} C{_pairs(p[1:])}Z"


def puff(x, y, rx, ry, lobes=8, bulge=0.6):
    """A scalloped ellipse: a cloud, a bush, a tuft of wool."""
    p = [(x + rx * math.cos(a), y + ry * math.sin(a))
         for a in (2 * math.pi * (i + 0.22 * math.sin(i * 2.4)) / lobes for i in range(lobes))]
    return f"M{_pairs(p[-1:])}" + "".join(
        f" A{math.dist(p[i - 1], q) * bulge:.1f},{math.dist(p[i - 1], q) * bulge:.1f} 0 0 1 {_pairs([q])}"
        for i, q in enumerate(p)) + "Z"


def leaf(x1, y1, x2, y2, width=0.4):
    """A pointed leaf or petal between two points; `width` is relative to its length."""
    mx, my, nx, ny = (x1 + x2) / 2, (y1 + y2) / 2, (y1 - y2) * width, (x2 - x1) * width
    return f"M{_pairs([(x1, y1)])} Q{_pairs([(mx + nx, my + ny), (x2, y2), (mx - nx, my - ny), (x1, y1)])}Z"


# Paint: a colour, or a gradient from `linear` or `radial`

Gradient = namedtuple("Gradient", "id markup")


def _id(content):
    # Named after its content, so equal definitions may repeat and a picture's text never changes.
    return f"k{zlib.crc32(content.encode()):x}{len(content):x}"


def _gradient(tag, geometry, stops):
    body = ""
    for i, stop in enumerate(stops):
        offset, color, *opacity = (i / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        body += f'<stop offset="{offset:g}" stop-color="{color}" stop-opacity="{opacity[0] if opacity else 1:g}"/>'
    name = _id(geometry + body)
    return Gradient(name, f'<{tag} id="{name}" {geometry}>{body}</{tag}>')


def linear(*stops, to=(0, 1)):
    """A gradient over the shape, top to bottom by default. A stop is a colour or (offset, colour[, opacity])."""
    return _gradient("linearGradient", f'x1="0" y1="0" x2="{to[0]}" y2="{to[1]}"', stops)


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return _gradient("radialGradient", f'cx="{centre[0]}" cy="{centre[1]}" r="{radius}"', stops)


def _paint(paint):
    return (paint.markup, f"url(#{paint.id})") if isinstance(paint, Gradient) else ("", paint)


# Painting


def _join(parts):
    return "".join(part if isinstance(part, str) else _join(part) for part in parts if part)


def svg(w, h, *parts):
    """A whole picture. Parts are SVG text or any nesting of iterables of it; None is skipped."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}" '
            f'stroke-linejoin="round" stroke-linecap="round">{_join(parts)}</svg>')


def group(*parts, at=(0, 0), scale=1, rotate=0, flip=False, opacity=1):
    """The parts scaled, turned clockwise about their origin and moved to `at`."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    fade = f' opacity="{opacity:g}"' if opacity < 1 else ""
    return (f'<g transform="translate({at[0]:.1f} {at[1]:.1f}) rotate({rotate:g}) '
            f'scale({-sx if flip else sx:g} {sy:g})"{fade}>{_join(parts)}</g>')


def mirrored(*parts, x=0):
    """The parts and their reflection in the vertical line through x."""
    body = _join(parts)
    return body + group(body, at=(2 * x, 0), flip=True)


def clip(d, *parts):
    name = _id(d)
    return f'<clipPath id="{name}"><path d="{d}"/></clipPath><g clip-path="url(#{name})">{_join(parts)}</g>'


def fill(d, paint, opacity=1, outline=0, ink=INK):
    """A flat shape, outlined when `outline` gives a width."""
    defs, value = _paint(paint)
    stroke = f' stroke="{ink}" stroke-width="{outline:g}"' if outline else ""
    return f'{defs}<path d="{d}" fill="{value}" fill-opacity="{opacity:g}"{stroke}/>'


def line(d, color=INK, width=4, opacity=1, dash=None):
    dashes = f' stroke-dasharray="{dash}"' if dash else ""
    return f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width:g}" stroke-opacity="{opacity:g}"{dashes}/>'


def tube(d, color, width, outline=4):
    """An outlined thick line: a stem, a handle, a glyph."""
    return line(d, INK, width + 2 * outline) + line(d, color, width)


def shape(d, color, outline=4, depth=6, shine=0.45, inside=(), ink=INK):
    """The house shape: outlined, two-toned by a shadow `depth` wide, with a soft highlight.

    `inside` holds markings, which are clipped to the shape.
    """
    light = radial((0, WHITE, shine), (1, WHITE, 0), centre=(0.32, 0.22), radius=0.45)
    return _join([
        fill(d, shade(color)),
        clip(d, group(fill(d, color), at=(-depth * 0.55, -depth)), inside), shine and fill(d, light), outline
        and line(d, ink, outline)
    ])


def gloss(x, y, rx, ry, rotate=-30, opacity=0.8):
    """A crisp white highlight."""
    return group(fill(ellipse(0, 0, rx, ry), WHITE, opacity), at=(x, y), rotate=rotate)


def glow(x, y, radius, color=WHITE, opacity=0.8, ry=None):
    """A soft light, without the cost of a blur."""
    return fill(ellipse(x, y, radius, ry), radial((0, color, opacity), (0.45, color, opacity * 0.42), (1, color, 0)))


def shadow(x, y, rx, ry=None, opacity=0.22):
    """The shadow that a thing casts on the ground."""
    return fill(ellipse(x, y, rx, ry or rx * 0.25), INK, opacity)


def sparkle(x, y, radius, color=WHITE, opacity=1, outline=0):
    d = f"M{_pairs([(x, y - radius)])}" + "".join(
        f" Q{_pairs([polar(x, y, radius * 0.2, a - 45), polar(x, y, radius, a)])}" for a in (90, 180, 270, 360))
    return fill(d + "Z", color, opacity, outline)


def rays(x, y, radius, count=12, color=WHITE, opacity=0.7):
    """A sunburst that fades toward its rim."""
    step = 360 / count
    d = " ".join(
        poly([(x,
               y), polar(x, y, radius * 1.1, step * (i - 0.24)),
              polar(x, y, radius * 1.1, step * (i + 0.24))]) for i in range(count))
    return clip(d, fill(ellipse(x, y, radius), radial((0.15, color, opacity), (1, color, 0))))


def eye(x, y, r, look=(0, 0), iris=INK):
    """A large glossy eye; `look` moves the pupil, each way from -1 to 1."""
    px, py = x + look[0] * r * 0.22, y + look[1] * r * 0.22
    return _join([
        fill(ellipse(x, y, r, r * 1.12), WHITE, outline=max(2, r * 0.2)),
        fill(ellipse(px, py, r * 0.68, r * 0.8), iris),
        fill(ellipse(px, py, r * 0.42, r * 0.52), INK),
        fill(ellipse(px - r * 0.25, py - r * 0.34, r * 0.26), WHITE),
        fill(ellipse(px + r * 0.26, py + r * 0.32, r * 0.12), WHITE)
    ])


def text(words, x, y, size, paint=WHITE, outline=None, anchor="middle", drop=None, ink=INK):
    """Chunky outlined lettering with a drop edge; y is the middle of the capitals."""
    outline = size * 0.11 if outline is None else outline
    drop = outline * 0.6 if drop is None else drop
    defs, value = _paint(paint)
    weight = size * (0.06 if words.isascii() else 0.03)

    def layer(dy, style):
        return (f'<text x="{x:g}" y="{y + size * 0.35 + dy:.1f}" font-family="{FONT}" font-weight="bold" '
                f'font-size="{size:g}" text-anchor="{anchor}" {style}>{escape(words)}</text>')

    edge = f'fill="{ink}" stroke="{ink}" stroke-width="{2 * outline + weight:.1f}"'
    return _join([
        defs, outline and layer(drop, edge) + layer(0, edge),
        layer(0, f'fill="{value}" stroke="{value}" stroke-width="{weight:.1f}"')
    ])
