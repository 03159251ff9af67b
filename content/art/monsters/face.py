"""Eyes, mouths and cheeks. At scale 1 a face suits a head about 220 wide."""
from .figure import GOLD, INK, WHITE, dark, light
from .shapes import box, oval, path, sym

TONGUE = "#ff7f93"
THROAT = "#7c2548"


def _shine(f, side, size=1):
    f.flat(oval(-6.5 * side * size, -9 * size, 7.5 * size, 8.5 * size), "#ffffff")
    f.flat(oval(8 * side * size, 9 * size, 3.4 * size), "#ffffff")


def _ball(f, side, iris, shape=None):
    f.flat(shape or oval(0, 0, 20, 24), INK, width=3.5,
           marks=[(oval(0, 9, 17, 15), iris), (oval(0, 19, 12, 8), light(iris, .55)), (oval(0, -1, 11.5, 13.5), INK)])
    _shine(f, side)


def _lash(f, side, iris):
    _ball(f, side, iris)
    f.flat("M6 -24 Q22 -22 32 -29 Q30 -18 22 -14 Q28 -13 33 -15 Q28 -5 18 -4", INK)


def _bold(f, side, iris):
    _ball(f, side, iris, path("M-19 -15 Q0 -28 20 -22 C27 8 16 24 0 24 C-14 24 -25 10 -19 -15"))
    f.line("M-20 -15 Q0 -29 27 -22", width=6)


def _angry(f, side, iris):
    f.flat("M-24 -4 L24 -22 C33 8 18 24 0 24 C-14 24 -25 14 -24 -4", WHITE, width=4.5,
           marks=[(oval(-3, 3, 15, 17), iris), (oval(-4, 2, 8.5, 11), INK), (oval(-4 - 5 * side, -1, 4.5), "#ffffff")])
    f.flat("M-31 1 L-27 -13 L30 -34 L32 -21", INK, width=2)


def _wide(f, side, iris):
    f.flat(oval(0, 0, 29, 31), WHITE, width=4.5)
    with f.at(-2, 1, .92):
        _ball(f, side, iris)


def _sleepy(f, side, iris):
    f.flat("M-21 -4 L21 -4 C22 28 -22 28 -21 -4", INK, width=3, marks=[(oval(0, 15, 14, 9), iris), (oval(0, 2, 10, 11), INK)])
    f.flat(oval(-7 * side, 4, 5), "#ffffff")
    f.line("M-23 -4 Q2 -9 28 -2", width=6.5)


def _glow(f, side, iris):
    f.glow(0, 0, 38, iris)
    f.flat(oval(0, 0, 16, 22), iris, marks=[(oval(0, -3, 10, 14), light(iris, .85))], width=3)


def _fierce(f, side, iris):
    f.glow(0, 2, 40, iris)
    f.flat("M-22 -2 L24 -20 C30 10 14 22 0 22 C-12 22 -22 14 -22 -2", iris, marks=[(oval(0, 4, 11), light(iris, .85))], width=4)


def _socket(f, side, iris):
    f.flat(oval(0, 0, 26, 29, -12), INK)
    f.glow(-1, 3, 24, iris)
    f.flat(oval(-1, 3, 12, 15), iris)
    _shine(f, side, .75)


def _button(f, side, iris):
    f.flat(oval(0, 0, 25), GOLD, marks=[(oval(0, 0, 18), dark(GOLD, .15))], width=4.5)
    f.line("M-8 -8 L8 8")
    f.line("M8 -8 L-8 8")


EYES = {"round": _ball, "lash": _lash, "bold": _bold, "angry": _angry, "wide": _wide, "sleepy": _sleepy, "glow": _glow,
        "fierce": _fierce, "socket": _socket, "button": _button,
        "happy": lambda f, side, iris: f.line("M-18 8 Q0 -20 18 8", width=7.5),
        "shut": lambda f, side, iris: f.line("M-19 2 Q0 20 21 0", width=7)}


