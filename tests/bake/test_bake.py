"""Runs the bake tool on small content folders."""
import json
import os
import plistlib
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

TOOL = Path(__file__).resolve().parents[2] / "content/bake/bake.py"
RED, BLUE = (255, 0, 0, 255), (0, 0, 255, 255)


def svg(colour, size=(20, 10), box=None):
    x, y, w, h = box or (0, 0, *size)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}">'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{colour}"/></svg>')


def module(pairs):
    return f"def art():\n    yield from {pairs!r}\n"


def numbers(text):
    return tuple(map(int, re.findall(r"\d+", text)))


class BakeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.cache = cls.enterClassContext(tempfile.TemporaryDirectory())

    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "build/resources"

    def run_tool(self, files, *options):
        for name, text in files.items():
            file = self.root / "content" / name
            file.parent.mkdir(parents=True, exist_ok=True)
            file.unlink() if text is None else file.write_text(text, "utf-8")
        return subprocess.run([sys.executable, TOOL, "--content", self.root / "content", "--out", self.out, *options],
                              env=os.environ | {"XDG_CACHE_HOME": self.cache}, capture_output=True, text=True)

    def bake(self, files, *options):
        result = self.run_tool(files, *options)
        self.assertEqual(result.returncode, 0, result.stderr)

    def frames(self, path):
        """Name -> the frame with one pixel around it, its offset and its source size."""
        plist = plistlib.loads((self.out / path).read_bytes())
        texture = Image.open((self.out / path).with_name(plist["metadata"]["textureFileName"])).convert("RGBA")
        result = {}
        for name, frame in plist["frames"].items():
            x, y, w, h = numbers(frame["frame"])
            result[name] = (texture.crop((x - 1, y - 1, x + w + 1, y + h + 1)), numbers(frame["offset"]),
                            numbers(frame["sourceSize"]))
        return result

    def test_frames_are_trimmed_extruded_and_never_overlap(self):
        boxes = {f"f{i}.png": (i % 5, i % 7, 3 + i * 7 % 40, 2 + i * 11 % 30) for i in range(40)}
        self.bake({"art/a.py": module([(f"s/{name}", svg(f"rgb({i},9,9)", (50, 40), box))
                                       for i, (name, box) in enumerate(boxes.items())])})
        frames = self.frames("lytResources/s.plist")
        for i, (name, (x, y, w, h)) in enumerate(boxes.items()):
            image, offset, source = frames[name]
            self.assertEqual((image.getcolors(), offset, source),
                             ([((w + 2) * (h + 2), (i, 9, 9, 255))], (x, y), (50, 40)))

    def test_a_language_sheet_is_whole_in_both_sizes(self):
        self.bake({"art/deep/a.py": module([("s/a.png", svg("red")), ("ko/s/a.png", svg("blue"))]),
                   "art/svg/s/b.svg": svg("red")})
        for folder, colour, size in (("", RED, (20, 10)), ("ko/", BLUE, (20, 10)),
                                     ("resources-small/", RED, (10, 5)), ("resources-small/ko/", BLUE, (10, 5))):
            frames = self.frames(f"{folder}lytResources/s.plist")
            self.assertEqual({name: (image.getpixel((2, 2)), source) for name, (image, _, source) in frames.items()},
                             {"a.png": (colour, size), "b.png": (RED, size)})

    def test_loose_pictures_keep_straight_alpha_or_none(self):
        self.bake({"art/a.py": module([("glass.png", svg("#ff000080")), ("wall.png", svg("red")),
                                       ("sky.jpg", svg("blue"))])})
        with Image.open(self.out / "resources-small/lytResources/glass.png") as glass, \
                Image.open(self.out / "lytResources/wall.png") as wall, \
                Image.open(self.out / "lytResources/sky.jpg") as sky:
            self.assertEqual((glass.getpixel((3, 3)), wall.mode, sky.format), ((255, 0, 0, 128), "RGB", "JPEG"))

    def test_a_rebake_touches_only_what_changed(self):
        self.bake({f"art/svg/{name}.svg": svg("red") for name in ("kept", "lost", "gone", "s/edited")})
        pictures = self.out / "lytResources"
        kept = (pictures / "kept.png").stat().st_mtime_ns
        (pictures / "lost.png").unlink()
        self.bake({"art/svg/gone.svg": None, "art/svg/s/edited.svg": svg("blue")})
        self.assertEqual((pictures / "kept.png").stat().st_mtime_ns, kept)
        self.assertTrue((pictures / "lost.png").exists())
        self.assertEqual(list(self.out.rglob("gone.png")), [])
        self.assertEqual(self.frames("lytResources/s.plist")["edited.png"][0].getpixel((2, 2)), BLUE)

    def test_an_unusable_cache_falls_back_to_the_build_folder(self):
        self.cache = os.devnull
        self.bake({"art/svg/a.svg": svg("red")})
        self.assertTrue(any((self.root / "build/bake-cache").iterdir()))

    def test_texts_layouts_and_data_arrive(self):
        layout = '{ // "no.png"\n "a": ["s/a.png", "font1.fnt", "@b", "@@", "ui/x.lyti", "http://x",], "member": "@m", }'
        self.bake({"text/strings/a.tsv": "key\ten\tko\tja\r\na\t5% sure %d\t%d 가\t%d あ\r\n",
                   "text/strings/b.tsv": "key\ten\tko\tja\n\nb\tB\tB\tB", "art/svg/s/a.svg": svg("red"),
                   "layouts/ui/x.lyti": layout, "data/build.py": "def build():\n    return {'level': []}\n"})
        self.assertEqual((self.out / "game-quimbodungeon-string.tsv").read_bytes().decode(),
                         "key\ten\tko\tja\na\t5% sure %d\t%d 가\t%d あ\nb\tB\tB\tB\n")
        self.assertEqual((self.out / "ui/x.lyti").read_text(), layout)
        self.assertEqual(json.loads((self.out / "game-data.json").read_text()), {"level": []})
        self.assertEqual(list(self.root.rglob("__pycache__")), [])

    def test_faults_name_file_and_place(self):
        layout, table = "layouts/ui/x.lyti", "text/strings/t.tsv"
        cases = [
            ({layout: '{\n"image": "s/no.png"}'}, 'x.lyti:2: there is no picture "s/no.png"'),
            ({layout: '{/*\n*/\n"font": "no.fnt"}'}, "x.lyti:3: there is no font"),
            ({layout: '{"file": "ui/no.lyti"}'}, "x.lyti:1: there is no layout"),
            ({layout: '{"text": "@no"}'}, "x.lyti:1: there is no text"),
            ({layout: '{"a": {"b": 1}, "b": 1,\n"a": 2}'}, 'x.lyti:2: "a" stands twice'),
            ({layout: '{\n"a" 1}'}, "x.lyti:2: Expecting"),
            ({table: "k\ta\tb\tc\nk\ta\tb\tc"}, 't.tsv:2: "k" already stands at'),
            ({table: "k\ta\tb"}, 't.tsv:1: "k" has no ja text'),
            ({table: "k\t%s %d\t%d %s\t%s %d"}, 't.tsv:1: "k" has the placeholders'),
            ({"art/svg/s/a.svg": svg("red"), "art/svg/t/a.svg": svg("red")}, "t/a.png: the name is taken"),
            ({"art/svg/s/a.svg": svg("red"), "art/svg/s.svg": svg("red")}, "s.png is also made by"),
            ({"art/svg/ja/a.svg": svg("red")}, "ja/a.png: there is no English picture"),
            ({"art/a.py": module([("../a.png", svg("red"))])}, "a.py: ../a.png: a target is"),
            ({"art/a.py": module([("a.png", "<svg")])}, "a.py: a.png: "),
            ({"art/a.py": "def art():\n    1 / 0"}, 'a.py", line 2'),
            ({"data/build.py": "def build():\n    raise ValueError('egg.json: row 3')"}, "egg.json: row 3"),
            ({"data/build.py": "def build():\n    return {}", "art/svg/s/a.svg": svg("red"), "art/svg/b.svg": svg("red"),
              "data/assets.py": "def needed(data):\n    yield 'e.json', 'one', ['*/a.png']\n"
                                "    yield 'e.json', 'two', ['b.png', '*/b.png']"},
             'e.json: two: there is no picture "*/b.png"'),
        ]
        for files, message in cases:
            with self.subTest(message):
                self.setUp()
                result = self.run_tool(files)
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stderr)
                self.assertFalse(self.out.exists())

    def test_a_contact_sheet_holds_only_the_matching_pictures(self):
        sheet = self.root / "sheet.png"
        self.bake({"art/svg/s/a.svg": svg("red"), "art/svg/s/b.svg": svg("blue")}, "--sheet", sheet, "s/a*")
        colours = set(Image.open(sheet).convert("RGBA").getdata())
        self.assertEqual((RED in colours, BLUE in colours), (True, False))
