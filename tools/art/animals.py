"""Animal portraits, drawn about x = 0 from y = 0 to y = 128."""

from people import GOLD, INK, RED, WHITE, bow
from svg import around, circle, ellipse, line, mirrored, place, shape

PINK = "#F2A6A6"
MUZZLE = shape("M-5 72H5L0 78Z", INK, stroke=INK, stroke_width=2, stroke_linejoin="round")
MUZZLE += mirrored(line("M0 78Q2 86 9 82", INK, 1.8))


def shoulders(color):
    return shape("M-42 128Q-42 92 0 88Q42 92 42 128Z", color)


def eyes(x, y, radius=4):
    glints = (circle(side + radius / 3, y - radius / 3, radius / 3, "#FFF") for side in (-x, x))
    return mirrored(circle(x, y, radius, INK)) + "".join(glints)


def panda():
    return (
        shoulders("#26262E")
        + mirrored(circle(28, 33, 13, "#26262E"))
        + ellipse(0, 64, 39, 35, WHITE)
        + mirrored(place(16, 61, ellipse(0, 0, 9, 12, "#26262E"), turn=-28))
        + mirrored(circle(15, 60, 4.6, WHITE), ellipse(26, 77, 5, 3, PINK))
        + eyes(15, 60, 3.2)
        + MUZZLE
    )


def fox():
    fur = "#EC8236"
    return (
        shoulders("#D46C28")
        + shape("M-16 90H16Q16 114 0 126Q-16 114-16 90Z", WHITE)
        + mirrored(shape("M8 38 34 14Q42 34 34 56Z", fur))
        + mirrored(shape("M18 39 32 25Q35 36 32 47Z", "#4A2A22"))
        + shape("M0 33Q32 33 36 58L44 70Q24 90 0 97Q-24 90-44 70L-36 58Q-32 33 0 33Z", fur)
        + mirrored(shape("M44 70Q24 90 0 97H-1V88Q6 64 44 70Z", WHITE))
        + eyes(15, 62)
        + ellipse(0, 87, 6, 4.6, INK)
    )


def tiger():
    fur = "#F2A338"
    stripes = shape("M38 56 25 60 39 63ZM39 68 27 70 37 75ZM38 106 22 108 41 114Z", INK)
    return (
        shoulders("#DE8E28")
        + mirrored(circle(28, 34, 12, fur), circle(28, 34, 6.5, WHITE))
        + ellipse(0, 64, 39, 34, fur)
        + mirrored(stripes, ellipse(8, 82, 14, 12, WHITE), ellipse(15, 59, 7, 7.5, WHITE))
        + line("M-9 37H9M-7 43H7M-10 49H10M0 37V49", INK, 2.6)
        + eyes(15, 60)
        + MUZZLE
    )


def cat():
    fur = "#454A59"
    return (
        shoulders("#383C49")
        + mirrored(shape("M8 38 33 18Q39 36 36 58Z", fur), shape("M19 38 31 28 32 46Z", PINK))
        + ellipse(0, 65, 38, 31, fur)
        + shape("M0 54Q5 70 16 76Q22 94 0 96Q-22 94-16 76Q-5 70 0 54Z", WHITE)
        + mirrored(ellipse(16, 61, 7.5, 7, "#C8E060"), ellipse(16, 61, 2.4, 5.8, INK),
                   line("M22 76 46 72M22 81 45 84", WHITE, 1.2))
        + MUZZLE
        + bow(RED)
    )


def owl():
    feathers = (line(f"M{x - 5} {y}q5 7 10 0", "#A97B4E", 2)
                for x, y in ((-7, 96), (7, 96), (-14, 107), (0, 107), (14, 107)))
    return (
        shape("M0 31Q20 31 38 20Q38 34 35 42Q50 80 44 128H-44Q-50 80-35 42"
              "Q-38 34-38 20Q-20 31 0 31Z", "#7A5234")
        + ellipse(0, 114, 27, 30, "#EBD3A8")
        + mirrored(circle(17, 60, 19, "#F6E8CB"))
        + mirrored(circle(16, 60, 11, GOLD), line("M3 46Q16 38 32 40", "#553620", 4))
        + eyes(16, 60, 6.5)
        + shape("M0 64 6 71 0 84-6 71Z", "#E8833A")
        + "".join(feathers)
    )


def shark():
    teeth = "M-24 79" + "l4 7 4-7" * 6 + "Z"
    return (
        shape("M-10 36Q-4 14 14 9Q8 22 12 36Z", "#4E7394")
        + mirrored(shape("M36 88Q54 96 58 116L36 110Z", "#4E7394"))
        + shape("M-40 128C-48 60-28 28 0 28S48 60 40 128Z", "#6690B4")
        + shape("M-33 128Q-44 68 0 66Q44 68 33 128Z", "#EEF4F6")
        + shape("M-26 79H26Q22 102 0 102T-26 79Z", "#6E1F2A")
        + ellipse(0, 97, 11, 4.5, "#E0666E")
        + shape(teeth, "#FFF")
        + eyes(19, 57, 4.4)
        + mirrored(line("M12 52 26 47", "#2F4B66", 3))
    )


def rabbit():
    ear = place(15, 30, ellipse(0, 0, 9, 24, WHITE), ellipse(0, 1, 4.4, 17, PINK), turn=10)
    return (
        shoulders("#3B5FA6")
        + mirrored(ear)
        + shape("M0 43C26 43 36 66 34 78Q32 99 0 99T-34 78C-36 66-26 43 0 43Z", WHITE)
        + mirrored(ellipse(23, 79, 5.5, 3.5, PINK))
        + eyes(14, 68)
        + place(0, 3, shape("M-4 82H4V89H-4Z", "#FFF", stroke=INK, stroke_width=1.2), MUZZLE)
        + place(0, 3, bow(GOLD))
    )


def lion():
    mane = place(0, 64, around(12, circle(0, 35, 14, "#96481F")))
    return (
        shoulders("#D99E40")
        + mane
        + mirrored(circle(24, 42, 9, "#F0BC5A"), circle(24, 42, 4.5, "#B9742E"))
        + ellipse(0, 66, 31, 31, "#F0BC5A")
        + mirrored(ellipse(7, 81, 11, 10, "#FBEBC8"), line("M8 53 18 51", "#96481F", 2.4))
        + eyes(13, 61, 3.6)
        + MUZZLE
        + shape("M-14 37-18 17-8 25 0 12 8 25 18 17 14 37Q0 34-14 37Z", "#FFDD66")
    )
