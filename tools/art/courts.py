"""Double-headed court figures in a flat geometric style."""

import math

import palette as P
import suits
from colors import mix, shade, tint
from svgkit import circle, ellipse, el, group, num, path, poly, polyline, rect, use

RED, BLUE, GOLD, INK = "#B8323F", "#2B4C8C", "#E2B24A", "#22242C"
GREEN, PURPLE, CREAM = "#3C7A55", "#5B3F86", "#F7F0DE"
SKIN = {"light": "#F3D2B3", "warm": "#E7B48A", "deep": "#B97B52"}
HAIR = {"brown": "#6B4226", "grey": "#A9A9A9", "ginger": "#C2632E",
        "black": "#2A2628", "blonde": "#E3BE63", "auburn": "#8E3B25",
        "white": "#E8E4DA"}

# rank, suit -> robe, trim, accent, hair, skin, item, pattern
FIGURES = {
    (13, 0): (RED, GOLD, BLUE, "brown", "light", "sword", "chevron"),
    (13, 1): (BLUE, RED, GOLD, "grey", "warm", "orb", "dots"),
    (13, 2): (GOLD, RED, INK, "ginger", "light", "axe", "diamond"),
    (13, 3): (INK, GOLD, RED, "white", "warm", "sceptre", "stripe"),
    (12, 0): (RED, BLUE, GOLD, "blonde", "light", "flower", "dots"),
    (12, 1): (GREEN, GOLD, RED, "brown", "warm", "fan", "chevron"),
    (12, 2): (BLUE, GOLD, RED, "auburn", "light", "mirror", "stripe"),
    (12, 3): (PURPLE, GOLD, INK, "black", "deep", "sceptre", "diamond"),
    (11, 0): (GOLD, RED, BLUE, "ginger", "light", "leaf", "stripe"),
    (11, 1): (RED, BLUE, GOLD, "brown", "deep", "staff", "diamond"),
    (11, 2): (BLUE, GOLD, GREEN, "blonde", "warm", "arrow", "dots"),
    (11, 3): (INK, RED, GOLD, "black", "light", "halberd", "chevron"),
}

# The kings' beards by suit, and the jacks who wear a moustache.
BEARDS = {0: "full", 1: "long", 2: "short", 3: "forked"}
MOUSTACHED_JACKS = {1, 3}

FRAME = "M56,12H188V176H144V268H12V104H56Z"
HX, HY = 114, 60  # head centre of the upper figure


def _pattern(kind, color, x0, x1, y0, y1):
    out = []
    if kind == "chevron":
        y = y0 + 4
        while y < y1:
            out.append(polyline([(x0, y), ((x0 + x1) / 2, y + 6), (x1, y)],
                                fill="none", stroke=color, stroke_width=2.4))
            y += 9
    elif kind == "dots":
        for row, y in enumerate(range(int(y0) + 5, int(y1), 9)):
            off = 4.5 if row % 2 else 0
            x = x0 + 4 + off
            while x < x1 - 2:
                out.append(circle(x, y, 2.2, fill=color, stroke="none"))
                x += 9
    elif kind == "diamond":
        y = y0 + 6
        while y < y1:
            cx = (x0 + x1) / 2
            out.append(poly([(cx, y - 5), (cx + 5, y), (cx, y + 5), (cx - 5, y)],
                            fill=color))
            y += 12
    else:
        x = x0 + 3
        while x < x1:
            out.append(rect(x, y0, 3, y1 - y0, fill=color, stroke="none"))
            x += 8
    return out


def _fabric(robe):
    """Small diamonds woven into the robe on either side of the front panel."""
    dark = tint(robe, 0.22) if robe in (INK, PURPLE) else shade(robe, 0.22)
    out = []
    for row, y in enumerate((110, 122)):
        for x in range(22 + 7 * row, 186, 14):
            if 88 < x < 140 or (y == 110 and not 52 < x < 176):
                continue
            out.append(poly([(x, y - 3), (x + 2.4, y), (x, y + 3), (x - 2.4, y)], fill=dark,
                            stroke="none"))
    return out


