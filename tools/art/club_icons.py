"""The 24 built-in club icons: emblems in gold and ivory within 46 units of the origin."""

from suits import CLUBS, DIAMONDS, HEARTS, SPADES, pip
from svg import (around, circle, darker, document, ellipse, lighter, line, mirrored, place,
                 radial_gradient, rect, ring, shape, star)

GOLD, BRONZE, IVORY, RED, INK = "#EBC565", "#B98C38", "#FBF4E0", "#D23B34", "#1D1B22"


def laurel():
    leaf = shape("M0 0Q-6-6-1-14Q4-7 0 0ZM0 0Q2-9 10-10Q9-2 0 0Z", GOLD)
    branch = (place(0, 0, place(38, 0, leaf), turn=turn) for turn in range(-20, 81, 19))
    return mirrored(*branch) + pip(SPADES, 0, -6, 52, IVORY)


def crown():
    return (
        shape("M-29 16-37-17-16-2 0-29 16-2 37-17 29 16Z", GOLD)
        + shape("M0-29 16-2 37-17 29 16H0Z", BRONZE, opacity=0.4)
        + rect(-30, 19, 60, 9, GOLD, 3)
        + mirrored(circle(37, -19, 4.5, IVORY), circle(18, 8, 2.8, IVORY))
        + circle(0, -32, 5, IVORY)
        + pip(DIAMONDS, 0, 3, 18, RED)
    )


def aces():
    def card(x, turn, suit, color):
        face = rect(-20, -29, 40, 58, IVORY, 5, stroke=BRONZE, stroke_width=1.5)
        letter = line("M-16-15-12.5-24-9-15M-15-18H-10", color, 1.8)
        return place(x, 0, face, letter, pip(suit, 0, 3, 23, color), turn=turn)

    return card(-15, -16, HEARTS, RED) + card(14, 13, SPADES, INK)


def anchor():
    arm = line("M0 35Q24 34 30 12", GOLD, 7) + shape("M33 1 39 19 21 14Z", GOLD)
    stock = line("M0-22V35M-17-12H17", GOLD, 7)
    rope = line("M14-2Q-22 2-12 12T14 18", IVORY, 3)
    return rope + mirrored(arm) + stock + ring(0, -30, 7.5, GOLD, 5)


def peaks():
    return (
        circle(22, -23, 11, GOLD)
        + shape("M0 27 20-8 40 27Z", BRONZE)
        + shape("M-40 27-8-30 24 27Z", GOLD)
        + shape("M-8-30 24 27H0L-9 6Z", BRONZE, opacity=0.55)
        + shape("M-8-30 5-7-3-11-8-3-13-11-21-7Z", IVORY)
        + line("M-24 35H24", IVORY, 3)
    )


def flame():
    fire = "M2-42Q4-26 20-12Q32 0 30 14Q26 39 0 39T-30 14Q-31-2-19-13Q-18-3-12 0Q-18-26 2-42Z"
    core = place(0, 11, shape(fire, GOLD), scale=0.72)
    return shape(fire, "#F08A34") + core + pip(SPADES, 0, 22, 24, INK)


def wings():
    wing = shape("M10-12Q26-26 47-24Q44-13 32-9L43-10Q39 1 28 2L36 3Q30 13 12 12Z", IVORY)
    shield = shape("M0-24 18-17V6Q18 24 0 34Q-18 24-18 6V-17Z", GOLD, stroke=BRONZE, stroke_width=2)
    return mirrored(wing) + shield + star(0, 2, 13, INK) + star(0, -36, 6, GOLD)


def lotus():
    def petal(turn, color):
        leaf = shape("M0 0C-19-14-15-36 0-52C15-36 19-14 0 0Z", color, stroke="#9C4468")
        return place(0, 20, leaf, turn=turn, scale=1 - turn / 450)

    flower = mirrored(petal(72, "#EE8FAE"), petal(36, "#F8C4D2")) + petal(0, IVORY)
    return flower + line("M-26 29H26M-13 37H13", GOLD, 3.5)


