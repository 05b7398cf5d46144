"""Suit shapes drawn in a -50..50 box, centred on the origin."""

HEART = ("M0,46C-13,31-50,9-50-17C-50-37-36-47-23-47C-12-47-4-40 0-30"
         "C4-40 12-47 23-47C36-47 50-37 50-17C50 9 13 31 0 46Z")
DIAMOND = "M0-50C9-32 22-15 37 0C22 15 9 32 0 50C-9 32-22 15-37 0C-22-15-9-32 0-50Z"
SPADE = ("M0-50C-8-37-49-15-49 10C-49 27-37 36-24 36C-14 36-7 31-3 25"
         "C-4 35-9 44-19 50L19 50C9 44 4 35 3 25C7 31 14 36 24 36"
         "C37 36 49 27 49 10C49-15 8-37 0-50Z")


def _disc(cx, cy, r):
    return f"M{cx - r},{cy}a{r},{r} 0 1,0 {2 * r},0a{r},{r} 0 1,0 {-2 * r},0Z"


CLUB = (_disc(0, -25, 21) + _disc(-24, 10, 21) + _disc(24, 10, 21) +
        "M-12,-6L-14,12L14,12L12,-6Z"
        "M-3,8C-4,30-9,42-19,50L19,50C9,42 4,30 3,8Z")

SHAPES = [HEART, CLUB, DIAMOND, SPADE]
NAMES = ["hearts", "clubs", "diamonds", "spades"]


def is_red(suit):
    return suit in (0, 2)
