"""The table in its four felts, and the chips."""

import math

from suits import SPADES, pip
from svg import (around, circle, darker, document, lighter, linear_gradient, place,
                 radial_gradient, rect, ring)

# The middle of the rail is a stadium of this radius between these two centres.
CENTER_X, TOP_CENTER_Y, BOTTOM_CENTER_Y, RADIUS = 360, 458, 722, 298
RAIL_WIDTH = 24
# Cloth, rail and the room round the table.
FELTS = (
    ("#217C58", "#3A2318", "#15241E"),
    ("#23669C", "#2B2420", "#131E2A"),
    ("#8A2B3B", "#2E1D16", "#241517"),
    ("#4B535C", "#46301E", "#1A1D20"),
)
CHIPS = {"red": "#C5302B", "blue": "#2A5DB5", "green": "#23874A", "black": "#26292F",
         "gold": "#D3A02F"}


def stadium(grow, fill="none", drop=0, **attributes):
    radius = RADIUS + grow
    height = BOTTOM_CENTER_Y - TOP_CENTER_Y + 2 * radius
    top = TOP_CENTER_Y - radius + drop
    return rect(CENTER_X - radius, top, 2 * radius, height, fill, radius, **attributes)


def band(grow, color, width, **attributes):
    return stadium(grow, stroke=color, stroke_width=width, **attributes)


def furniture(cloth, rail):
    # Stacked translucent shapes stand in for blurs, which are slow to render.
    edge = RAIL_WIDTH / 2
    return [
        radial_gradient("cloth", cloth, darker(cloth, 0.12), darker(cloth, 0.42), r=0.62),
        linear_gradient("rail", lighter(rail, 0.04), darker(rail, 0.15)),
        *(stadium(edge + grow, "#000", 7, fill_opacity=0.07) for grow in range(0, 18, 3)),
        stadium(-edge, "url(#cloth)"),
        *(band(-edge, "#000", width, stroke_opacity=0.05) for width in range(8, 40, 6)),
        band(0, "url(#rail)", RAIL_WIDTH),
        *(band(1, "#FFD9B0", width, stroke_opacity=0.03) for width in (4, 9, 14)),
        band(edge, "#000", 1.5, stroke_opacity=0.5),
        band(7, "#C9A861", 0.8, stroke_opacity=0.25, stroke_dasharray="5 4"),
        band(-edge, "#B3934F", 2),
        band(-66, "#FFF", 1.5, stroke_opacity=0.1),
    ]


def table(cloth, rail, room):
    light = radial_gradient("room", lighter(room, 0.03), room, darker(room, 0.55), r=0.72)
    floor = rect(0, 0, 720, 1280, "url(#room)")
    # Three quarters of the canvas's size: 8 MB once decoded, instead of 15.
    return document(540, 960, light, floor, *furniture(cloth, rail), viewBox="0 0 720 1280")


def thumbnail(cloth, rail):
    return document(120, 160, *furniture(cloth, rail), viewBox="0 115 720 960")


def chip(color):
    eighth = 2 * math.pi * 15.6 / 8
    face = (
        circle(0, 1.2, 18.6, "#000", opacity=0.4),
        circle(0, 0, 18.4, color),
        ring(0, 0, 15.6, "#FBF7EC", 5, stroke_dasharray=f"{eighth * 0.42:.3f} {eighth * 0.58:.3f}"),
        ring(0, 0, 18.2, darker(color, 0.35), 0.8),
        circle(0, 0, 11, darker(color, 0.16)),
        around(16, circle(0, 11, 0.6, lighter(color, 0.7))),
        pip(SPADES, 0, -0.3, 12, lighter(color, 0.85)),
    )
    return document(40, 40, place(20, 19.5, *face))


def pictures():
    for number, (cloth, rail, room) in enumerate(FELTS, 1):
        yield f"img/{number}", table(cloth, rail, room)
        yield f"table/felt_{number}", thumbnail(cloth, rail)
    for name, color in CHIPS.items():
        yield f"table/chip_{name}", chip(color)
