"""Rewards and markers: coins, piles, bags, crown, ribbon, stars, lock, dealer
token and the tutorial's pointing hand."""

import math
import random

import palette as P
import suits
from colors import shade, tint
from svgkit import circle, doc, el, ellipse, group, linear, path, poly, radial, rect, rounded_star

GOLD_DEFS = [linear("gface", [(0, "#FFF1B5"), (0.45, P.GOLD), (1, P.GOLD_DARK)]),
             linear("grim", [(0, P.GOLD), (1, shade(P.GOLD_DARK, 0.25))])]


def _coin_face(cx, cy, r):
    """A coin seen face on, with a spade struck in it."""
    return [circle(cx, cy + r * 0.08, r, fill=shade(P.GOLD_DARK, 0.3)),
            circle(cx, cy, r, fill="url(#grim)"),
            circle(cx, cy, r * 0.82, fill="url(#gface)"),
            circle(cx, cy, r * 0.68, fill="none", stroke=P.GOLD_DARK, stroke_width=r * 0.05,
                   stroke_opacity=0.6),
            path(suits.SPADE, fill=P.GOLD_DARK, fill_opacity=0.75,
                 transform=f"translate({cx},{cy}) scale({r * 0.0085})"),
            path(f"M{cx - r * 0.5},{cy - r * 0.45}A{r * 0.7},{r * 0.7} 0 0,1 {cx + r * 0.2},{cy - r * 0.66}",
                 fill="none", stroke="#FFFFFF", stroke_opacity=0.6, stroke_width=r * 0.08,
                 stroke_linecap="round")]


def _coin_flat(cx, cy, rx):
    """A coin lying in a pile: an ellipse with an edge."""
    ry, h = rx * 0.38, rx * 0.22
    return [path(f"M{cx - rx},{cy}V{cy + h}A{rx},{ry} 0 0,0 {cx + rx},{cy + h}V{cy}Z",
                 fill=shade(P.GOLD_DARK, 0.15)),
            path(f"M{cx - rx},{cy + h * 0.5}A{rx},{ry} 0 0,0 {cx + rx},{cy + h * 0.5}",
                 fill="none", stroke=P.GOLD, stroke_opacity=0.6, stroke_width=1.5),
            ellipse(cx, cy, rx, ry, fill="url(#grim)"),
            ellipse(cx, cy, rx * 0.8, ry * 0.78, fill="url(#gface)")]


def coin():
    return doc(64, 64, _coin_face(32, 31, 28), GOLD_DEFS)


def pile(level):
    """Coin piles from a few coins (1) to a heap (4)."""
    rnd = random.Random(level)
    body = [ellipse(64, 112, 20 + 10 * level, 10, fill="#000", fill_opacity=0.3)]
    rx = {1: 24, 2: 20, 3: 17, 4: 16}[level]
    stacks = {1: [(64, 3)], 2: [(44, 4), (82, 6)], 3: [(36, 4), (66, 7), (94, 3)],
              4: [(30, 5), (58, 9), (86, 7), (108, 3)]}[level]
    for x, n in stacks:
        for i in range(n):
            body += _coin_flat(x + rnd.uniform(-2, 2), 100 - i * rx * 0.47, rx)
    if level >= 3:
        body += _coin_face(72 if level == 3 else 60, 58 - level * 4, 18)
    return doc(128, 128, body, GOLD_DEFS)


