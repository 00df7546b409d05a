"""Captioned badges, the game's name on the felt, and the signal meters."""

from suits import CLUBS, DIAMONDS, HEARTS, SPADES, pip
from svg import (SERIF, circle, darker, document, group, lighter, line, linear_gradient, place,
                 rect, text)

CREAM = "#FBF7EC"
ACTIONS = {
    "0": ("弃牌", "#565C66"),
    "1": ("加注", "#C9742A"),
    "2": ("跟注", "#24807A"),
    "3": ("让牌", "#3A8A4F"),
    "4": ("全下", "#B82E29"),
    "5": ("前注", "#7A5595"),
    "6": ("盲注", "#3567AC"),
    "maipai": ("埋牌", "#6B5B48"),
}
# Caption, colour, the name on the felt and the suits of the hole cards printed over it.
GAMES = (
    ("德州", "#24807A", "HOLD'EM", (SPADES, HEARTS)),
    ("奥马哈", "#7D548C", "OMAHA", (SPADES, HEARTS, CLUBS, DIAMONDS)),
    ("短牌", "#A9652C", "SHORT DECK", (CLUBS, DIAMONDS)),
)
GOOD, FAIR, POOR, UNLIT = "#5BCB84", "#E6BD52", "#E0554E", "#FFFFFF40"


def badge(width, height, color, caption="", corner=8):
    return document(
        width,
        height,
        linear_gradient("face", lighter(color, 0.06), darker(color, 0.08)),
        rect(0, 0, width, height, "url(#face)", corner),
        text(width / 2, height / 2 + 8.3, caption, 22, CREAM, weight="normal") if caption else "",
    )


def felt_print(name, suits):
    row = []
    for i, suit in enumerate(suits):
        outline = rect(-15, -21, 30, 42, "none", 4, stroke="#FFF", stroke_width=2)
        step = i - (len(suits) - 1) / 2
        card = outline + pip(suit, 0, 0, 19, "#FFF")
        row.append(place(110 + step * 39, 80 + step * step * 3, card, turn=step * 9))
    return document(220, 220, group(
        *row,
        text(110, 143, name, 27, "#FFF", SERIF, letter_spacing=1),
        line("M40 159H98M122 159H180", "#FFF", 1.5),
        pip(DIAMONDS, 110, 159, 11, "#FFF"),
        opacity=0.18,
    ))


def signal_bars(level):
    color = (POOR, POOR, FAIR, GOOD)[level]
    bars = (rect(2 + 7.5 * i, 21 - 6 * i, 5.5, 8 + 6 * i, color if i <= level else UNLIT, 1.5)
            for i in range(4))
    return document(32, 32, *bars)


def wifi_waves(lit):
    waves = ("M10 19.5Q16 14 22 19.5", "M6.5 15Q16 6.5 25.5 15", "M3 10.5Q16-1 29 10.5")
    arcs = (line(wave, CREAM if i < lit else UNLIT, 2.8) for i, wave in enumerate(waves))
    return document(32, 32, circle(16, 25, 3, CREAM), *arcs)


def pictures():
    for code, (caption, color) in ACTIONS.items():
        yield f"model/{code}", badge(72, 34, color, caption)
    for number, (caption, color, name, suits) in enumerate(GAMES):
        yield f"img/gtype_{number}", badge(84, 34, color, caption)
        yield f"img/gametype_{number}", felt_print(name, suits)
    # Despite its name ("loss"), the first goes behind scores above zero, which are red.
    yield "img/损失BG", badge(120, 40, "#B82E29", corner=20)
    yield "img/盈利BG", badge(120, 40, "#2A8452", corner=20)
    for level in range(4):
        yield f"wifi/信号{level}", signal_bars(level)
    for grade in (1, 2, 3):
        yield f"wifi/net_3g_{grade}", wifi_waves(4 - grade)