def dice():
    def die(x, y, turn, color, spot, spots):
        dots = (circle(10 * i, 10 * j, 3.8, spot) for i, j in spots)
        return place(x, y, rect(-20, -20, 40, 40, color, 8), *dots, turn=turn)

    three = [(-1, -1), (0, 0), (1, 1)]
    five = three + [(1, -1), (-1, 1)]
    return die(16, -14, 18, GOLD, INK, three) + die(-15, 14, -14, IVORY, RED, five)


def knight():
    head = ("M-18 24Q-18 8-2-4Q-10-2-16 0L-23 5Q-32 3-31-5L-14-27-12-39-3-31Q28-28 21 24Z")
    return (
        shape("M0-34Q38-32 27 24H14Z", BRONZE)
        + shape(head, IVORY)
        + circle(-12, -18, 2.5, INK)
        + rect(-22, 23, 51, 6, GOLD, 3)
        + rect(-26, 31, 57, 7, GOLD, 3)
    )


def compass():
    needle = shape("M0-45 8-8 0 0Z", BRONZE) + shape("M0-45-8-8 0 0Z", IVORY)
    between = place(0, 0, star(0, 0, 30, GOLD, 4, 0.3), turn=45)
    return ring(0, 0, 33, GOLD, 3) + between + around(4, needle) + circle(0, 0, 4, RED)


def moon():
    stars = (star(x, y, size, IVORY) for x, y, size in ((14, -8, 12), (32, -21, 6), (12, -31, 4)))
    return shape("M-6-37A37 37 0 1 0 35 13A32 32 0 0 1-6-37Z", GOLD) + "".join(stars)


def swords():
    sword = (
        shape("M0-50 5.5-40V20H-5.5V-40Z", IVORY)
        + shape("M0-50 5.5-40V20H0Z", "#BFC5CC")
        + line("M0 22V39", BRONZE, 6)
        + line("M-13 21H13", GOLD, 5.5)
        + circle(0, 42, 5, GOLD)
    )
    return mirrored(place(0, 0, sword, turn=42)) + pip(DIAMONDS, 0, -31, 17, GOLD)


def clover():
    leaves = around(4, pip(HEARTS, 0, -19, 35, "#8FDB96"), line("M0-4V-22", "#3E9A5A", 1.8))
    return line("M0 0Q-2 30 8 43", GOLD, 4) + place(0, -3, leaves, turn=45) + circle(0, -3, 4, GOLD)


def trophy():
    return (
        mirrored(line("M20-25H34Q34-2 15 1", BRONZE, 5))
        + shape("M-23-34H23V-16Q23 8 5 12V22L14 27H-14L-5 22V12Q-23 8-23-16Z", GOLD)
        + rect(-21, 27, 42, 10, IVORY, 2)
        + star(0, -14, 12, IVORY)
    )


def wolf():
    return mirrored(
        shape("M-0.3-22H10L29-39 31-10 39 6 22 18 8 39H-0.3Z", "#C5CEDA"),
        shape("M17-20 26-29 26-13Z", INK),
        shape("M39 6 22 18 8 39H-0.3V20L10 8Z", IVORY),
        shape("M-0.3-22H10L5 2 7 24H-0.3Z", "#8794A8"),
        shape("M8 1 23-7 19 2Z", INK),
        circle(16, -0.8, 1.8, GOLD),
        shape("M-0.3 24H7L4 32H-0.3Z", INK),
    )


def lantern():
    ribs = (ellipse(0, -4, rx, 25, "none", stroke=GOLD, stroke_width=1.5) for rx in (9, 22))
    return (
        line("M0-44V-30M0 24V33M-4 34V44M0 34V45M4 34V44", GOLD, 2.5)
        + ellipse(0, -4, 33, 26, "#E5483A")
        + "".join(ribs)
        + rect(-14, -34, 28, 7, GOLD, 2)
        + rect(-14, 19, 28, 7, GOLD, 2)
    )


def sailboat():
    return (
        shape("M3-40Q30-18 32 10H3Z", IVORY)
        + shape("M-3-30V10H-30Q-12-8-3-30Z", GOLD)
        + shape("M-36 15H38L26 28H-26Z", BRONZE)
        + line("M-27 35q6.7-6 13.5 0t13.5 0 13.5 0 13.5 0", "#9ADCF0", 3.5)
    )