def _hem(trim, accent):
    """The band along the join; it meets its mirror image in one border."""
    out = [rect(12, 130, 176, 10, fill=trim)]
    for x in range(18, 188, 11):
        out.append(poly([(x, 132), (x + 3, 135), (x, 138), (x - 3, 135)], fill=accent,
                        stroke="none"))
    return out


def _robe(robe, trim, accent, pattern, rank):
    # The robe fills the frame's width at the join, so that both halves meet
    # edge to edge however far the figure stands off the middle.
    body = [path("M12,140V124C30,112 46,106 58,101L82,90H146L170,101"
                 "C178,105 184,110 188,116V140Z", fill=robe)]
    body += _fabric(robe)
    # Front panel with the pattern, edged in gold.
    body.append(poly([(100, 92), (128, 92), (134, 140), (94, 140)], fill=trim))
    body += _pattern(pattern, accent, 100, 128, 100, 140)
    body.append(poly([(100, 92), (128, 92), (134, 140), (94, 140)], fill="none"))
    for a, b in (((100, 92), (94, 140)), ((128, 92), (134, 140))):
        body.append(path(f"M{a[0]},{a[1]}L{b[0]},{b[1]}", stroke=GOLD, stroke_width=3.2))
    body += _hem(trim, accent)
    if rank == 13:  # ermine collar
        body.append(path("M78,92C96,106 132,106 150,92L156,100C134,118 94,118 72,100Z",
                         fill=CREAM))
        for x in (86, 100, 114, 128, 142):
            body.append(rect(x - 1.2, 101 + (4 if 96 < x < 132 else 0), 2.4, 5,
                             fill=INK, stroke="none"))
    elif rank == 12:  # pearl necklace and square neckline
        body.append(path("M96,90L114,104L132,90", fill="none", stroke=CREAM,
                         stroke_width=5))
        for i in range(7):
            body.append(circle(97 + i * 5.7, 91 + (i if i < 4 else 6 - i) * 4.4, 1.8,
                               fill="#FFFFFF", stroke=INK, stroke_width=0.5))
    else:  # jack's collar points
        body.append(poly([(92, 90), (114, 106), (104, 112)], fill=CREAM))
        body.append(poly([(136, 90), (114, 106), (124, 112)], fill=CREAM))
    # Shoulder bands.
    body.append(path("M58,106L82,90L86,96L64,112Z", fill=accent))
    body.append(path("M170,106L146,90L142,96L164,112Z", fill=accent))
    # The arm that holds the emblem and the hand resting on the chest.
    sleeve = shade(robe)
    body.append(path("M60,108C54,116 56,124 62,128L74,126C70,120 70,114 72,108Z", fill=sleeve))
    body.append(path("M60,124L74,122L75,128L61,130Z", fill=GOLD))
    body += [circle(x, y, 1, fill=accent, stroke="none") for x, y in ((64, 126.5), (70.5, 125.5))]
    body.append(path("M170,108C168,118 160,124 148,126L144,118C152,116 158,112 160,104Z",
                     fill=sleeve))
    body.append(path("M150,116L143,118L146,127L152,125Z", fill=GOLD))
    return body


