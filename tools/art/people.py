"""Portraits, drawn about x = 0 from y = 0 to y = 128, and the pieces they are put together from."""

from svg import circle, darker, ellipse, lighter, line, mirrored, mix, rect, ring, shape, star

FAIR, WARM, TAN, BROWN = "#F8DCC2", "#F0C8A0", "#D9A273", "#9A6340"
BLACK, CHESTNUT, BLOND, GINGER, SILVER = "#22202A", "#5E3822", "#E5B95A", "#C0532A", "#DEDDD8"
INK, WHITE, GOLD, RED = "#2A2226", "#FBF7EC", "#E9BD4F", "#C5302B"

SMILE = line("M-6 75Q0 80 6 75", "#9C4A38", 2)
SMIRK = line("M-5 77Q2 78.5 7 74", "#8A3E30", 2)
GRIN = shape("M-8 73.5Q0 75 8 73.5Q7 82 0 82T-8 73.5Z", WHITE, stroke="#9C4A38", stroke_width=1.2)
LIPS = shape("M-6.5 76Q-3 73 0 74.5Q3 73 6.5 76Q0 83-6.5 76Z", "#C8343C")
EYES = mirrored(ellipse(10, 60, 2.6, 3.2, INK)) + "".join(
    circle(x, 58.9, 0.9, "#FFF") for x in (-9.2, 10.8))
LASHES = EYES + mirrored(line("M7 58.5Q11 55.5 15.5 57.5", INK, 1.6))
LAUGHING = mirrored(line("M6.5 61Q10 56.5 13.5 61", INK, 2))
GLASSES = mirrored(ring(11, 60, 8, INK, 1.8), line("M0 58.5 3 59M19 59 24 57", INK, 1.8))
SHADES = mirrored(shape("M0 55H24L21 59Q21 68 12 68Q3 68 2 59H0Z", "#16171C")) + line(
    "M-15 63-11 58M9 63 13 58", "#66707F", 1.6)
EARRINGS = mirrored(ring(24.5, 73, 4.5, GOLD, 2))


def person(skin, clothes, hair, *, behind="", eyes=EYES, mouth=SMILE, beard="", brows=BLACK):
    shade = mix(skin, "#8A4020", 0.2)
    return "".join((
        behind,
        shape("M-46 128Q-46 99-14 94H14Q46 99 46 128Z", clothes[0]),
        shape("M-9 78H9V93L12 95Q0 112-12 95L-9 93Z", shade),
        clothes[1],
        mirrored(ellipse(23.5, 62, 4.5, 6, mix(skin, shade, 0.5))),
        shape("M-23 50C-23 22 23 22 23 50V62C23 78 11 88 0 88S-23 78-23 62Z", skin),
        mirrored(ellipse(14.5, 69, 4.5, 3, "#E8645A", opacity=0.22)),
        beard,
        mirrored(line("M6 52.5Q10 50.3 15 52", brows, 2)),
        line("M-2.4 68.5Q0 70.5 2.4 68.5", darker(skin, 0.28), 1.6),
        eyes,
        mouth,
        hair,
    ))


# Clothes are (colour, what is drawn over the shoulders).
def suit(color, neckwear):
    lapel = shape("M11 92 23 97 19 106 23 110 5 128H0Z", lighter(color, 0.13))
    return color, shape("M-12 92 0 99 12 92 4 128H-4Z", WHITE) + mirrored(lapel) + neckwear


def tie(color):
    return shape("M0 99 4 103 2 107 5 122 0 128-5 122-2 107-4 103Z", color)


def bow(color):
    return mirrored(shape("M0 102 11 96V108Z", color)) + circle(0, 102, 2.8, darker(color))


def hoodie(color):
    hood = shape("M-10 87Q-30 86-27 98Q-16 110 0 110T27 98Q30 86 10 87Q12 98 0 103Q-12 98-10 87Z",
                 darker(color))
    return color, hood + mirrored(line("M7 108V121", WHITE, 2))


def high_collar(color):
    collar = shape("M0 98 10 88 14 96Q8 103 0 103Z", color, stroke=GOLD, stroke_width=1.5)
    return color, mirrored(collar) + line("M0 103Q4 113 22 114M8 113 11 108", GOLD, 1.6)