def horseshoe():
    shoe = ("M-30-33H-12V-25C-26 0-18 22 0 22S26 0 12-25V-33H30V-25H27"
            "C44 6 30 39 0 39S-44 6-27-25H-30Z")
    nails = (circle(x, y, 2.2, INK) for x, y in ((23, -14), (27, 2), (23, 18), (10, 29)))
    return shape(shoe, GOLD) + mirrored(*nails) + star(0, 1, 13, IVORY)


def lightning():
    bolt = shape("M12-45-24 7H-3L-11 45 25-11H4Z", GOLD, stroke=INK, stroke_width=2.5)
    return ring(0, 0, 32, IVORY, 5) + bolt


def pagoda():
    def storey(y, scale):
        roof = shape("M-39-5Q-20-2-12-14H12Q20-2 39-5Q35 4 24 4H-24Q-35 4-39-5Z", GOLD)
        walls = rect(-18, 4, 36, 15, IVORY) + shape("M-5 19V12A5 5 0 0 1 5 12V19Z", RED)
        return place(0, y, walls, roof, scale=scale)

    return line("M0-45V-32", GOLD, 3) + storey(-25, 0.62) + storey(-5, 0.82) + storey(19, 1)


def cocktail():
    return (
        circle(25, -27, 12, GOLD)
        + ring(25, -27, 8, IVORY, 1.5)
        + shape("M-32-26H30L-1 9Z", IVORY)
        + shape("M-22-19H20L-1 4Z", "#EE6F7E")
        + line("M-1 8V35M-16 36H14", IVORY, 4.5)
        + line("M-20-38-1-8", GOLD, 2.2)
        + circle(-5, -14, 4.5, "#7DB84F")
    )


def rocket():
    ship = (
        shape("M-8 22Q-10 36 0 48Q10 36 8 22Z", "#F08A34"),
        mirrored(shape("M12 0Q28 10 25 30L10 20Z", GOLD)),
        shape("M0-46Q25-20 11 23H-11Q-25-20 0-46Z", IVORY),
        shape("M0-46Q9-37 12.5-26H-12.5Q-9-37 0-46Z", RED),
        circle(0, -9, 7, "#4AA8DB", stroke=BRONZE, stroke_width=3),
    )
    return place(0, 0, *ship, turn=40) + star(-27, -22, 6, GOLD) + star(28, 25, 5, GOLD)


def four_suits():
    signs = ((SPADES, 0, -23, INK), (HEARTS, 23, 0, RED), (CLUBS, 0, 23, INK),
             (DIAMONDS, -23, 0, RED))
    tile = rect(-15, -15, 30, 30, IVORY, 4, transform="rotate(45)", stroke=GOLD, stroke_width=1.5)
    return "".join(place(x, y, tile, pip(suit, 0, 0, 21, color)) for suit, x, y, color in signs)


# Clubs store the number of their icon, so the order must not change.
EMBLEMS = (
    (laurel, "#1E6B4E"), (crown, "#5C3488"), (aces, "#9C2A2E"), (anchor, "#1F4478"),
    (peaks, "#27706E"), (flame, "#5E2222"), (wings, "#35558F"), (lotus, "#6E2C58"),
    (dice, "#2A7540"), (knight, "#3A3F4A"), (compass, "#1B5E78"), (moon, "#2B2F6E"),
    (swords, "#7E2A38"), (clover, "#1A4F38"), (trophy, "#A34A22"), (wolf, "#31445E"),
    (lantern, "#3C2444"), (sailboat, "#1F6FA3"), (horseshoe, "#6A4226"), (lightning, "#4A3FA0"),
    (pagoda, "#A3322A"), (cocktail, "#1D5560"), (rocket, "#22305A"), (four_suits, "#4E6230"),
)


def club_icon(draw, color):
    return document(
        128,
        128,
        radial_gradient("field", lighter(color, 0.08), darker(color, 0.35), cy=0.4, r=0.7),
        rect(-64, -64, 128, 128, "url(#field)"),
        ring(0, 0, 57, GOLD, 2, opacity=0.75),
        around(48, circle(0, 52.5, 0.7, GOLD, opacity=0.5)),
        draw(),
        viewBox="-64 -64 128 128",
    )


def pictures():
    for number, (draw, color) in enumerate(EMBLEMS, 1):
        yield f"img/clubicon/club_icon_{number:02}", club_icon(draw, color)
