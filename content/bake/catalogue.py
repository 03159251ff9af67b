"""Finds every picture: those that the modules under art/ yield, and the plain files under art/svg/."""
import importlib
import re
import traceback
from dataclasses import dataclass
from functools import partial

from bake.jobs import parallel_map

TARGET = re.compile(r"(?:(ko|ja)/)?(?:([\w-]+)/)?([\w-]+\.(?:png|jpg))", re.ASCII)
DEFINES_ART = re.compile(r"^(def art\(|art =)", re.MULTILINE)


@dataclass
class Picture:
    target: str
    language: str  # empty for English
    sheet: str  # empty for a loose picture
    name: str
    svg: str
    source: str

    @property
    def origin(self):
        return f"{self.source}: {self.target}"


def collect(content, faults):
    modules = [path for path in sorted(content.glob("art/**/*.py")) if DEFINES_ART.search(path.read_text("utf-8"))]
    drawn = []
    for path, (pairs, fault) in zip(modules, parallel_map(partial(_run_module, content), modules)):
        drawn += [(target, svg, path) for target, svg in pairs]
        faults += [fault] if fault else []
    for path in sorted(content.glob("art/svg/**/*.svg")):
        target = path.relative_to(content / "art/svg").with_suffix("").as_posix()
        drawn.append((target if target.endswith(".jpg") else target + ".png", path.read_text("utf-8"), path))

    art = []
    for target, svg, path in drawn:
        match = TARGET.fullmatch(target)
        if match and not (match[2] and target.endswith(".jpg")):
            art.append(Picture(target, *match.groups(""), svg, str(path)))
        else:
            faults.append(f"{path}: {target}: a target is [ko/|ja/]NAME.png, NAME.jpg or SHEET/NAME.png")
    faults += _name_faults(art)
    return art


def _run_module(content, path):
    name = ".".join(path.relative_to(content).with_suffix("").parts).removesuffix(".__init__")
    try:
        return [(target, str(svg)) for target, svg in importlib.import_module(name).art()], None
    except Exception:  # whatever an artist's code raises is a fault of the content
        return [], f"{path}: {traceback.format_exc().rstrip()}"


def _name_faults(art):
    targets = {picture.target for picture in art}
    seen = {}
    for picture in art:
        # The engine finds a frame by its name alone, whichever sheet holds it.
        first = seen.setdefault((picture.language, bool(picture.sheet), picture.name), picture)
        if first is not picture:
            yield f"{picture.origin}: the name is taken by {first.origin}"
        if picture.language and picture.target.partition("/")[2] not in targets:
            yield f"{picture.origin}: there is no English picture to replace"
