"""The 24 built-in avatars. Players' profiles store the number, so the order must not change."""

import animals
import people
from svg import circle, darker, document, lighter, linear_gradient, rect

AVATARS = (
    (people.gentleman, "#3F7CA6"),
    (people.hostess, "#D9A548"),
    (animals.panda, "#5C9A55"),
    (people.cowboy, "#D79A5C"),
    (people.starlet, "#A63A50"),
    (animals.fox, "#2C6A66"),
    (people.grinder, "#4F9C94"),
    (people.singer, "#E3B448"),
    (animals.tiger, "#A8382F"),
    (people.professor, "#5F8468"),
    (people.student, "#DB8590"),
    (animals.cat, "#D9B061"),
    (people.captain, "#4E9AC4"),
    (people.painter, "#7FAF9C"),
    (animals.owl, "#39457F"),
    (people.gamer, "#5A49A0"),
    (people.empress, "#C2584A"),
    (animals.shark, "#17506B"),
    (people.magician, "#8E62A8"),
    (people.analyst, "#6C8FC7"),
    (animals.rabbit, "#B878A8"),
    (people.champion, "#CF6F38"),
    (people.rocker, "#35606F"),
    (animals.lion, "#2E7A58"),
)


def avatar(draw, color):
    return document(
        128,
        128,
        linear_gradient("wall", lighter(color, 0.06), darker(color, 0.2)),
        rect(-64, 0, 128, 128, "url(#wall)"),
        circle(0, 62, 52, "#FFF", opacity=0.1),
        draw(),
        viewBox="-64 0 128 128",
    )


def pictures():
    for number, (draw, color) in enumerate(AVATARS, 1):
        yield f"img/syshead/sys_head_{number:02}", avatar(draw, color)
