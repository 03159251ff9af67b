"""Renders one SVG at full and at half size."""
import io
import subprocess

from PIL import Image

from bake.errors import BakeError
from bake.jobs import Job, digest, source_digest

VERSION = source_digest(__file__)

# The name of each size in the cache, and the folder of the resources that holds it.
SIZES = {"full": "", "half": "resources-small/"}


def resource_path(size, language, name):
    return f"{SIZES[size]}{language + '/' if language else ''}lytResources/{name}"


def job(picture):
    suffix = picture.name[-4:]
    loose = {resource_path(size, picture.language, picture.name): size + suffix for size in SIZES}
    key = digest(VERSION, suffix, picture.svg)
    return Job(picture.origin, key, _render, (picture.svg, suffix), {} if picture.sheet else loose)


def save(image, file):
    """Colours keep straight alpha; a picture with nothing to see through gets no alpha at all."""
    if file.suffix == ".jpg":
        image.convert("RGB").save(file, quality=92, subsampling=0)
    else:
        opaque = image.getchannel("A").getextrema()[0] == 255
        (image.convert("RGB") if opaque else image).save(file, compress_level=3)


def _render(folder, svg, suffix):
    result = subprocess.run(["rsvg-convert"], input=svg.encode(), capture_output=True)
    if result.returncode != 0:
        raise BakeError(result.stderr.decode(errors="replace").strip())
    image = Image.open(io.BytesIO(result.stdout)).convert("RGBA")
    save(image, folder / f"full{suffix}")
    half = ((image.width + 1) // 2, (image.height + 1) // 2)
    save(image.resize(half, Image.Resampling.HAMMING), folder / f"half{suffix}")
