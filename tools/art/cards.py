"""The deck: 52 faces, the back and the card view's overlays."""

import math

import courts
import palette as P
import suits
from svgkit import (circle, doc, el, group, linear, num, path, poly, radial,
                    rect, ring_points, text, use)

W, H = 200, 280
# The card proper; the 2-unit margin stays transparent for smooth rotation.
CX, CY, CW, CH, RX = 2, 2, 196, 276, 12
RANKS = {1: "A", 11: "J", 12: "Q", 13: "K"}

# Pips are 40 units tall; the side columns keep clear of the corner index
# (x < 46 at the top left, and its mirror image).
PIP = 40
TOP, BOTTOM, MID = 45, 235, 140
COL = (69, 100, 131)
ROW4 = [TOP + (BOTTOM - TOP) * i / 3 for i in range(4)]


def _pip_layout(rank):
    l, m, r = COL
    half_hi, half_lo = (TOP + MID) / 2, (MID + BOTTOM) / 2
    sides2 = [(l, TOP), (r, TOP), (l, BOTTOM), (r, BOTTOM)]
    sides3 = sides2 + [(l, MID), (r, MID)]
    sides4 = [(x, y) for x in (l, r) for y in ROW4]
    return {
        2: [(m, TOP), (m, BOTTOM)],
        3: [(m, TOP), (m, MID), (m, BOTTOM)],
        4: sides2,
        5: sides2 + [(m, MID)],
        6: sides3,
        7: sides3 + [(m, half_hi)],
        8: sides3 + [(m, half_hi), (m, half_lo)],
        9: sides4 + [(m, MID)],
        10: sides4 + [(m, (ROW4[0] + ROW4[1]) / 2), (m, (ROW4[2] + ROW4[3]) / 2)],
    }[rank]


def suit_color(suit):
    return P.RED_SUIT if suits.is_red(suit) else P.BLACK_SUIT


def pip(x, y, size, flip=False):
    s = size / 100
    rot = f" rotate(180)" if flip else ""
    return use("s", transform=f"translate({num(x)},{num(y)}){rot} scale({num(s)})")


def _card_base(defs):
    defs.append(linear("paper", [(0, "#FFFCF3"), (1, P.IVORY_SHADE)], y1=CY, y2=CY + CH,
                       gradientUnits="userSpaceOnUse"))
    return [rect(CX, CY, CW, CH, RX, fill="url(#paper)"),
            rect(CX + 0.6, CY + 0.6, CW - 1.2, CH - 1.2, RX - 0.6, fill="none",
                 stroke=P.IVORY_EDGE, stroke_width=1.2)]


def _index(rank, suit):
    label = RANKS.get(rank, str(rank))
    col = suit_color(suit)
    squeeze = 0.68 if rank == 10 else 1
    rank_text = group(text(0, 0, label, 56, fill=None, letter_spacing=-2 if rank == 10 else None),
                      transform=f"translate({34 if rank == 10 else 28},60) scale({squeeze},1)")
    one = group([rank_text, pip(28, 86, 30)], fill=col)
    return [one, group(one, transform=f"rotate(180 {W / 2} {H / 2})")]


def _pips(rank):
    return [pip(x, y, PIP, flip=y > MID + 1) for x, y in _pip_layout(rank)]


def _ace(suit, defs):
    if suit != 3:
        return [pip(100, 140, 92)]
    defs.append(radial("aceGlow", [(0, "#FFF6D8"), (1, "#FFF6D8", 0)]))
    defs.append(linear("aceGold", [(0, P.GOLD_LIGHT), (1, P.GOLD_DARK)]))
    # Few, bold ornaments: at hand size fine ones blur into a grey ring.
    body = [circle(100, 140, 74, fill="url(#aceGlow)"),
            circle(100, 140, 66, fill="none", stroke="url(#aceGold)", stroke_width=5),
            circle(100, 140, 58.5, fill="none", stroke=P.GOLD_DARK, stroke_width=1.6)]
    for i, (x, y) in enumerate(ring_points(100, 140, 66, 16, -90)):
        if i % 2:
            body.append(circle(x, y, 3.2, fill=P.GOLD_LIGHT, stroke=P.GOLD_DARK,
                               stroke_width=1))
            continue
        body.append(poly([(x, y - 10), (x + 6, y), (x, y + 10), (x - 6, y)],
                         fill="url(#aceGold)", stroke=P.GOLD_DARK, stroke_width=1,
                         transform=f"rotate({num(i * 22.5)} {num(x)} {num(y)})"))
    # Laurel sprigs under the spade.
    for side in (1, -1):
        for k in range(3):
            lx, ly = 100 + side * (18 + k * 14), 194 - k * 12
            ang = side * (58 - k * 16)
            body.append(path("M0,0C6,-7 6,-17 0,-23C-6,-17 -6,-7 0,0Z",
                             fill="url(#aceGold)", stroke=P.GOLD_DARK, stroke_width=0.8,
                             transform=f"translate({num(lx)},{num(ly)}) rotate({num(ang)})"))
    body += [pip(100, 138, 100),
             group([path(suits.SPADE, fill="none", stroke="#F7EFD9",
                         stroke_width=2.6)],
                   transform="translate(100,134) scale(0.7)"),
             group([path(suits.SPADE, fill="url(#aceGold)")],
                   transform="translate(100,130) scale(0.22)")]
    return body


