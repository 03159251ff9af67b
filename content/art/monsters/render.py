"""Paints a figure as SVG: its full picture, its icon and its silhouette."""
from dataclasses import replace

from .figure import GOLD, INK, dark, light, mix
from .shapes import bounds, oval, path, polar, star

PICTURE_SIZE = 480
GROUND_ROW = 456
ICON_SIZE = 128

# (x, y, radius) of the glints around a rare or a legendary monster, as shares of its height from the middle.
GLINTS = {"R": ((-.44, -.36, .036), (.46, -.2, .028), (.4, -.44, .02)),
          "L": ((-.45, -.38, .055), (.46, -.3, .042), (.34, -.47, .028), (-.49, .1, .03), (.49, .26, .034), (-.3, -.48, .022))}


def _data(points, close=True):
    return "M" + " ".join("%.1f %.1f" % point for point in points) + ("Z" if close else "")


def _fill(points, colour, opacity=1):
    return f'<path d="{_data(points)}" fill="{colour}" fill-opacity="{opacity}"/>'


def _ink(points, colour, width, close=True, opacity=1):
    return (f'<path d="{_data(points, close)}" fill="none" stroke="{colour}" stroke-width="{width:.2f}" '
            f'stroke-opacity="{opacity}"/>')


def _crescent(points, dx, dy, colour, opacity):
    """What the shape no longer covers once it is moved by (dx, dy); the caller clips it to the shape."""
    moved = _data([(x + dx, y + dy) for x, y in points])
    return f'<path d="{_data(points)}{moved}" fill-rule="evenodd" fill="{colour}" fill-opacity="{opacity}"/>'


def _paint_part(name, stroke, line):
    left, top, right, bottom = bounds(stroke.points)
    width, height = right - left, bottom - top
    depth = min(19, min(width, height) * .15)
    inside = [_fill(*mark) for mark in stroke.marks]
    inside.append(_crescent(stroke.points, -depth * .7, -depth, mix(dark(stroke.colour, .6), "#7a3f9a", .25), .3))
    inside.append(_crescent(stroke.points, depth * .3 + 1, depth * .45 + 2, "#ffffff", .25))
    if stroke.gloss:
        x, y = left + width * .29, top + height * .2
        inside.append(_fill(oval(x, y, width * .11, height * .055, -30), "#ffffff", .7))
        inside.append(_fill(oval(x - width * .125, y + height * .125, width * .025), "#ffffff", .7))
    inked = stroke.points[int(len(stroke.points) * (1 - stroke.seam)):]
    return (f'<linearGradient id="g{name}" x2="0" y2="1"><stop stop-color="{stroke.fade or light(stroke.colour, .22)}"/>'
            f'<stop offset=".7" stop-color="{stroke.colour}"/></linearGradient>'
            f'<clipPath id="c{name}"><path d="{_data(stroke.points)}"/></clipPath>{_fill(stroke.points, f"url(#g{name})")}'
            f'<g clip-path="url(#c{name})">{"".join(inside)}</g>'
            + _ink(inked, INK, line * min(1, .45 + min(width, height) / 150), stroke.seam == 1))


def _paint(name, stroke, line):
    if stroke.kind == "part":
        return _paint_part(name, stroke, line)
    if stroke.kind == "line":
        return _ink(stroke.points, stroke.colour, stroke.width, False, stroke.opacity)
    if stroke.kind == "glow":
        return (f'<radialGradient id="g{name}"><stop offset=".35" stop-color="{stroke.colour}" stop-opacity=".8"/>'
                f'<stop offset="1" stop-color="{stroke.colour}" stop-opacity="0"/></radialGradient>'
                + _fill(stroke.points, f"url(#g{name})"))
    text = _fill(stroke.points, stroke.colour, stroke.opacity)
    if stroke.marks:
        text += (f'<clipPath id="c{name}"><path d="{_data(stroke.points)}"/></clipPath><g clip-path="url(#c{name})">'
                 + "".join(_fill(*mark) for mark in stroke.marks) + "</g>")
    return text + (_ink(stroke.points, INK, stroke.width) if stroke.width else "")


def _mass(figure, colour, width):
    """All parts as one solid: under the figure, it makes the outer outline heavier than the inner ones."""
    paths = "".join(f'<path d="{_data(stroke.points)}"/>' for stroke in figure.strokes if stroke.kind == "part")
    return f'<g fill="{colour}" stroke="{colour}" stroke-width="{width:.2f}">{paths}</g>'