def _head(rank, suit, hair, skin):
    hc = HAIR[hair]
    out = [rect(HX - 7, 70, 14, 22, fill=skin)]
    if rank == 12:  # long hair falls behind the shoulders
        out.append(path(f"M{HX - 18},{HY - 8}C{HX - 30},{HY + 10} {HX - 20},{HY + 30} "
                        f"{HX - 30},{HY + 44}L{HX - 10},{HY + 40}L{HX},{HY + 24}"
                        f"L{HX + 10},{HY + 40}L{HX + 30},{HY + 44}"
                        f"C{HX + 20},{HY + 30} {HX + 30},{HY + 10} {HX + 18},{HY - 8}Z",
                        fill=hc))
    out.append(ellipse(HX, HY, 17, 20, fill=skin))
    if rank != 12:  # the queens' hair covers their ears
        out.append(ellipse(HX - 17, HY + 2, 3, 5, fill=skin))
        out.append(ellipse(HX + 17, HY + 2, 3, 5, fill=skin))
    # Eyes with whites and lids, brows that give each rank its temper, nose.
    brow = INK if rank == 12 or hair in ("white", "grey", "blonde") else shade(hc, 0.3)
    for side in (-1, 1):
        ex = HX + side * 7
        out.append(ellipse(ex, HY, 3.6, 2.5, fill="#FFFFFF", stroke=INK, stroke_width=0.8))
        out.append(circle(ex + 0.5, HY + 0.3, 1.7, fill=INK, stroke="none"))
        out.append(path(f"M{ex - 3.8},{HY - 0.4}Q{ex},{HY - 3.6} {ex + 3.8},{HY - 0.4}",
                        fill="none", stroke=INK, stroke_width=1.4 if rank == 12 else 1))
        if rank == 13:  # heavy brows drawn down towards the nose
            d = (f"M{ex - side * 5},{HY - 5}L{ex + side * 4},{HY - 7.5}"
                 f"L{ex + side * 4.5},{HY - 5.6}L{ex - side * 5},{HY - 3.4}Z")
            out.append(path(d, fill=brow, stroke=brow, stroke_width=0.8))
        elif rank == 12:  # fine high arches
            out.append(path(f"M{ex - 4},{HY - 5}Q{ex},{HY - 8.5} {ex + 4},{HY - 5.5}",
                            fill="none", stroke=brow, stroke_width=1.2))
        else:  # raised, youthful
            out.append(path(f"M{ex - 4},{HY - 5.5}Q{ex},{HY - 8} {ex + 4},{HY - 6}",
                            fill="none", stroke=brow, stroke_width=1.8))
    out.append(path(f"M{HX + 0.5},{HY + 1}L{HX + 2.5},{HY + 6.5}Q{HX + 1},{HY + 8} {HX - 2},{HY + 7}",
                    fill="none", stroke="#8A5A3C", stroke_width=1.3))
    out.append(circle(HX - 10, HY + 9, 3, fill="#E98F8F", fill_opacity=0.45,
                      stroke="none"))
    out.append(circle(HX + 10, HY + 9, 3, fill="#E98F8F", fill_opacity=0.45,
                      stroke="none"))
    if rank == 13:  # each king's beard has a cut of its own
        tip = {"full": f"C{HX - 8},{HY + 34} {HX},{HY + 38} {HX},{HY + 38}"
                       f"C{HX},{HY + 38} {HX + 8},{HY + 34}",
               "long": f"C{HX - 6},{HY + 44} {HX},{HY + 48} {HX},{HY + 48}"
                       f"C{HX},{HY + 48} {HX + 6},{HY + 44}",
               "short": f"C{HX - 10},{HY + 28} {HX},{HY + 30} {HX},{HY + 30}"
                        f"C{HX},{HY + 30} {HX + 10},{HY + 28}",
               "forked": f"C{HX - 10},{HY + 34} {HX - 6},{HY + 42} {HX - 5},{HY + 42}"
                         f"L{HX},{HY + 33}L{HX + 5},{HY + 42}"
                         f"C{HX + 6},{HY + 42} {HX + 10},{HY + 34}"}[BEARDS[suit]]
        out.append(path(f"M{HX - 17},{HY + 4}C{HX - 14},{HY + 22} {HX - 11},{HY + 28} "
                        f"{HX - 10},{HY + 30}{tip} {HX + 10},{HY + 30}"
                        f"C{HX + 11},{HY + 28} {HX + 14},{HY + 22} "
                        f"{HX + 17},{HY + 4}C{HX + 10},{HY + 12} {HX - 10},{HY + 12} "
                        f"{HX - 17},{HY + 4}Z", fill=hc))
    if rank == 13 or (rank == 11 and suit in MOUSTACHED_JACKS):
        out.append(path(f"M{HX - 10},{HY + 14}Q{HX - 5},{HY + 8} {HX},{HY + 11}"
                        f"Q{HX + 5},{HY + 8} {HX + 10},{HY + 14}"
                        f"Q{HX + 5},{HY + 11.5} {HX},{HY + 12.5}Q{HX - 5},{HY + 11.5} "
                        f"{HX - 10},{HY + 14}Z", fill=hc if rank == 13 else shade(hc, 0.2)))
    if rank == 13:
        out.append(path(f"M{HX - 4},{HY + 17}Q{HX},{HY + 19} {HX + 4},{HY + 17}",
                        fill="none", stroke="#8E3B3B", stroke_width=1.4))
    else:
        out.append(path(f"M{HX - 5},{HY + 15}Q{HX},{HY + 19} {HX + 5},{HY + 15}",
                        fill="#C4505A", stroke="#8E3B3B", stroke_width=1))
    # Hair on the forehead.
    if rank == 12:
        out.append(path(f"M{HX - 18},{HY - 2}C{HX - 18},{HY - 22} {HX + 18},{HY - 22} "
                        f"{HX + 18},{HY - 2}C{HX + 8},{HY - 12} {HX - 4},{HY - 8} "
                        f"{HX - 18},{HY - 2}Z", fill=hc))
    elif rank == 11:
        out.append(path(f"M{HX - 18},{HY + 6}C{HX - 22},{HY - 22} {HX + 22},{HY - 22} "
                        f"{HX + 18},{HY + 6}L{HX + 15},{HY - 6}L{HX - 15},{HY - 6}Z",
                        fill=hc))
    else:
        out.append(path(f"M{HX - 17},{HY - 4}C{HX - 16},{HY - 20} {HX + 16},{HY - 20} "
                        f"{HX + 17},{HY - 4}L{HX + 12},{HY - 12}L{HX - 12},{HY - 12}Z",
                        fill=hc))
    return out


