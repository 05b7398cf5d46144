"""Table-page pictures, in each page's accent: the tile, the page's pair of motifs that alternate
over its columns (gold on even columns, ivory on odd ones), and its two match-length badges."""

import math

import palette as P
import suits
from colors import shade, tint
from svgkit import circle, doc, ellipse, group, linear, path, poly, radial, rect, rounded_star

TW, TH = 360, 240

# A motif for each page, drawn in the middle of the tile's little table.
MOTIFS = ["heart", "club", "diamond", "spade", "star", "crown", "suits", "stars", "laurel",
          "medal"]


def _motif(kind, accent, gold="url(#tgold)"):
    if kind in ("heart", "club", "diamond", "spade"):
        i = ["heart", "club", "diamond", "spade"].index(kind)
        return [path(suits.SHAPES[i], fill=gold, transform="translate(180,128) scale(0.5)")]
    if kind == "star":
        return [path("M" + "L".join(f"{x:.1f},{y:.1f}" for x, y in rounded_star(180, 130, 30, 13)) + "Z",
                     fill=gold)]
    if kind == "crown":
        return [path("M148,146L152,112L166,126L180,104L194,126L208,112L212,146Z", fill=gold),
                rect(148, 142, 64, 9, rx=2, fill=gold)]
    if kind == "suits":
        out = []
        for i, (dx, dy) in enumerate(((-22, -14), (22, -14), (-22, 18), (22, 18))):
            out.append(path(suits.SHAPES[i], fill=gold,
                            transform=f"translate({180 + dx},{128 + dy}) scale(0.26)"))
        return out
    if kind == "stars":
        out = []
        for dx, r in ((-34, 14), (0, 22), (34, 14)):
            pts = rounded_star(180 + dx, 132 - (8 if dx == 0 else 0), r, r * 0.45)
            out.append(path("M" + "L".join(f"{x:.1f},{y:.1f}" for x, y in pts) + "Z", fill=gold))
        return out
    if kind == "laurel":
        out = [path(suits.SPADE, fill=gold, transform="translate(180,124) scale(0.3)")]
        for side in (1, -1):
            for k in range(5):
                a = math.radians(90 + side * (40 + k * 24))
                x, y = 180 + 38 * math.cos(a), 126 + 30 * math.sin(a) * -1
                out.append(ellipse(x, y, 4, 9, fill=gold,
                                   transform=f"rotate({side * (30 + k * 24)} {x:.1f} {y:.1f})"))
        return out
    return [circle(180, 124, 24, fill=gold), circle(180, 124, 17, fill="none",
                                                    stroke=shade(P.GOLD_DARK, 0.2), stroke_width=2),
            path("M166,146L160,170L172,164L180,174L180,148Z", fill=P.CORAL),
            path("M194,146L200,170L188,164L180,174L180,148Z", fill=shade(P.CORAL, 0.15)),
            path(suits.SPADE, fill=P.GOLD_DARK, transform="translate(180,124) scale(0.2)")]


def tile(page):
    accent = P.PAGE_ACCENTS[page]
    defs = [linear("tbg", [(0, tint(accent, 0.15)), (1, shade(accent, 0.45))]),
            radial("tfelt", [(0, P.FELT_LIGHT), (1, P.FELT_DARK)], cy=0.4),
            linear("trail", [(0, P.WALNUT_LIGHT), (1, P.WALNUT_DARK)]),
            linear("tgold", [(0, P.GOLD_LIGHT), (1, P.GOLD_DARK)]),
            linear("tedge", [(0, P.GOLD_LIGHT), (1, P.GOLD_DARK)])]
    body = [rect(4, 8, 352, 228, rx=16, fill="#000", fill_opacity=0.35),
            rect(4, 4, 352, 228, rx=16, fill="url(#tbg)"),
            path("M4,60C80,30 280,30 356,60V20Q356,4 340,4H20Q4,4 4,20Z", fill="#FFFFFF",
                 fill_opacity=0.08),
            ellipse(180, 132, 128, 70, fill="#000", fill_opacity=0.3),
            ellipse(180, 126, 128, 70, fill="url(#trail)"),
            ellipse(180, 126, 114, 58, fill="url(#tfelt)"),
            ellipse(180, 126, 102, 48, fill="none", stroke=accent, stroke_opacity=0.6,
                    stroke_width=2, stroke_dasharray="3 6")]
    body.append(rect(5, 5, 350, 226, rx=15, fill="none", stroke="url(#tedge)", stroke_width=2.5))
    return doc(TW, TH, body, defs)


# The motif's picture, drawn over the middle of the tile's table: the tile's (180, 128) is its
# centre, at the tile's own scale.
MW = MH = 120


def spade(page, which):
    accent = P.PAGE_ACCENTS[page]
    stops = ([(0, P.GOLD_LIGHT), (1, P.GOLD_DARK)] if which == 0
             else [(0, P.IVORY), (1, shade(P.IVORY_EDGE, 0.1))])
    defs = [linear("tgold", stops)]
    body = [group(_motif(MOTIFS[page], accent), transform="translate(-120,-68)")]
    return doc(MW, MH, body, defs)


BW, BH = 232, 56


def badge(page, rounds):
    """The match-length pill: one accent rim for a 3-round table, two for a 5-round one."""
    accent = P.PAGE_ACCENTS[page]
    defs = [linear("bbody", [(0, P.MIDNIGHT_DARK), (1, P.MIDNIGHT)])]
    body = [rect(2, 4, BW - 4, BH - 4, rx=(BH - 4) / 2, fill="#000", fill_opacity=0.3),
            rect(2, 2, BW - 4, BH - 4, rx=(BH - 4) / 2, fill="url(#bbody)"),
            rect(3.5, 3.5, BW - 7, BH - 7, rx=(BH - 7) / 2, fill="none", stroke=accent,
                 stroke_width=3)]
    if rounds == 5:
        body.append(rect(9, 9, BW - 18, BH - 18, rx=(BH - 18) / 2, fill="none", stroke=tint(accent, 0.3),
                         stroke_width=1.5, stroke_opacity=0.8))
    return doc(BW, BH, body, defs)


def build(out):
    made = []
    for n in range(len(P.PAGE_ACCENTS)):
        made.append(out(f"tiles/page_{n}.svg", tile(n)))
        made += [out(f"tiles/spade_{n}_{k + 1}.svg", spade(n, k)) for k in (0, 1)]
        made += [out(f"tiles/round{r}_{n}.svg", badge(n, r)) for r in (3, 5)]
    return made
