"""Builds SVG text. Keyword arguments become attributes, with "_" read as "-"."""

import math

SANS = "Noto Sans CJK SC"
SERIF = "Noto Serif CJK SC"


def element(name, *children, **attributes):
    pairs = "".join(f' {key.replace("_", "-")}="{value}"' for key, value in attributes.items())
    return f"<{name}{pairs}>{''.join(children)}</{name}>"


def document(width, height, *children, **attributes):
    size = {"width": width, "height": height}
    return element("svg", *children, xmlns="http://www.w3.org/2000/svg", **size, **attributes)


def group(*children, **attributes):
    return element("g", *children, **attributes)


def place(x, y, *children, scale=1, turn=0, **attributes):
    transform = f"translate({x} {y}) rotate({turn}) scale({scale})"
    return group(*children, transform=transform, **attributes)


def mirrored(*children):
    """The shapes and their reflection in the line x = 0."""
    return group(*children) + group(*children, transform="scale(-1 1)")


def around(count, *children):
    """The shapes repeated evenly round the origin."""
    return "".join(place(0, 0, *children, turn=360 * i / count) for i in range(count))


def clipped(name, outline, *children):
    return element("clipPath", outline, id=name) + group(*children, clip_path=f"url(#{name})")


def shape(outline, fill, **attributes):
    return element("path", d=outline, fill=fill, **attributes)


def line(course, color, width, **attributes):
    ends = {"stroke_linecap": "round", "stroke_linejoin": "round"}
    return shape(course, "none", stroke=color, stroke_width=width, **ends, **attributes)


def circle(x, y, radius, fill, **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ring(x, y, radius, color, width, **attributes):
    return circle(x, y, radius, "none", stroke=color, stroke_width=width, **attributes)


def ellipse(x, y, rx, ry, fill, **attributes):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def rect(x, y, width, height, fill, corner=0, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=corner, fill=fill, **attributes)


def star(x, y, radius, fill, points=5, waist=0.42):
    corners = []
    for i in range(2 * points):
        reach, angle = radius * (waist if i % 2 else 1), math.pi * i / points
        corners.append(f"{x + reach * math.sin(angle):.2f} {y - reach * math.cos(angle):.2f}")
    return shape(f"M{' '.join(corners)}Z", fill)


def text(x, y, words, size, fill, family=SANS, weight="bold", **attributes):
    """Centred on x, with its baseline at y."""
    font = {"font_family": family, "font_size": size, "font_weight": weight}
    return element("text", words, x=x, y=y, fill=fill, text_anchor="middle", **font, **attributes)


def _stops(colors):
    last = len(colors) - 1
    return [element("stop", offset=i / last, stop_color=color) for i, color in enumerate(colors)]


def linear_gradient(name, *colors):
    """From top to bottom."""
    return element("linearGradient", *_stops(colors), id=name, x2=0, y2=1)


def radial_gradient(name, *colors, **attributes):
    return element("radialGradient", *_stops(colors), id=name, **attributes)


def mix(color, other, share):
    """The "#RRGGBB" colour that lies the given share of the way to the other."""
    pairs = zip(bytes.fromhex(color[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex()


def darker(color, share=0.2):
    return mix(color, "#000000", share)


def lighter(color, share=0.2):
    return mix(color, "#FFFFFF", share)