def _headwear(rank, robe, trim, accent):
    if rank == 13:
        return [poly([(HX - 19, HY - 14), (HX - 21, HY - 38), (HX - 10, HY - 27),
                      (HX, HY - 43), (HX + 10, HY - 27), (HX + 21, HY - 38),
                      (HX + 19, HY - 14)], fill=GOLD),
                rect(HX - 19, HY - 20, 38, 7, fill=trim),
                circle(HX, HY - 43, 3, fill=RED), circle(HX - 21, HY - 38, 2.5, fill=RED),
                circle(HX + 21, HY - 38, 2.5, fill=RED),
                poly([(HX, HY - 22), (HX + 3, HY - 17), (HX, HY - 12), (HX - 3, HY - 17)],
                     fill=CREAM, stroke="none")]
    if rank == 12:
        arch = (f"M{HX - 16},{HY - 14}L{HX - 14},{HY - 32}L{HX - 6},{HY - 24}"
                f"L{HX},{HY - 36}L{HX + 6},{HY - 24}L{HX + 14},{HY - 32}"
                f"L{HX + 16},{HY - 14}Z")
        return [path(arch, fill=GOLD),
                circle(HX, HY - 36, 2.6, fill=accent),
                circle(HX - 14, HY - 32, 2, fill=CREAM), circle(HX + 14, HY - 32, 2, fill=CREAM),
                rect(HX - 16, HY - 19, 32, 5, fill=trim)]
    # The jack's flat cap with a feather.
    return [path(f"M{HX + 10},{HY - 20}C{HX + 30},{HY - 44} {HX + 44},{HY - 40} "
                 f"{HX + 52},{HY - 46}C{HX + 44},{HY - 30} {HX + 30},{HY - 24} "
                 f"{HX + 12},{HY - 16}Z", fill=CREAM),
            path(f"M{HX - 24},{HY - 14}C{HX - 22},{HY - 34} {HX + 22},{HY - 38} "
                 f"{HX + 26},{HY - 14}Z", fill=trim),
            rect(HX - 22, HY - 17, 46, 6, rx=3, fill=accent)]