def bag(size):
    defs = GOLD_DEFS + [linear("sack", [(0, "#C79A62"), (1, "#7A5231")])]
    body = [ellipse(64, 118, 46, 8, fill="#000", fill_opacity=0.3),
            path("M40,40C18,60 16,116 40,116H88C112,116 110,60 88,40Z", fill="url(#sack)"),
            path("M44,40C36,30 40,18 48,24C52,14 60,20 64,16C68,20 76,14 80,24C88,18 92,30 84,40Z",
                 fill="#A77A48"),
            rect(40, 36, 48, 9, rx=4.5, fill=P.CORAL_DARK),
            circle(64, 80, 17, fill="url(#gface)", stroke=P.GOLD_DARK, stroke_width=2),
            path(suits.SPADE, fill=P.GOLD_DARK, transform="translate(64,80) scale(0.17)"),
            path("M34,62C30,80 32,100 40,110", fill="none", stroke="#FFFFFF", stroke_opacity=0.2,
                 stroke_width=5, stroke_linecap="round")]
    if size == 2:
        for x, y in ((24, 110), (104, 110), (90, 116)):
            body += _coin_flat(x, y, 12)
        body += _coin_face(18, 96, 12)
    return doc(128, 128, body, defs)


def crown():
    defs = GOLD_DEFS
    body = [path("M12,50L20,20L36,36L48,10L60,36L76,20L84,50Z", fill="url(#gface)",
                 stroke=P.GOLD_DARK, stroke_width=2, stroke_linejoin="round"),
            rect(12, 48, 72, 12, rx=3, fill="url(#grim)"),
            circle(48, 54, 4, fill=P.CORAL), circle(30, 54, 3, fill=P.BLUE_LIGHT),
            circle(66, 54, 3, fill=P.BLUE_LIGHT),
            circle(20, 18, 4, fill=P.GOLD_LIGHT), circle(48, 8, 4.5, fill=P.GOLD_LIGHT),
            circle(76, 18, 4, fill=P.GOLD_LIGHT)]
    return doc(96, 64, body, defs)


def ribbon():
    red, dark = P.CORAL, P.CORAL_DARK
    body = [path("M4,26L28,26L28,54L4,54L14,40Z", fill=shade(red, 0.1)),
            path("M236,26L212,26L212,54L236,54L226,40Z", fill=shade(red, 0.1)),
            path("M20,48L28,54V44Z", fill=dark), path("M220,48L212,54V44Z", fill=dark),
            path("M20,10Q120,0 220,10V48Q120,38 20,48Z", fill=red),
            path("M20,10Q120,0 220,10V18Q120,8 20,18Z", fill="#FFFFFF", fill_opacity=0.18),
            path("M20,15Q120,5 220,15", fill="none", stroke=P.GOLD_LIGHT, stroke_width=2),
            path("M20,43Q120,33 220,43", fill="none", stroke=P.GOLD_LIGHT, stroke_width=2),
            path("M4,26L28,26M4,54L28,54M236,26L212,26M236,54L212,54", stroke=dark,
                 stroke_width=1.5)]
    return doc(240, 60, body)


def star(filled):
    defs = GOLD_DEFS
    pts = rounded_star(32, 34, 28, 13)
    if filled:
        body = [poly(pts, fill="url(#gface)", stroke=P.GOLD_DARK, stroke_width=2.5,
                     stroke_linejoin="round"),
                poly(rounded_star(32, 34, 14, 6.5), fill="#FFFFFF", fill_opacity=0.25)]
    else:
        body = [poly(pts, fill=P.MIDNIGHT_DARK, stroke="#4A5877", stroke_width=2.5,
                     stroke_linejoin="round")]
    return doc(64, 64, body, defs)


def lock():
    defs = GOLD_DEFS + [linear("steel", [(0, "#E4E8EF"), (1, "#8D96A8")])]
    body = [path("M20,30V22C20,12 26,6 32,6C38,6 44,12 44,22V30", fill="none", stroke="url(#steel)",
                 stroke_width=7),
            rect(12, 28, 40, 30, rx=7, fill="url(#gface)", stroke=P.GOLD_DARK, stroke_width=2),
            circle(32, 40, 4.5, fill=P.GOLD_DARK), rect(30, 42, 4, 9, rx=2, fill=P.GOLD_DARK)]
    return doc(64, 64, body, defs)


