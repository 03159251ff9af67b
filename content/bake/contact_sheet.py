"""Lets an artist look at some pictures side by side without baking the rest."""
import sys
from fnmatch import fnmatchcase

from PIL import Image, ImageDraw, ImageFont

from bake import catalogue, pictures
from bake.errors import BakeError
from bake.jobs import Cache

WIDTH = 1800
GAP = 10
CAPTION_HEIGHT = 32
BACKGROUND = "#7f93a0"
BOUNDS = "#8a9daa"
CAPTION_FONT = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"


def print_list(content, globs):
    for picture in _matching(content, globs):
        print(picture.target, picture.source)


def draw(content, globs, file, cell, resources):
    art = _matching(content, globs)
    cache = Cache(resources.parent)
    jobs = [pictures.job(picture) for picture in art]
    cache.run(jobs)

    font = ImageFont.truetype(CAPTION_FONT, 12)
    placed = []
    x = y = bottom = GAP
    for picture, job in zip(art, jobs):
        image = Image.open(cache.folder(job) / f"full{picture.name[-4:]}").convert("RGBA")
        caption = f"{picture.name[:-4]}\n{picture.target.rpartition('/')[0]} {image.width}x{image.height}".strip()
        image.thumbnail((cell, cell), Image.Resampling.LANCZOS)
        width = max(image.width, *(round(font.getlength(line)) for line in caption.split("\n")))
        if x + width > WIDTH:
            x, y = GAP, bottom
        placed.append((x, y, x + width + GAP, image, caption))
        x += width + GAP
        bottom = max(bottom, y + image.height + CAPTION_HEIGHT + GAP)

    sheet = Image.new("RGB", (max(right for _, _, right, _, _ in placed), bottom), BACKGROUND)
    for x, y, _, image, caption in placed:
        sheet.paste(BOUNDS, (x, y, x + image.width, y + image.height))
        sheet.paste(image, (x, y), image)
        ImageDraw.Draw(sheet).text((x, y + image.height + 2), caption, "black", font, spacing=2)
    sheet.save(file, compress_level=3)


def _matching(content, globs):
    """A glob matches a whole target or its last part, with or without the ending."""
    faults = []
    art = catalogue.collect(content, faults)
    for fault in faults:  # a fault elsewhere need not keep the artist from looking
        print(fault, file=sys.stderr)
    found = [picture for picture in art
             if any(fnmatchcase(name, glob) or fnmatchcase(name[:-4], glob)
                    for glob in globs or ["*"] for name in (picture.target, picture.name))]
    if not found:
        raise BakeError(f"no picture matches {' '.join(globs)}")
    return found
