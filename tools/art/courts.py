"""The figures of the court cards: busts 60 wide about x = 0, from y = 0 down to y = 84."""

from svg import circle, darker, ellipse, group, line, mirrored, rect, shape

JACK, QUEEN, KING = 11, 12, 13
GOLD, SKIN, INK, WHITE = "#E3B23C", "#F7DABB", "#23252E", "#FFFDF7"
OUTLINE = {"stroke": INK, "stroke_width": 0.9, "stroke_linejoin": "round"}


def robe(color):
    return shape("M-30 84V72Q-28 58-9 54H9Q28 58 30 72V84Z", color) + rect(-5, 44, 10, 14, SKIN)


def face():
    return shape("M-12 22H12V36Q11 48 0 51Q-11 48-12 36Z", SKIN)


def features():
    eye = ellipse(5.4, 33, 1.4, 1.7, INK) + line("M2.8 29.4Q5.5 28 8.5 29.4", INK, 0.9)
    return mirrored(eye) + line("M0 34-1.4 39.5H0.8", darker(SKIN, 0.35), 0.9)


def king(color, trim):
    hair = "#E4E1DA"
    crown = "M-14 24-19 6-9 14 0 3 9 14 19 6 14 24Z"
    return group(
        robe(color),
        shape("M-8 58H8V84H-8Z", trim),
        mirrored(shape("M9 53 21 57Q14 68 14 84H6Q5 66 9 53Z", WHITE)),
        mirrored(shape("M11 22Q19 28 17 40Q22 50 11 51Z", hair)),
        face(),
        shape("M-12 37Q-8 44 0 41Q8 44 12 37Q15 56 0 66Q-15 56-12 37Z", hair),
        mirrored(shape("M0 41Q7 39 10 46Q3 47 0 43Z", WHITE)),
        shape("M-12 14Q0-1 12 14V20H-12Z", color),
        shape(crown, GOLD),
        rect(-14.5, 21, 29, 5, GOLD, 1.5),
        mirrored(circle(19, 5.5, 2.2, GOLD)),
        circle(0, 3, 2.4, GOLD),
        circle(0, 16, 2.4, color),
        **OUTLINE,
    ) + features() + mirrored(*(ellipse(x, y, 0.9, 1.8, INK) for x, y in ((13, 61), (10, 71))))


def queen(color, trim):
    hair = "#8A4B2A"
    pearls = (circle(x, 64.5 - x * x / 13, 1.6, WHITE) for x in (-8, -4.4, 0, 4.4, 8))
    return group(
        shape("M0 14Q18 14 18 34Q18 44 23 52Q24 62 12 62H-12Q-24 62-23 52"
              "Q-18 44-18 34Q-18 14 0 14Z", hair),
        robe(color),
        shape("M-18 57-12 74 0 84 12 74 18 57Z", trim),
        shape("M-5 48V54L-14 56Q-12 72 0 73Q12 72 14 56L5 54V48Z", SKIN),
        *pearls,
        face(),
        mirrored(shape("M0 19Q14 18 14 36Q10 26 0 23Z", hair), circle(13, 42, 1.9, GOLD)),
        shape("M-12 21-16 9-8 13-6 7 0 2 6 7 8 13 16 9 12 21Q0 16-12 21Z", GOLD),
        mirrored(circle(16, 8, 1.9, WHITE)),
        ellipse(0, 11.5, 2.2, 3, color),
        **OUTLINE,
    ) + features() + shape("M-3.6 43.4Q0 41.8 3.6 43.4Q0 47.6-3.6 43.4Z", "#C5302B")


def jack(color, trim):
    return group(
        robe(color),
        shape("M-22 59-14 55 18 84H4Z", GOLD),
        mirrored(shape("M0 58 7 51 17 57 9 67Z", WHITE)),
        mirrored(shape("M10 22H15Q15 36 19 43Q16 50 9 46Z", "#D9A441")),
        face(),
        shape("M3 16Q8-1 27 2Q24 14 8 20Z", WHITE),
        shape("M-14 24Q-27 16-15 10Q2 4 14 14Q19 20 14 24Z", trim),
        shape("M-14.5 21Q0 18 14.5 21V26Q0 23-14.5 26Z", color),
        circle(8, 19, 2.8, GOLD),
        **OUTLINE,
    ) + features() + line("M-3.4 43.5Q0 46 3.4 43.5M11 15Q16 7 24 4", "#9C4A38", 1)


FIGURES = {JACK: jack, QUEEN: queen, KING: king}
