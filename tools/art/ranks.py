"""The ranks' names as pen strokes, which render several times faster than text."""

from svg import clipped, rect, shape

ACE = 14
RANKS = range(2, ACE + 1)

# Each stands from y = 0 to y = 40, about x = 0. The straight letters overshoot and are cut level.
ROUND = {
    2: "M-10 9Q-6 3 0 3C12 3 13 16 4 24L-9 35V37H13",
    3: "M-10 7Q-5 3 0 3C13 3 13 19-4 19C15 19 14 37 0 37Q-7 37-11 32",
    5: "M11 3.5H-7L-8.5 18.5C2 12 10 18 10 26C10 39-5 39-11 32",
    6: "M10 6.5C2-1-10 3-10 22C-10 42 10 40 10 26C10 14-4 14-10 24",
    8: "M0 19C-12 15-11 3 0 3S12 15 0 19C-14 23-13 37 0 37S14 23 0 19Z",
    9: "M-10 33.5C-2 41 10 37 10 18C10-2-10 0-10 14C-10 26 4 26 10 16",
    10: "M-20 9-12 3V40M10 3C-2 3-2 37 10 37S22 3 10 3Z",
    11: "M7 0V26C7 39-5 40-10 31",
    12: "M0 3C-17 3-17 37 0 37S17 3 0 3ZM2 26 15 42",
}
STRAIGHT = {
    4: "M6 44V2H4L-11 26V28H14",
    7: "M-12 3.5H10V5Q-1 20-2 44",
    13: "M-10-4V44M14-4-9 26M-1 16 14 44",
    ACE: "M-15 44-1 1H1L15 44M-9 28H9",
}


def rank_name(rank, color, weight):
    pen = {"stroke": color, "stroke_width": weight, "stroke_linejoin": "round"}
    if rank in ROUND:
        return shape(ROUND[rank], "none", **pen)
    return clipped("level", rect(-20, 0, 40, 40, "#000"), shape(STRAIGHT[rank], "none", **pen))
