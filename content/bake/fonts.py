"""Draws the bitmap fonts: printable ASCII, fattened, gradient-filled and outlined, in the text .fnt format."""
import os
from dataclasses import dataclass

from PIL import Image, ImageChops, ImageDraw, ImageFont, ImageOps

from bake import packing, pictures
from bake.errors import BakeError
from bake.jobs import Job, digest, source_digest

VERSION = source_digest(__file__, packing.__file__, pictures.__file__)
TYPEFACE = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"
PLUM = "#3b1f3f"
CHARACTERS = [chr(code) for code in range(32, 127)]
OVERSAMPLING = 4

# As fractions of the font's size.
LINE_HEIGHT = 1.25
BASELINE = 0.95  # puts capitals and digits in the middle of the line
CAP_HEIGHT = 0.7
FATTENING = 0.03
OUTLINE = 0.085
DROP = 0.045  # the outline is this much thicker below
TRACKING = 0.06  # keeps a glyph's outline off its neighbour's fill


@dataclass(frozen=True)
class Style:
    size: int
    gradient: tuple  # top, middle, bottom
    even_digits: bool = False  # so that a running clock does not jitter


STYLES = {
    "font1": Style(64, ("#ffffff", "#ffffff", "#e6dcec")),
    "font2": Style(56, ("#fffbd6", "#ffe14d", "#ffa726")),
    "font3": Style(72, ("#fff27a", "#ffa023", "#f5402c")),
    "cooper54_red_": Style(54, ("#ffc4b8", "#ff6257", "#e02a48")),
    "cooper54_green_": Style(54, ("#eaffb8", "#8ce64f", "#35b558")),
    "verdana": Style(32, ("#ffffff", "#ffffff", "#f2ecf5"), even_digits=True),
}


def jobs():
    return [
        Job(f"font {name}", digest(VERSION, name, size), _build, (name, style, style.size // divisor),
            {pictures.resource_path(size, "", file): file for file in (f"{name}.fnt", f"{name}.png")})
        for name, style in STYLES.items() for size, divisor in (("full", 1), ("half", 2))
    ]


def _build(folder, name, style, size):
    if not os.path.exists(TYPEFACE):
        raise BakeError(f"{TYPEFACE} is missing: install fonts-quicksand")
    font = ImageFont.truetype(TYPEFACE, size * OVERSAMPLING)
    fill = _gradient(style, font.size)
    images, offsets, advances = zip(*(_glyph(character, font, fill, style) for character in CHARACTERS))
    page, corners = packing.pack(images)
    pictures.save(page, folder / f"{name}.png")

    lines = [
        f'info face="{name}" size={size} bold=1 italic=0 charset="" unicode=1 stretchH=100 smooth=1 aa=1 '
        "padding=0,0,0,0 spacing=0,0",
        f"common lineHeight={round(size * LINE_HEIGHT)} base={round(size * BASELINE)} scaleW={page.width} "
        f"scaleH={page.height} pages=1 packed=0",
        f'page id=0 file="{name}.png"',
        f"chars count={len(CHARACTERS)}",
    ]
    for character, image, (x, y), (left, top), advance in zip(CHARACTERS, images, corners, offsets, advances):
        lines.append(f"char id={ord(character)} x={x} y={y} width={image.width} height={image.height} "
                     f"xoffset={left} yoffset={top} xadvance={advance} page=0 chnl=15")
    (folder / f"{name}.fnt").write_text("\n".join(lines) + "\n")


def _gradient(style, em):
    """A canvas of two ems by two, on which the line's top left corner is half an em in."""
    ramp = Image.new("L", (2 * em, 2 * em), 255)
    top, height = round(em * (0.5 + BASELINE - CAP_HEIGHT)), round(em * CAP_HEIGHT)
    ramp.paste(0, (0, 0, ramp.width, top))
    ramp.paste(Image.linear_gradient("L").resize((ramp.width, height)), (0, top))
    first, middle, last = style.gradient
    return ImageOps.colorize(ramp, first, last, middle)


def _glyph(character, font, fill, style):
    """Returns the picture, its offset from the pen at the top of the line, and the advance."""
    em = font.size
    margin = em // 2 // OVERSAMPLING
    width = font.getlength(character)
    advance = (font.getlength("0") if style.even_digits and character.isdigit() else width) + em * TRACKING
    pen = (margin * OVERSAMPLING + (advance - width) / 2, margin * OVERSAMPLING + em * BASELINE)

    def mask(grown):
        image = Image.new("L", fill.size)
        ImageDraw.Draw(image).text(pen, character, 255, font, "ls", stroke_width=round(em * grown))
        return image

    outline = mask(FATTENING + OUTLINE)
    image = Image.composite(fill, Image.new("RGB", fill.size, PLUM), mask(FATTENING))
    image.putalpha(ImageChops.lighter(outline, ImageChops.offset(outline, 0, round(em * DROP))))
    image, (left, top) = packing.trim(image.reduce(OVERSAMPLING))
    offset = (0, 0) if character == " " else (left - margin, top - margin)
    return image, offset, round(advance / OVERSAMPLING)