def face(card_id):
    rank, suit = (card_id - 1) % 13 + 1, (card_id - 1) // 13
    defs = [el("path", id="s", d=suits.SHAPES[suit])]
    body = _card_base(defs)
    if rank == 1:
        body += _ace(suit, defs)
    elif rank > 10:
        body += courts.court(rank, suit, defs)
    else:
        body += _pips(rank)
    body = [group(body, fill=suit_color(suit))] + _index(rank, suit)
    return doc(W, H, body, defs)


def back():
    defs = [
        linear("backFill", [(0, "#1F3B7A"), (1, "#0E1D44")]),
        linear("backGold", [(0, P.GOLD_LIGHT), (0.5, P.GOLD), (1, P.GOLD_DARK)]),
        el("pattern",
           rect(0, 0, 16, 16, fill="none") +
           path("M8,0L16,8L8,16L0,8Z", fill="none", stroke="#3C5FA8",
                stroke_width=1.1) +
           circle(8, 8, 1.6, fill="#5E7FC4") + circle(0, 0, 1.2, fill=P.GOLD) +
           circle(16, 16, 1.2, fill=P.GOLD) + circle(16, 0, 1.2, fill=P.GOLD) +
           circle(0, 16, 1.2, fill=P.GOLD),
           id="lattice", width=16, height=16, patternUnits="userSpaceOnUse",
           x=4, y=6),
        radial("backShine", [(0, "#FFFFFF", 0.18), (1, "#FFFFFF", 0)], cx=0.5,
               cy=0.35, r=0.6),
    ]
    for i, shape in enumerate(suits.SHAPES):
        defs.append(el("path", id=f"s{i}", d=shape))
    body = [
        rect(CX, CY, CW, CH, RX, fill="url(#backFill)"),
        rect(CX + 0.6, CY + 0.6, CW - 1.2, CH - 1.2, RX - 0.6, fill="none",
             stroke="#0A1430", stroke_width=1.2),
        rect(12, 12, 176, 256, 7, fill="#F6EEDA"),
        rect(15, 15, 170, 250, 5, fill="url(#backFill)"),
        rect(15, 15, 170, 250, 5, fill="url(#lattice)"),
        rect(15, 15, 170, 250, 5, fill="url(#backShine)"),
        rect(20, 20, 160, 240, 3, fill="none", stroke="url(#backGold)",
             stroke_width=2.2),
    ]
    # Medallion.
    body += [circle(100, 140, 46, fill="#0E1D44", stroke="url(#backGold)",
                    stroke_width=3),
             circle(100, 140, 40, fill="none", stroke=P.GOLD_DARK,
                     stroke_width=1, stroke_dasharray="1.5 3")]
    body.append(poly([(100, 108), (108, 132), (132, 140), (108, 148), (100, 172),
                      (92, 148), (68, 140), (92, 132)], fill="url(#backGold)"))
    for i, (x, y) in enumerate([(116, 124), (116, 156), (84, 156), (84, 124)]):
        s = [2, 1, 0, 3][i]
        col = "#F6EEDA"
        body.append(use(f"s{s}", fill=col, transform=f"translate({x},{y}) scale(0.12)"))
    body.append(circle(100, 140, 5, fill="#0E1D44"))
    # Corner fans, opening towards the middle.
    for cx, cy, sx, sy in ((24, 24, 1, 1), (176, 24, -1, 1), (176, 256, -1, -1), (24, 256, 1, -1)):
        ribs = "".join(f"M0,0L{num(20 * math.cos(math.radians(a)))},{num(20 * math.sin(math.radians(a)))}"
                       for a in (22.5, 45, 67.5))
        body.append(group([path("M0,0L22,0A22,22 0 0,1 0,22Z", fill="url(#backGold)"),
                           path(ribs, stroke="#0E1D44", stroke_width=1.2),
                           path("M0,0L14,0A14,14 0 0,1 0,14Z", fill="none", stroke="#0E1D44",
                                stroke_width=1),
                           circle(0, 0, 3.2, fill="#F6EEDA")],
                          transform=f"translate({cx},{cy}) scale({sx},{sy})"))
    return doc(W, H, body, defs)