def _painted(figure, size, stance, outer, inner):
    """The figure at (x, y, scale) in a picture of that size, with outlines that many pixels wide."""
    x, y, scale = stance
    frame = (-x / scale, -y / scale, (size - x) / scale, (size - y) / scale)
    strokes = [_confined(stroke, frame) if stroke.kind == "glow" else stroke for stroke in figure.strokes]
    return _moved(*stance, _mass(figure, INK, outer / scale) + "".join(_paint(i, s, inner / scale) for i, s in enumerate(strokes)))


def _confined(glow, frame):
    """A glow that the picture's edge cut off would show a hard line."""
    left, top, right, bottom = (pick(a, b) for pick, a, b in zip((max, max, min, min), bounds(glow.points), frame))
    return replace(glow, points=oval((left + right) / 2, (top + bottom) / 2, (right - left) / 2, (bottom - top) / 2))


def _document(size, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}" '
            f'stroke-linejoin="round" stroke-linecap="round">{body}</svg>')


def _moved(x, y, scale, body):
    return f'<g transform="translate({x:.2f} {y:.2f}) scale({scale:.4f})">{body}</g>'


def _stance(figure, span):
    """Where the figure's origin goes in the picture, and the scale at which it is `span` high or a little wider."""
    left, top, right, bottom = figure.extent()
    bottom = max(bottom, 0)
    scale = min(span / (bottom - top), min(span * 1.12, PICTURE_SIZE - 24) / (right - left))
    return PICTURE_SIZE / 2 - (left + right) / 2 * scale, GROUND_ROW - bottom * scale, scale


def eye_row(figure, span):
    """How far below the picture's top the eyes are."""
    _, y, scale = _stance(figure, span)
    return y + figure.eye_level * scale


def _aura(middle):
    """Golden rays behind a legendary monster, fading out before the picture's edge."""
    x = PICTURE_SIZE / 2
    reach = min(x, PICTURE_SIZE - middle)
    rays = "".join(_fill([(x, middle), polar(x, middle, reach, a - 7), polar(x, middle, reach, a + 7)], "url(#aura)")
                   for a in range(0, 360, 30))
    return (f'<radialGradient id="aura" gradientUnits="userSpaceOnUse" cx="{x}" cy="{middle}" r="{reach}">'
            '<stop offset=".45" stop-color="#fff0a0" stop-opacity=".7"/><stop offset="1" stop-color="#ffe27a" stop-opacity="0"/>'
            f'</radialGradient>{_fill(oval(x, middle, reach), "url(#aura)")}{rays}')


def _glints(grade, middle, span):
    shapes = [star(PICTURE_SIZE / 2 + x * span, middle + y * span, radius * span, 4, .32) for x, y, radius in GLINTS.get(grade, ())]
    return "".join(_ink(shape, GOLD, 4) + _fill(shape, "#fffbe0") for shape in shapes)


def picture(figure, span, grade):
    middle = GROUND_ROW - span / 2
    shadow = _fill(oval(PICTURE_SIZE / 2, GROUND_ROW, span * .36, 17), INK, .2)
    return _document(PICTURE_SIZE, (_aura(middle) if grade == "L" else "") + shadow + _glints(grade, middle, span)
                     + _painted(figure, PICTURE_SIZE, _stance(figure, span), 13, 5))


def _icon_fit(figure, span):
    """Icons keep a little of the difference in size between a young form and a grand one."""
    left, top, right, bottom = figure.extent()
    scale = (ICON_SIZE - 9) * min(1, (span / 420) ** .5) / max(right - left, bottom - top)
    return ICON_SIZE / 2 - (left + right) / 2 * scale, ICON_SIZE / 2 - (top + bottom) / 2 * scale, scale


def icon(figure, span):
    return _document(ICON_SIZE, _painted(figure, ICON_SIZE, _icon_fit(figure, span), 5.5, 1.6))


def silhouette(figure, span):
    x, y, scale = _icon_fit(figure, span)
    question = _ink(path("M-9 -9 C-9 -22 11 -22 10 -9 C9 -2 0 -3 0 5"), "#c9b0d2", 6, False) + _fill(oval(0, 16, 3.8), "#c9b0d2")
    return _document(ICON_SIZE, _moved(x, y, scale, _mass(figure, INK, 6 / scale) + _mass(figure, "#5c4066", .6 / scale))
                     + _moved(x, ICON_SIZE * .56, .85, question))
