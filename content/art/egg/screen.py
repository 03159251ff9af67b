"""The egg screen's own furniture."""
from art.kit import icons, panels
from art.kit.ink import GOLD, INK, RED, box, fill, group, poly, svg


def text_box():
    """The monster's speech bubble. The empty top hangs it below the chat bar, with its tail near the monster."""
    return svg(538, 316, group(panels.bubble(538, 178, tail=310), at=(0, 116)))


def warning_tape():
    stripes = " ".join(poly([(x, y + 16), (x + 16, y), (x + 36, y), (x + 20, y + 16)])
                       for x in range(-40, 640, 40) for y in (4, 104))
    return svg(640, 124, fill(box(0, 0, 640, 124), INK), fill(box(0, 24, 640, 76), RED), fill(stripes, GOLD))


def art():
    yield "ui002/monster_info_textbox.png", text_box()
    yield "egg_warning_tape.png", warning_tape()
    yield "egg_dagger_count.png", svg(100, 40, panels.pill(100, 40), icons.icon("dagger", 23, 20, 32))
