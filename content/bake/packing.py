"""Packs pictures into one tight sheet."""
from PIL import Image

from bake.errors import BakeError

LIMITS = (2048, 4096)  # the second only when the first cannot hold them
WIDTH_STEP = 64
BORDER = 1  # repeats a picture's edge, so that linear filtering never reads a neighbour


def trim(image):
    """Returns the picture without its transparent border, and where that lay in the whole."""
    box = image.getchannel("A").getbbox() or (0, 0, 1, 1)
    return image.crop(box), box[:2]


def pack(images):
    """Returns the sheet and the top left corner of each picture in it."""
    sizes = [(image.width + 2 * BORDER, image.height + 2 * BORDER) for image in images]
    sheet_size, corners = arrange(sizes)
    sheet = Image.new("RGBA", sheet_size)
    corners = [(x + BORDER, y + BORDER) for x, y in corners]
    for image, (x, y) in zip(images, corners):
        for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1), (-1, 0), (1, 0), (0, -1), (0, 1), (0, 0)):
            sheet.paste(image, (x + dx * BORDER, y + dy * BORDER))
    return sheet, corners


def arrange(sizes):
    """Tries several widths; returns the smallest sheet's size and a corner for each rectangle."""
    widest = max(w for w, _ in sizes)
    area = sum(w * h for w, h in sizes)
    for limit in LIMITS:
        widths = [width for width in range(limit, widest - 1, -WIDTH_STEP) if width * limit >= area]
        layouts = [_skyline(sizes, width) for width in widths]
        fitting = [layout for layout in layouts if layout[0][1] <= limit]
        if fitting:
            return min(fitting, key=lambda layout: layout[0][0] * layout[0][1])
    raise BakeError(f"its {len(sizes)} frames do not fit into {LIMITS[-1]}x{LIMITS[-1]} pixels")


def _skyline(sizes, width):
    """Lays each rectangle, tallest first, as near the top as it goes."""
    steps = [(0, width, 0)]  # left, right, and how far down that span is filled
    corners = [None] * len(sizes)
    for index in sorted(range(len(sizes)), key=lambda i: sizes[i][::-1], reverse=True):
        w, h = sizes[index]
        y, x = min((_depth(steps, i, left + w), left) for i, (left, _, _) in enumerate(steps) if left + w <= width)
        corners[index] = (x, y)
        steps = ([step for step in steps if step[1] <= x] + [(x, x + w, y + h)]
                 + [(max(left, x + w), right, depth) for left, right, depth in steps if right > x + w])
    size = tuple(max(corner[axis] + size[axis] for corner, size in zip(corners, sizes)) for axis in (0, 1))
    return size, corners


def _depth(steps, first, end):
    deepest = 0
    for left, _, depth in steps[first:]:
        if left >= end:
            break
        deepest = max(deepest, depth)
    return deepest
