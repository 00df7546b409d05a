"""The four suit signs."""

from svg import place, shape

SPADES, HEARTS, CLUBS, DIAMONDS = SUITS = (1, 2, 3, 4)

# Each is 100 high about the origin.
OUTLINES = {
    SPADES: "M0-50C14-28 45-15 45 11C45 35 16 41 4 23Q5 42 17 50H-17Q-5 42-4 23"
    "C-16 41-45 35-45 11C-45-15-14-28 0-50Z",
    HEARTS: "M0 48C-14 26-47 7-47-20C-47-50-9-55 0-25C9-55 47-50 47-20C47 7 14 26 0 48Z",
    CLUBS: "M-13-8A23 23 0 1 1 13-8A23 23 0 1 1 4 21Q5 42 17 50H-17Q-5 42-4 21A23 23 0 1 1-13-8Z",
    DIAMONDS: "M0-51Q17-23 40 0Q17 23 0 51Q-17 23-40 0Q-17-23 0-51Z",
}


def pip(suit, x, y, height, color, **attributes):
    return place(x, y, shape(OUTLINES[suit], color), scale=height / 100, **attributes)