# Overlays share a padded frame so the glow can spread past the card.
PAD = 20
PW, PH = W + 2 * PAD, H + 2 * PAD


def _soft(layers, dx, dy, spread, alpha, color="#000"):
    """A soft-edged card shape from stacked rounded rectangles (no blur filter)."""
    out = []
    for i in range(layers):
        grow = spread * (1 - i / layers)
        out.append(rect(PAD + CX - grow + dx, PAD + CY - grow + dy, CW + 2 * grow,
                        CH + 2 * grow, RX + grow, fill=color,
                        fill_opacity=num(alpha / layers * 1.6)))
    return out


def shadow():
    return doc(PW, PH, _soft(9, 3, 9, 14, 0.42))


def lie_shadow():
    return doc(PW, PH, _soft(6, 1, 3, 6, 0.7))


def hint():
    out = []
    for i in range(8):
        grow = 14 * (1 - i / 8)
        out.append(rect(PAD + CX - grow, PAD + CY - grow, CW + 2 * grow,
                        CH + 2 * grow, RX + grow, fill="none", stroke=P.GOLD_LIGHT,
                        stroke_width=3, stroke_opacity=num(0.08 + 0.05 * i)))
    out.append(rect(PAD + CX - 1.5, PAD + CY - 1.5, CW + 3, CH + 3, RX + 1.5,
                    fill="none", stroke="#FFE9A8", stroke_width=4))
    out.append(rect(PAD + CX + 1, PAD + CY + 1, CW - 2, CH - 2, RX - 1, fill="none",
                    stroke="#FFFFFF", stroke_width=1.2, stroke_opacity=0.7))
    return doc(PW, PH, out)


def front_hint():
    defs = [radial("fh", [(0, "#FFF3C4", 0.05), (0.7, "#FFE08A", 0.18),
                          (1, P.GOLD, 0.55)], r=0.75)]
    return doc(W, H, [rect(CX, CY, CW, CH, RX, fill="url(#fh)"),
                      rect(CX + 2, CY + 2, CW - 4, CH - 4, RX - 2, fill="none",
                           stroke=P.GOLD, stroke_width=4)], defs)


def suit_badge(suit):
    defs = [el("path", id="s", d=suits.SHAPES[suit]),
            linear("ring", [(0, P.GOLD_LIGHT), (1, P.GOLD_DARK)]),
            linear("disc", [(0, "#FFFFFF"), (1, P.IVORY_SHADE)])]
    body = [circle(32, 33.5, 29, fill="#000", fill_opacity=0.25),
            circle(32, 32, 29, fill="url(#ring)"),
            circle(32, 32, 25, fill="url(#disc)"),
            use("s", fill=suit_color(suit), transform="translate(32,33) scale(0.3)")]
    return doc(64, 64, body, defs)


def stock_count():
    defs = [linear("pill", [(0, P.MIDNIGHT_LIGHT), (1, P.MIDNIGHT_DARK)])]
    return doc(72, 44, [rect(2, 3, 68, 40, 20, fill="#000", fill_opacity=0.3),
                        rect(2, 2, 68, 38, 19, fill="url(#pill)", stroke=P.GOLD,
                             stroke_width=2)], defs)


def build(out):
    files = []
    for cid in range(1, 53):
        files.append(out(f"cards/{cid}.svg", face(cid)))
    files.append(out("cards/back.svg", back()))
    files.append(out("cards/shadow.svg", shadow()))
    files.append(out("cards/lie_shadow.svg", lie_shadow()))
    files.append(out("cards/hint.svg", hint()))
    files.append(out("cards/front_hint.svg", front_hint()))
    files.append(out("cards/stock_count.svg", stock_count()))
    for s in range(4):
        files.append(out(f"cards/suit_badge_{s}.svg", suit_badge(s)))
    return files