def _item(kind, skin, trim, accent):
    hand = ellipse(66, 122, 6.5, 5.5, fill=skin)
    steel, wood = "#C9D1DC", "#7A4E2C"
    if kind == "sword":
        return [poly([(62, 26), (67, 16), (72, 26), (71, 110), (63, 110)], fill=steel),
                path("M67,26V104", stroke="#8E99A8", stroke_width=1.4),
                rect(52, 109, 30, 5, rx=2.5, fill=GOLD),
                circle(52, 111.5, 3.4, fill=accent), circle(82, 111.5, 3.4, fill=accent),
                hand, circle(66, 130, 3.6, fill=GOLD)]
    if kind == "sceptre":
        return ([rect(61.5, 40, 6, 82, fill=GOLD)] +
                [rect(60, y, 9, 3.5, fill=accent) for y in (56, 76, 96)] +
                [circle(64.5, 33, 8, fill=accent), circle(62, 30.5, 2, fill=CREAM,
                                                          stroke="none"),
                 path("M64.5,25V15M60,19.5H69", stroke=GOLD, stroke_width=3.2,
                      stroke_linecap="round"), hand])
    if kind == "axe":
        return [rect(62, 22, 5, 100, fill=wood),
                path("M67,26C88,20 95,44 91,64C84,56 75,54 67,56Z", fill=steel),
                path("M70,30C82,30 87,42 87,54", fill="none", stroke="#8E99A8", stroke_width=1.2),
                path("M62,34L54,38L62,44Z", fill=steel),
                poly([(64.5, 14), (67, 22), (62, 22)], fill=steel), hand]
    if kind == "orb":
        # Held up on the palm, right of the frame's step.
        return [circle(66, 124, 6, fill=skin), circle(74, 106, 14, fill=GOLD),
                circle(70, 101, 3.6, fill="#F7DC8E", stroke="none"),
                path("M60,106Q74,112 88,106M74,92V120", fill="none", stroke=INK,
                     stroke_width=1.6),
                path("M74,92V80M68.5,85.5H79.5", stroke=GOLD, stroke_width=3.4,
                     stroke_linecap="round"),
                circle(74, 106, 2.6, fill=accent)]
    if kind == "flower":
        petals = [circle(67 + 7 * math.cos(math.radians(a)), 36 + 7 * math.sin(math.radians(a)),
                         6.5, fill=RED) for a in range(-90, 270, 72)]
        return ([path("M67,44C64,70 70,92 64,118", fill="none", stroke=GREEN,
                      stroke_width=3.4),
                 path("M66,70C60,62 55,64 53,68C58,74 62,74 66,70Z", fill=GREEN),
                 path("M67,88C76,80 82,84 84,88C78,94 72,94 67,88Z", fill=GREEN)] +
                petals + [circle(67, 36, 5, fill=GOLD), hand])
    if kind == "fan":
        # Opened towards the chest, so that it stays inside the frame.
        px, py, r = 66, 120, 40
        tip = lambda a, rr=r: (px + rr * math.sin(math.radians(a)),
                               py - rr * math.cos(math.radians(a)))
        (x0, y0), (x1, y1) = tip(-10), tip(70)
        (u0, v0), (u1, v1) = tip(-10, 34), tip(70, 34)
        ribs = "".join(f"M{px},{py}L{num(x)},{num(y)}"
                       for x, y in (tip(a, 36) for a in range(0, 70, 10)))
        return [path(f"M{px},{py}L{num(x0)},{num(y0)}A{r},{r} 0 0,1 {num(x1)},{num(y1)}Z",
                     fill=accent),
                path(ribs, fill="none", stroke=shade(accent, 0.35), stroke_width=1),
                path(f"M{num(u0)},{num(v0)}A34,34 0 0,1 {num(u1)},{num(v1)}", fill="none",
                     stroke=GOLD, stroke_width=3), hand]
    if kind == "mirror":
        return [rect(62, 72, 5, 46, fill=GOLD), ellipse(64.5, 58, 11, 15, fill=GOLD),
                ellipse(64.5, 58, 7.5, 11, fill="#BFD8EA"),
                path("M60,52L65,47", stroke="#FFFFFF", stroke_width=2, fill="none"),
                hand]
    if kind == "leaf":
        return [path("M64,118C62,90 64,60 66,40", fill="none", stroke=GREEN,
                     stroke_width=3),
                path("M66,36C84,46 82,70 66,80C52,68 54,46 66,36Z", fill=GREEN),
                path("M66,40V78", fill="none", stroke="#2A5A3E"), hand]
    if kind == "staff":
        return [rect(62, 44, 5, 78, fill=wood), rect(60, 44, 9, 4, fill=GOLD),
                group([path(suits.CLUB, fill=GREEN)],
                      transform="translate(65,30) scale(0.3)"), hand]
    if kind == "arrow":
        return [rect(62.5, 28, 4.5, 92, fill=wood),
                poly([(64.75, 14), (72, 32), (64.75, 27), (57.5, 32)], fill=steel),
                poly([(62.5, 90), (55, 104), (55, 112), (62.5, 102)], fill=RED),
                poly([(67, 90), (74.5, 104), (74.5, 112), (67, 102)], fill=RED), hand]
    # halberd
    return [rect(62, 26, 5, 96, fill=wood),
            path("M67,34C84,34 88,46 88,56L67,52Z", fill=steel),
            path("M62,36L56,42L62,46Z", fill=steel),
            poly([(64.5, 16), (68, 28), (61, 28)], fill=steel), hand]


