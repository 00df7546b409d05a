"""The three decks, the backs and the jokers."""

from courts import FIGURES, GOLD
from ranks import ACE, RANKS, rank_name
from suits import CLUBS, DIAMONDS, HEARTS, SPADES, SUITS, pip
from svg import (around, circle, clipped, darker, document, group, lighter, line,
                 linear_gradient, mirrored, place, rect, ring, shape, star, text)

WIDTH, HEIGHT, CORNER = 100, 140, 9
BLACK, RED, WHITE, IVORY = "#1B1D24", "#C62C27", "#FCFAF4", "#F8EFD8"
TWO_COLORS = {SPADES: BLACK, HEARTS: RED, CLUBS: BLACK, DIAMONDS: RED}
FOUR_COLORS = {SPADES: "#383D49", HEARTS: "#C9342E", CLUBS: "#23874A", DIAMONDS: "#2568C4"}
# A court figure's main colour and its trim.
ROBES = {
    SPADES: ("#2C4A86", "#6F94CF"),
    HEARTS: ("#C62C27", "#2C4A86"),
    CLUBS: ("#2F3A44", "#2E8B66"),
    DIAMONDS: ("#D2452B", "#E8A33A"),
}
BACKS = ("#1F6B52", "#27508F", "#A62824")


def pair(y):
    return [(-1, y), (1, y)]


# Where the classic deck's pips lie, from -1 to 1 across and down.
CORNERS = pair(-1) + pair(1)
PIP_LAYOUTS = {
    2: [(0, -0.8), (0, 0.8)],
    3: [(0, -1), (0, 0), (0, 1)],
    4: CORNERS,
    5: CORNERS + [(0, 0)],
    6: CORNERS + pair(0),
    7: CORNERS + pair(0) + [(0, -0.5)],
    8: CORNERS + pair(0) + [(0, -0.5), (0, 0.5)],
    9: CORNERS + pair(-0.36) + pair(0.36) + [(0, 0)],
    10: CORNERS + pair(-0.33) + pair(0.33) + [(0, -0.67), (0, 0.67)],
}


def card(paper, *children, edge="#B9B4A6"):
    outline = rect(0.5, 0.5, WIDTH - 1, HEIGHT - 1, "none", CORNER, stroke=edge)
    inside = rect(0.5, 0.5, WIDTH - 1, HEIGHT - 1, paper, CORNER)
    return document(WIDTH, HEIGHT, inside, clipped("card", inside, *children), outline)


def large_index(rank, color):
    return place(30 if rank == 10 else 24, 10, rank_name(rank, color, 7), scale=1.02)


def figure(suit, rank):
    return FIGURES[rank](*ROBES[suit])


def large_index_face(suit, rank):
    color = TWO_COLORS[suit]
    parts = [large_index(rank, color)]
    if rank in FIGURES:
        parts += [place(67, 52, figure(suit, rank), scale=1.06), pip(suit, 22, 78, 32, color)]
    else:
        parts += [pip(suit, 19, 70, 22, color), pip(suit, 62, 101, 58, color)]
    return card(WHITE, *parts)


def four_color_face(suit, rank):
    color = FOUR_COLORS[suit]
    parts = [
        linear_gradient("paper", lighter(color, 0.08), darker(color, 0.18)),
        shape("M0 140V118L100 44V140Z", "#000", opacity=0.13),
        large_index(rank, "#FFF"),
    ]
    if rank in FIGURES:
        bust = FIGURES[rank](lighter(color, 0.3), darker(color, 0.3))
        parts += [place(68, 56, bust), pip(suit, 23, 82, 30, "#FFF")]
    else:
        parts += [pip(suit, 19, 70, 20, "#FFF"), pip(suit, 63, 102, 54, "#FFF")]
    return card("url(#paper)", *parts, edge=lighter(color, 0.55))


def classic_middle(suit, rank):
    """What lies between the indices, about the origin."""
    color = TWO_COLORS[suit]
    if rank == ACE:
        rays = around(24, line("M0-25V-28", "#B8923F", 1))
        return rays + ring(0, 0, 22, "#B8923F", 1) + pip(suit, 0, 0, 32, color)
    if rank in FIGURES:
        half = place(0, -58, figure(suit, rank), scale=0.72)
        panel = rect(-20, -61, 40, 122, "#EEDDB0", 4, stroke="#B8923F")
        belt = rect(-20, -2.5, 40, 5, GOLD, stroke=BLACK, stroke_width=0.6)
        return panel + clipped("panel", panel, around(2, half), belt)
    size = 26 if rank <= 3 else 20 if rank <= 7 else 17
    spots = PIP_LAYOUTS[rank]
    return "".join(pip(suit, x * 11.5, y * 49, size, color, turn=180 * (y > 0)) for x, y in spots)


def classic_face(suit, rank):
    color = TWO_COLORS[suit]
    narrow = 0.54 if rank == 10 else 0.7
    name = rank_name(rank, color, 6.8)
    corner = group(name, transform=f"translate(-34 -61) scale({narrow} 0.75)")
    corner += pip(suit, -35, -17, 18, color)
    return card(IVORY, place(50, 70, classic_middle(suit, rank), around(2, corner)), edge="#B9A878")


def back(color):
    field = rect(6, 6, 88, 128, color, 5)
    lattice = "".join(f"M{x} 0l140 140M{x + 140} 0l-140 140" for x in range(-140, 101, 10))
    medallion = (
        shape("M0-38 28 0 0 38-28 0Z", darker(color, 0.3), stroke="#E9CD8A", stroke_width=1.6),
        pip(SPADES, 0, -1, 28, "#E9CD8A"),
    )
    return card(
        WHITE,
        field,
        clipped("field", field, line(lattice, lighter(color, 0.28), 0.8)),
        rect(10.5, 10.5, 79, 119, "none", 3, stroke="#E9CD8A", stroke_width=1.3),
        place(50, 70, *medallion),
    )


def joker(color):
    point = shape("M0 14Q4-18 24-16Q34-13 34 0Q22-8 20 14Z", color) + circle(34, 3, 4, GOLD)
    cap = mirrored(point) + shape("M-10 14Q-12-16 0-32Q12-16 10 14Z", lighter(color, 0.3))
    cap += circle(0, -33, 4, GOLD) + rect(-22, 12, 44, 8, GOLD, 3)
    name = text(50, 121, "JOKER", 21, color)
    return card(WHITE, star(17, 19, 11, color), place(50, 72, cap), name)


def pictures():
    cards = [(suit, rank) for suit in SUITS for rank in RANKS]
    for deck, face in enumerate((large_index_face, four_color_face, classic_face), 1):
        for suit, rank in cards:
            yield f"pai/{deck}/poker_{suit * 100 + rank}", face(suit, rank)
    for number, color in enumerate(BACKS):
        yield f"pai/card_back_{number}", back(color)

    numbered = [large_index_face(suit, rank) for suit, rank in cards]
    for number, picture in enumerate(numbered + [joker(BLACK), joker(RED), back(BACKS[-1])]):
        yield f"pai/Pai_{number}", picture