def dealer_token():
    defs = [linear("ivoryT", [(0, "#FFFFFF"), (1, P.IVORY_SHADE)])] + GOLD_DEFS
    body = [circle(32, 34, 28, fill="#000", fill_opacity=0.3),
            circle(32, 32, 28, fill="url(#grim)"),
            circle(32, 32, 24, fill="url(#ivoryT)"),
            circle(32, 32, 20, fill="none", stroke=P.GOLD, stroke_width=1.5, stroke_dasharray="3 3"),
            path(suits.SPADE, fill=P.BLACK_SUIT, transform="translate(26,33) scale(0.17) rotate(-14)"),
            path(suits.HEART, fill=P.RED_SUIT, transform="translate(38,33) scale(0.17) rotate(14)")]
    return doc(64, 64, body, defs)


def pointing_hand():
    """A gloved hand pointing up with its index finger, for the lesson."""
    ink = "#2A2F3F"
    body = [ellipse(52, 118, 28, 6, fill="#000", fill_opacity=0.25),
            path("M36,62V18C36,8 54,8 54,18V54C54,46 70,46 70,54V60C70,52 84,52 84,60V66"
                 "C84,60 97,60 97,68V86C97,102 86,110 70,110H60C46,110 38,104 32,96L16,76"
                 "C11,68 20,60 27,66L36,76Z",
                 fill="#FFFFFF", stroke=ink, stroke_width=4, stroke_linejoin="round"),
            path("M54,54V66M70,60V70M84,66V74", stroke=ink, stroke_width=3.5, stroke_linecap="round"),
            path("M44,100Q60,106 80,101", fill="none", stroke="#D6DAE4", stroke_width=4,
                 stroke_linecap="round"),
            rect(42, 108, 52, 14, rx=5, fill=P.GOLD, stroke=ink, stroke_width=3)]
    return doc(112, 128, body)


def _mascot_coin(cx, cy, r):
    """The coin a mascot holds up: a face-on coin with a glint."""
    return _coin_face(cx, cy, r) + [
        path(f"M{cx + r * 0.9},{cy - r * 1.1}l4,-10l4,10l10,4l-10,4l-4,10l-4,-10l-10,-4Z",
             fill="#FFFFFF", fill_opacity=0.9)]


def mascot_pig():
    """The free-coin mascot in its pig look: a round pink face with a coin held between its
    trotters, for the lobby's free-coin button."""
    ink = "#7A3446"
    defs = GOLD_DEFS + [radial("pighead", [(0, "#FFD3DC"), (0.7, "#F4A7B8"), (1, "#D9798F")],
                               cx=0.45, cy=0.4, r=0.6)]
    body = [ellipse(80, 150, 52, 7, fill="#000", fill_opacity=0.25),
            # ears
            path("M34,50L26,14L62,34Z", fill="#E68FA3", stroke=ink, stroke_width=3, stroke_linejoin="round"),
            path("M126,50L134,14L98,34Z", fill="#E68FA3", stroke=ink, stroke_width=3,
                 stroke_linejoin="round"),
            path("M36,42L32,24L50,34Z", fill="#F9C4D0"),
            path("M124,42L128,24L110,34Z", fill="#F9C4D0"),
            # head
            ellipse(80, 84, 62, 58, fill="url(#pighead)", stroke=ink, stroke_width=3),
            path("M40,58C52,40 72,34 92,36", fill="none", stroke="#FFFFFF", stroke_opacity=0.5,
                 stroke_width=6, stroke_linecap="round"),
            # eyes and cheeks
            ellipse(58, 70, 6, 7.5, fill="#2A1B22"), ellipse(102, 70, 6, 7.5, fill="#2A1B22"),
            circle(60, 67, 2, fill="#FFFFFF"), circle(104, 67, 2, fill="#FFFFFF"),
            ellipse(40, 96, 10, 6, fill="#F07F98", fill_opacity=0.55),
            ellipse(120, 96, 10, 6, fill="#F07F98", fill_opacity=0.55),
            # snout
            ellipse(80, 96, 24, 17, fill="#F7B3C2", stroke=ink, stroke_width=3),
            ellipse(72, 96, 4.5, 6.5, fill=ink), ellipse(88, 96, 4.5, 6.5, fill=ink),
            path("M68,120Q80,128 92,120", fill="none", stroke=ink, stroke_width=3, stroke_linecap="round")]
    body += _mascot_coin(80, 136, 20)
    body += [ellipse(52, 138, 13, 10, fill="#F4A7B8", stroke=ink, stroke_width=3),
             ellipse(108, 138, 13, 10, fill="#F4A7B8", stroke=ink, stroke_width=3),
             path("M52,131V145M108,131V145", stroke=ink, stroke_width=2.5, stroke_linecap="round")]
    return doc(160, 160, body, defs)