def gown(color, beads):
    string = (circle(x, 106 - x * x / 15, 2.2, beads) for x in (-12, -8.6, -4.5, 0, 4.5, 8.6, 12))
    return color, "".join(string)


def jersey(color, stripe):
    return color, line("M-13 95Q0 112 13 95", stripe, 4) + line("M-38 117H38M-43 126H43", stripe, 4)


def parted(color):
    return shape("M-23 61C-33 36-20 21-7 22C8 12 34 24 23 61L20 44Q4 46-10 37Q-13 44-20 46Z", color)


def spiky(color):
    return shape("M-23 60-29 40-25 38-27 26-17 27-13 16-4 22 4 13 10 22 21 18 21 28 30 31 26 38"
                 " 28 42 23 60 19 43 11 47 8 41-2 46-5 41-14 46-19 43Z", color)


def fringe(color):
    return shape("M-26 68C-34 8 34 8 26 68L21 49H-7L-9 42-11 49H-21Z", color)


def curtains(color):
    return shape("M-24 66C-36 10 36 10 24 66Q21 45 3 35Q-6 48-20 51Z", color)


def temples(color):
    return mirrored(shape("M18 40H25Q27 50 23 60L20 52Z", color))


def bob(color):
    return shape("M-30 50C-30 12 30 12 30 50Q36 84 22 88H-22Q-36 84-30 50Z", darker(color, 0.12))


def tresses(color):
    return shape("M-29 48C-29 12 29 12 29 48Q29 62 35 72Q39 82 35 88Q44 102 28 110H-28"
                 "Q-44 102-35 88Q-39 82-35 72Q-29 62-29 48Z", darker(color, 0.12))


def full_beard(color):
    return shape("M-23 58Q-19 74-9 72Q0 69 9 72Q19 74 23 58Q28 94 0 98Q-28 94-23 58Z", color)


def moustache(color):
    return mirrored(shape("M0 72Q6 68.5 10 73Q14 75 17 71Q15 81 0 76Z", color))


def gentleman():
    return person(WARM, suit("#1E2738", tie(RED)), parted(BLACK), mouth=SMIRK)


def hostess():
    flower = star(22, 35, 9, "#F7B6C2", 6, 0.65) + circle(22, 35, 3, GOLD)
    return person(FAIR, high_collar("#B82E29"), fringe(BLACK) + flower, behind=bob(BLACK),
                  eyes=LASHES, mouth=LIPS)


def cowboy():
    hat = shape("M-22 40-18 16Q-14 10 0 16Q14 10 18 16L22 40Z", "#7A4A26")
    hat += rect(-21.5, 30, 43, 7, "#3A2416")
    hat += shape("M-45 28Q-32 39 0 36Q32 39 45 28Q44 49 0 47Q-44 49-45 28Z", "#935C30")
    scarf = shape("M-14 89Q0 98 14 89L19 97 0 117-19 97Z", RED)
    return person(TAN, ("#35557F", scarf), temples(CHESTNUT) + hat, mouth=moustache(CHESTNUT),
                  brows=CHESTNUT)


def starlet():
    return person(FAIR, gown("#1F2030", WHITE), curtains(BLOND), behind=tresses(BLOND), eyes=LASHES,
                  mouth=LIPS, brows="#A67B34")


def grinder():
    cap = shape("M-25 45C-26 12 26 12 25 45Z", RED) + star(0, 31, 6, WHITE)
    cap += shape("M-28 49Q-26 38 0 38T28 49Q0 43-28 49Z", darker(RED, 0.3))
    return person(WARM, hoodie("#3B414D"), temples(BLACK) + cap, eyes=SHADES, mouth=SMIRK)


def singer():
    curls = mirrored(*(circle(x, y, 14, BLACK) for x, y in ((8, 22), (22, 29), (29, 44), (25, 59))))
    band = shape("M-24 50C-26 16 26 16 24 50Q0 32-24 50Z", BLACK)
    band += line("M-23 42Q0 22 23 42", "#F08A3C", 6)
    return person(BROWN, gown("#1F8A80", GOLD), band + EARRINGS, behind=curls, eyes=LASHES,
                  mouth=GRIN)


def professor():
    tufts = mirrored(shape("M16 33Q33 35 29 50Q28 57 23 60Q22 44 16 33Z", SILVER))
    return person(WARM, suit("#5B4632", bow("#2E7D5B")), tufts, eyes=EYES + GLASSES,
                  beard=full_beard(SILVER), mouth=SMILE, brows="#B5B3AC")