def _half(rank, suit):
    robe, trim, accent, hair, skin, item, pattern = FIGURES[(rank, suit)]
    s = SKIN[skin]
    parts = _robe(robe, trim, accent, pattern, rank)
    parts += _head(rank, suit, hair, s) + _headwear(rank, robe, trim, accent)
    # Emblems stand a little right of the frame's step, clear of the index.
    parts.append(group(_item(item, s, trim, accent), transform="translate(4,0)"))
    parts.append(ellipse(140, 122, 6, 5, fill=s))
    return parts


def _lattice(x0, y0, x1, y1, step):
    """Diagonal lines at 45 degrees, cut to the rectangle."""
    d = []
    for c in range(int(x0 + y0) + step, int(x1 + y1), step):   # x + y = c
        xa, xb = max(x0, c - y1), min(x1, c - y0)
        d.append(f"M{xa},{c - xa}L{xb},{c - xb}")
    for c in range(int(x0 - y1) + step, int(x1 - y0), step):   # x - y = c
        xa, xb = max(x0, y0 + c), min(x1, y1 + c)
        d.append(f"M{xa},{xa - c}L{xb},{xb - c}")
    return "".join(d)


def court(rank, suit, defs):
    col = P.RED_SUIT if suits.is_red(suit) else P.BLACK_SUIT
    figure = group(_half(rank, suit), stroke=INK, stroke_width=1.3,
                   stroke_linejoin="round", id="fig")
    tintc = mix(col, "#F5EDDA", 0.9)
    # Clip paths and patterns are slow to draw, so the lattice is plain lines
    # and the corners outside the frame are painted over with the paper.
    lattice = _lattice(12, 12, 188, 268, 16)
    inner = [path(FRAME, fill="#F5EDDA"),
             path(lattice, stroke=tintc, stroke_width=1.2, fill="none"),
             path("M4,16Q4,4 16,4H55V103H4Z", fill="url(#paper)"),
             path("M196,264Q196,276 184,276H145V177H196Z", fill="url(#paper)"),

             figure, use("fig", transform="rotate(180 100 140)"),
             path("M12,140H188", stroke=col, stroke_width=2),
             use("s", fill=col, transform="translate(174,28) scale(0.18)"),
             use("s", fill=col, transform="rotate(180 100 140) translate(174,28) scale(0.18)")]
    return [group(inner),
            path(FRAME, fill="none", stroke=col, stroke_width=2.2),
            path("M60,16H184V172H140V264H16V108H60Z", fill="none", stroke=GOLD,
                 stroke_width=1.2)]