def mascot_sheep():
    """The free-coin mascot in its sheep look: a woolly white head around a dark face, the same
    coin held up, for the players who see the sheep."""
    ink = "#2B2630"
    defs = GOLD_DEFS + [radial("wool", [(0, "#FFFFFF"), (0.75, "#F1EEE8"), (1, "#D6D0C6")],
                               cx=0.45, cy=0.4, r=0.6),
                        linear("sface", [(0, "#5B5260"), (1, "#3A3340")])]
    body = [ellipse(80, 150, 52, 7, fill="#000", fill_opacity=0.25)]
    # the fleece: puffs on a ring, then the crown of the head
    for i in range(12):
        a = math.radians(i * 30)
        body.append(circle(80 + 52 * math.cos(a), 82 + 46 * math.sin(a), 20, fill="url(#wool)",
                           stroke="#C9C2B6", stroke_width=2.5))
    body.append(ellipse(80, 82, 56, 50, fill="url(#wool)"))
    # ears, drooping to the sides
    body += [ellipse(30, 80, 18, 9, fill="url(#sface)", transform="rotate(24 30 80)"),
             ellipse(130, 80, 18, 9, fill="url(#sface)", transform="rotate(-24 130 80)"),
             # face
             path("M56,66C56,50 104,50 104,66C106,96 96,120 80,120C64,120 54,96 56,66Z", fill="url(#sface)",
                  stroke=ink, stroke_width=3),
             circle(66, 42, 13, fill="url(#wool)"), circle(80, 38, 14, fill="url(#wool)"),
             circle(94, 42, 13, fill="url(#wool)"),
             ellipse(68, 78, 5.5, 7, fill="#FFFFFF"), ellipse(92, 78, 5.5, 7, fill="#FFFFFF"),
             circle(69, 80, 3.5, fill=ink), circle(93, 80, 3.5, fill=ink),
             ellipse(80, 104, 9, 5, fill="#E79AAB"),
             path("M72,112Q80,117 88,112", fill="none", stroke="#E8E2DA", stroke_width=2.5,
                  stroke_linecap="round")]
    body += _mascot_coin(80, 136, 20)
    body += [ellipse(52, 138, 13, 10, fill="url(#sface)", stroke=ink, stroke_width=3),
             ellipse(108, 138, 13, 10, fill="url(#sface)", stroke=ink, stroke_width=3)]
    return doc(160, 160, body, defs)


def build(out):
    files = [out("ui/coin.svg", coin())]
    files += [out(f"ui/coin_pile_{n}.svg", pile(n)) for n in (1, 2, 3, 4)]
    files += [out("ui/coin_bag_small.svg", bag(1)), out("ui/coin_bag_large.svg", bag(2))]
    files += [out("ui/crown.svg", crown()), out("ui/ribbon.svg", ribbon()),
              out("ui/star.svg", star(True)), out("ui/star_empty.svg", star(False)),
              out("ui/lock.svg", lock()), out("ui/dealer_token.svg", dealer_token()),
              out("ui/pointing_hand.svg", pointing_hand()),
              out("ui/free_coins_pig.svg", mascot_pig()), out("ui/free_coins_sheep.svg", mascot_sheep())]
    return files
