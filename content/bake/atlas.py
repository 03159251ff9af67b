"""Builds the sheets: a PNG of trimmed frames, and the plist that says where each lies."""
import plistlib
from collections import defaultdict

from PIL import Image

from bake import packing, pictures
from bake.jobs import Job, digest, source_digest

VERSION = source_digest(__file__, packing.__file__)


def jobs(art, cache):
    sheets = defaultdict(dict)
    for picture in art:
        if picture.sheet:
            sheets[picture.language, picture.sheet][picture.name] = cache.folder(pictures.job(picture))

    result = []
    for (language, sheet), own_frames in sheets.items():
        frames = sorted((sheets["", sheet] | own_frames).items())  # a language's sheet stands in for the whole
        for size in pictures.SIZES:
            key = digest(VERSION, sheet, size, [(name, folder.name) for name, folder in frames])
            files = {name: folder / f"{size}.png" for name, folder in frames}
            names = (f"{sheet}.png", f"{sheet}.plist")
            outputs = {pictures.resource_path(size, language, name): name for name in names}
            result.append(Job(f"sheet {sheet}", key, _build, (sheet, files), outputs))
    return result


def _build(folder, sheet, files):
    sources = [Image.open(file).convert("RGBA") for file in files.values()]
    trimmed, offsets = zip(*map(packing.trim, sources))
    texture, corners = packing.pack(trimmed)
    frames = {
        name: {"frame": _pair(_pair(*corner), _pair(*image.size)), "offset": _pair(*offset),
               "sourceSize": _pair(*source.size)}
        for name, source, image, offset, corner in zip(files, sources, trimmed, offsets, corners)
    }
    pictures.save(texture, folder / f"{sheet}.png")
    plist = plistlib.dumps({"frames": frames, "metadata": {"textureFileName": f"{sheet}.png"}})
    (folder / f"{sheet}.plist").write_bytes(b"".join(line for line in plist.splitlines(True) if b"DOCTYPE" not in line))


def _pair(first, second):
    return f"{{{first},{second}}}"
