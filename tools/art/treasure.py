"""The two currencies, and the heaps of them that the shop sells."""

from suits import SPADES, pip
from svg import (circle, document, ellipse, line, linear_gradient, place, radial_gradient, rect,
                 ring, shape, star)

GOLD, PALE_GOLD, DEEP_GOLD = "#EDBE45", "#FCE9A2", "#B27F1E"
FACETS = (
    ("M-17-22H17L30-6 0 27-30-6Z", "#43B4F0"),
    ("M-17-22-13-6H-30Z", "#9BE0FF"),
    ("M-17-22H0L-13-6Z", "#C9F0FF"),
    ("M0-22 13-6H-13Z", "#E9FAFF"),
    ("M0-22H17L13-6Z", "#8AD8FD"),
    ("M17-22 30-6H13Z", "#5CC3F6"),
    ("M-13-6H13L0 27Z", "#78D2FC"),
    ("M13-6H30L0 27Z", "#2487D3"),
)


def diamond(x, y, scale, turn=0):
    edge = line(FACETS[0][0], "#1B69AE", 1.6)
    return place(x, y, edge, *(shape(*facet) for facet in FACETS), scale=scale, turn=turn)


def coin(x, y, scale, turn=0):
    face = (
        circle(0, 1.5, 28, DEEP_GOLD),
        circle(0, -1, 28, "url(#coin)"),
        circle(0, -1, 21, "#DFA62F"),
        ring(0, -1, 21, DEEP_GOLD, 1.5),
        pip(SPADES, 0, -0.5, 27, DEEP_GOLD),
        pip(SPADES, 0, -2.2, 27, PALE_GOLD),
    )
    return place(x, y, *face, scale=scale, turn=turn)


def stack(x, y, count):
    flat = (
        shape("M-20 0V6A20 8 0 0 0 20 6V0Z", "#D19A2A", stroke="#8F6314", stroke_width=0.8),
        ellipse(0, 0, 20, 8, "url(#coin)"),
        ellipse(0, 0, 14, 5, "#E5B03A"),
    )
    return "".join(place(x + i % 2, y - 7 * i, *flat) for i in range(count))


def heap(item, rows, bottom):
    """Rows of the item from the top down; `rows` gives how many each has."""
    items = []
    for row, count in enumerate(rows):
        y = bottom - 14 * (len(rows) - 1 - row)
        for i in range(count):
            turn = (i * 37 + row * 23) % 60 - 30
            items.append(item(80 + 22 * (i - (count - 1) / 2), y, 0.5, turn))
    return "".join(items)


def sack(item, color):
    return (
        heap(item, (2, 3), 38)
        + shape("M46 38Q80 50 114 38L102 58Q134 82 122 106Q116 116 80 116T38 106"
                "Q26 82 58 58Z", color)
        + shape("M102 58Q134 82 122 106Q116 116 80 116Q122 104 94 60Z", "#000", opacity=0.18)
        + line("M57 58Q80 65 103 58", GOLD, 5)
        + item(79, 89, 0.58)
        + item(126, 106, 0.42, 20)
    )


def chest(item, color, rows):
    trim = {"stroke": GOLD, "stroke_width": 4, "stroke_linejoin": "round"}
    return (
        shape("M30 70 24 32Q24 18 40 18H120Q136 18 136 32L130 70Z", "#2A1A14", **trim)
        + heap(item, rows, 64)
        + rect(26, 70, 108, 44, color, 4, **trim)
        + line("M48 72V112M112 72V112", GOLD, 5)
        + rect(70, 68, 20, 24, "url(#coin)", 4)
        + line("M80 77V84", "#5A3A10", 4)
    )


def picture(width, height, *children):
    return document(width, height, linear_gradient("coin", PALE_GOLD, GOLD, "#DDA532"), *children)


def package(glow, drawing):
    halo = radial_gradient("halo", glow + "66", glow + "00") + ellipse(80, 66, 80, 62, "url(#halo)")
    glints = (star(x, y, size, "#FFF", 4, 0.22) for x, y, size in ((142, 26, 8), (16, 54, 6)))
    return picture(160, 128, halo, drawing, *glints)


def hoard(item, color):
    spilt = item(18, 108, 0.48, -20) + item(142, 108, 0.48, 24) + item(116, 114, 0.4, -10)
    return chest(item, color, (1, 2, 3, 4)) + spilt


def fortune(item, color):
    """A hoard that has run over on both sides."""
    mound = heap(item, (1, 2, 3), 112)
    return (
        place(8, 2, chest(item, color, (1, 2, 3, 4)), scale=0.9)
        + place(-24, 30, mound, scale=0.74)
        + place(66, 30, mound, scale=0.74)
        + item(80, 108, 0.55)
    )


def pictures():
    yield "common/diamond", picture(64, 64, diamond(32, 30, 1))
    yield "common/gold", picture(64, 64, coin(32, 32, 1.04))
    diamonds = (
        diamond(80, 66, 1.2),
        diamond(104, 76, 0.85, 16) + diamond(66, 66, 1.2, -10),
        diamond(42, 80, 0.85, -22) + diamond(118, 80, 0.85, 22) + diamond(80, 64, 1.35),
        sack(diamond, "#6A4394"),
        chest(diamond, "#2C4A86", (3, 4)),
        hoard(diamond, "#6A4394"),
        fortune(diamond, "#A62824"),
    )
    golds = (
        stack(68, 84, 3) + coin(98, 76, 0.75),
        stack(80, 78, 6) + stack(54, 94, 3) + coin(104, 86, 0.75),
        stack(66, 80, 8) + stack(104, 84, 6) + stack(42, 98, 4) + stack(122, 102, 2)
        + coin(82, 94, 0.75),
        sack(coin, "#9A6234"),
        chest(coin, "#7A4526", (3, 4)),
        hoard(coin, "#A62824"),
        fortune(coin, "#6A4394"),
    )
    for name, glow, drawings in (("diamond", "#43B4F0", diamonds), ("gold", GOLD, golds)):
        for number, drawing in enumerate(drawings, 1):
            yield f"shop/{name}_{number}", package(glow, drawing)