def student():
    buns = mirrored(circle(23, 26, 12, CHESTNUT), line("M13 23Q24 26 28 37", GOLD, 3.5))
    return person(FAIR, jersey(WHITE, "#35557F"), fringe(CHESTNUT), behind=buns, eyes=LAUGHING,
                  mouth=GRIN, brows=CHESTNUT)


def captain():
    cap = shape("M-24 38-33 25Q0 6 33 25L24 38Z", WHITE) + rect(-24, 34, 48, 8, "#1B2440")
    cap += shape("M-25 42H25Q0 56-25 42Z", "#10131F") + line("M-22 41H22", GOLD, 1.8)
    cap += star(0, 26, 6, GOLD)
    return person(TAN, suit("#1B2440", tie("#10131F")), temples(GINGER) + cap,
                  beard=full_beard(GINGER), mouth=GRIN, brows=GINGER)


def painter():
    beret = shape("M-25 42Q-42 30-22 20Q6 8 28 25Q32 33 24 37Q0 30-25 42Z", "#24433A")
    beret += line("M0 17 2 10", "#24433A", 3.5)
    freckles = mirrored(*(circle(x, y, 0.8, "#B9714A") for x, y in ((11, 68), (15, 67), (14, 71))))
    return person(FAIR, gown("#E3A93C", "#24433A"), curtains(GINGER) + beret + freckles,
                  behind=bob(GINGER), eyes=LASHES, brows=GINGER)


def gamer():
    phones = line("M-28 56C-34 8 34 8 28 56", "#20242C", 5)
    phones += mirrored(rect(22, 51, 11, 21, "#20242C", 5), rect(30, 55, 4, 13, "#4FD6C8", 2))
    return person(FAIR, hoodie("#E8833A"), phones + spiky("#C9D3E3"), mouth=GRIN, brows="#7D8799")


def empress():
    knot = line("M-24 12 22 26M24 12-22 26", GOLD, 2.4) + ellipse(0, 20, 13, 11, BLACK)
    jade = mirrored(line("M24 67V73", GOLD, 1.2), ellipse(24, 76, 2.6, 3.8, "#4FC596"))
    return person(WARM, high_collar("#1E6B57"), curtains(BLACK) + jade + circle(0, 25, 3.5, GOLD),
                  behind=knot, eyes=LASHES, mouth=LIPS)


def magician():
    hat = shape("M-20 40-23 8H23L20 40Z", "#1B1B24") + rect(-20.7, 29, 41.4, 8, RED)
    hat += rect(-35, 37, 70, 7, "#1B1B24", 3.5)
    monocle = ring(10.5, 60, 7.5, GOLD, 1.8) + line("M18 62Q28 78 22 98", GOLD, 1)
    return person(FAIR, suit("#1B1B24", bow(RED)), temples(BLACK) + hat, eyes=EYES + monocle,
                  mouth=moustache(BLACK) + shape("M-4 81H4L0 91Z", BLACK))


def analyst():
    tail = shape("M10 26C30 6 48 30 40 54Q37 70 44 82Q22 76 26 44Z", "#402A24")
    return person(TAN, suit("#7A2E45", ""), curtains("#402A24") + line("M17 24 24 31", RED, 4),
                  behind=tail, eyes=LASHES + GLASSES, mouth=LIPS)


def champion():
    crop = shape("M-23 58-25 30Q-24 21 0 21T25 30L23 58 19 41H-19Z", BLACK)
    chain = line("M-15 96Q0 124 15 96", GOLD, 3) + circle(0, 114, 5.5, GOLD)
    return person(BROWN, (WHITE, chain), crop, beard=full_beard(BLACK), mouth=GRIN)


def rocker():
    pink = "#E85C9A"
    sweep = shape("M-27 72C-38 8 34 6 25 62Q20 48 14 40Q2 52-19 54Z", pink)
    choker = rect(-9.5, 89, 19, 4, "#16171C") + star(0, 96, 4, SILVER)
    return person(FAIR, ("#1D1E26", choker), sweep + line("M-18 42Q-8 26 8 26", "#FAB4D4", 2.5),
                  behind=bob(pink), eyes=LASHES, mouth=SMIRK, brows="#9A3565")