def _open(f, shape="M-17 0 Q0 4 17 0 C19 30 -19 30 -17 0", teeth=()):
    f.flat(shape, THROAT, width=4, marks=[(oval(0, max(y for _, y in path(shape)), 14, 12), TONGUE)] + [(t, WHITE) for t in teeth])


def _cat(f):
    for _ in f.both():
        f.line("M0 0 C2 14 18 14 22 3")


def _nose(f):
    f.flat(sym("M0 -13 C16 -14 11 -2 0 2"), INK, marks=[(oval(-3, -9, 4, 2), "#a98bb0")])
    _cat(f)


def _pant(f):
    _open(f, "M-14 9 Q-5 12 0 2 Q5 12 14 9 C15 38 -15 38 -14 9")
    _nose(f)


def _buck(f):
    f.flat(box(0, 15, 8, 9), WHITE, width=3)
    _cat(f)
    f.flat(sym("M0 -10 C13 -11 9 -2 0 2"), TONGUE, width=3)


def _fang(f):
    _open(f, "M-26 -2 Q0 6 26 -2 C26 38 -26 38 -26 -2", ["M-22 -2 L-15 16 L-8 0", "M22 -2 L15 16 L8 0"])


def _jaws(f):
    upper = [[(x - 9, -8), (x, 19 - abs(x) / 4), (x + 9, -8)] for x in (-34, -12, 12, 34)]
    _open(f, "M-48 -2 Q0 14 48 -2 C44 56 -44 56 -48 -2", upper + [[(x - 9, 44), (x, 24), (x + 9, 44)] for x in (-23, 23)])


def _grr(f):
    f.flat("M-28 18 C-30 -6 30 -6 28 18 Q28 26 20 24 Q0 19 -20 24 Q-28 26 -28 18", WHITE, width=4.5)
    for x in (-13, 0, 13):
        f.line([(x, 2), (x, 21)], width=3)


def _smirk(f):
    f.flat("M7 10 L14 22 L19 5", WHITE, width=3)
    f.line("M-20 4 Q2 18 24 0")


def _beak(f, colour="#ffa53a"):
    f.flat("M-13 2 Q0 36 13 2", dark(colour), marks=[(oval(0, 8, 7, 7), THROAT)], width=4)
    f.flat(sym("M0 -17 Q14 -16 22 -2 Q10 6 0 11"), colour, marks=[(oval(-5, -9, 7, 3, -20), light(colour, .7))], width=4)


def _hook(f):
    f.flat(sym("M0 -22 C24 -22 20 6 0 26"), GOLD, marks=[(oval(13, 4, 12, 30), dark(GOLD, .15))], width=4)


def _stitch(f):
    f.line("M-24 6 Q0 20 24 6")
    for x, y in ((-14, 10), (0, 13), (14, 10)):
        f.line([(x, y - 6), (x, y + 6)], width=3.2)


MOUTHS = {"open": _open, "cat": _cat, "nose": _nose, "pant": _pant, "buck": _buck, "fang": _fang, "jaws": _jaws, "grr": _grr,
          "smirk": _smirk, "beak": _beak, "hook": _hook, "stitch": _stitch, None: lambda f: None,
          "smile": lambda f: f.line("M-14 3 Q0 18 14 3"),
          "wide": lambda f: _open(f, "M-38 -2 Q0 8 38 -2 C34 44 -34 44 -38 -2"),
          "o": lambda f: _open(f, oval(0, 9, 9, 11))}


def face(f, x, y, scale=1, eyes="round", mouth="smile", iris="#a8653c", gap=48, drop=20, blush="#ff7f9e"):
    """`eyes` names one kind, or "left/right"; `gap` and `drop` place them and the mouth around (x, y)."""
    kinds = eyes.split("/")
    with f.at(x, y, scale):
        f.eye_level = f.locate([(0, 8)])[0][1]
        for side in f.both(gap):
            if blush:
                f.flat(oval(22, 29, 18, 10.5), blush, .55)
            EYES[kinds[-1 if side > 0 else 0]](f, side, iris)
        with f.at(0, drop):
            MOUTHS[mouth](f)
