"""Bust portraits composed from face, hair, dress and accessory parts."""

import math
import re

from colors import mix, shade, tint
from svgkit import circle, doc, ellipse, group, num, path, radial, rect

SKIN = {"porcelain": "#F6D9C4", "light": "#F0C9A6", "warm": "#E3AE84",
        "tan": "#C98D62", "brown": "#9C6442", "deep": "#6E4330"}
HAIR = {"black": "#232024", "dark": "#3B2A22", "brown": "#6A4329",
        "auburn": "#8C3A22", "ginger": "#C7652F", "blonde": "#E2BD6B",
        "platinum": "#EFE6CF", "grey": "#A9A6A2", "white": "#E9E6E0",
        "salt": "#7E7A76"}
INK = "#2A2226"

# name: skin, hair colour, hair style, jaw, dress, dress colour, background,
#       extras (beard, glasses, earrings, age, freckles ...)
PORTRAITS = {
    "B1": ("warm", "dark", "sidepart", "square", "sweater", "#2F4E8C", "#8FC6C0", ""),
    "B2": ("brown", "black", "curly", "square", "tee", "#3E9E58", "#F2C879", "stubble open"),
    "B3": ("porcelain", "ginger", "quiff", "square", "sweater", "#D8A23A", "#9DB8E8", "freckles open"),
    "B4": ("light", "white", "bald", "square", "suit", "#7A5A3C", "#E8B3A2", "old glasses moustache"),
    "B5": ("deep", "black", "buzz", "square", "collar", "#8E2E3F", "#A7D3A0", "beard closed"),
    "B6": ("light", "black", "fringe", "round", "jacket", "#3F6EA8", "#F4B6C2", "open"),
    "B7": ("tan", "black", "sidepart", "square", "suit", "#1F2E55", "#F0D08A", "moustache tie"),
    "B8": ("warm", "salt", "short", "square", "cardigan", "#3D7A55", "#BFD7EA", "shortbeard mid"),
    "B9": ("deep", "black", "afroshort", "round", "tee", "#E0803A", "#9CC9E8", "glasses closed"),
    "B10": ("porcelain", "blonde", "quiff", "square", "collar", "#4C8FD6", "#F6C6A0", ""),
    "B11": ("tan", "grey", "bald", "round", "turtle", "#7A2E3A", "#CFE3B0", "old beard closed"),
    "G1": ("light", "auburn", "long", "round", "vneck", "#3E8E6A", "#F3C7A7", "studs"),
    "G2": ("deep", "black", "afro", "round", "tee", "#E6B33E", "#B9A8E8", "hoops open"),
    "G3": ("light", "black", "bob", "round", "collar", "#C8373F", "#A8DCCF", "closed"),
    "G4": ("tan", "dark", "ponytail", "round", "vneck", "#2C9C9A", "#F5D28E", "studs"),
    "G5": ("porcelain", "blonde", "bun", "round", "cardigan", "#E27D9A", "#B8D2F0", "glasses"),
    "G6": ("light", "white", "curlyshort", "round", "cardigan", "#7A56A8", "#F3D6A8", "old glasses pearls closed"),
    "G7": ("warm", "dark", "hijab", "round", "tee", "#D9C4A4", "#9ED0C8", "hijab:#C65B6E"),
    "G8": ("porcelain", "ginger", "wavy", "round", "jacket", "#4A79B8", "#F2D9A0", "freckles"),
    "G9": ("deep", "black", "braids", "round", "vneck", "#E0663F", "#F6E0A0", "hoops open"),
    "G10": ("brown", "black", "bun", "round", "collar", "#2C9C9A", "#A9C7EE", "studs"),
    "G11": ("light", "brown", "bob", "round", "suit", "#22345F", "#F2B8A8", "mid studs closed"),
    "G12": ("light", "platinum", "pixie", "round", "turtle", "#2A2B33", "#F3C1CF", "studs closed"),
    "G13": ("tan", "brown", "curlylong", "round", "sweater", "#D8A23A", "#A9D7B8", ""),
    "G30": ("warm", "dark", "wavy", "round", "vneck", "#3F6EA8", "#F4C9A0", "hoops open"),
    "G48": ("porcelain", "grey", "bob", "round", "cardigan", "#C24B4B", "#B6CBEA", "old glasses"),
}

FACE = {
    "round": "M86,112C86,64 170,64 170,112C170,150 152,176 128,176C104,176 86,150 86,112Z",
    "square": ("M86,110C86,62 170,62 170,110L168,140C164,162 148,176 128,176"
               "C108,176 92,162 88,140Z"),
}


def _background(bg):
    defs = [radial("bg", [(0, tint(bg, 0.35)), (1, bg)], cy=0.35, r=0.7)]
    return defs, [circle(128, 128, 124, fill="url(#bg)")]


# ---- fitting the bust to the disc ----------------------------------------
# A clip path costs a mask per picture when it is drawn, so the shapes that
# reach past the disc are cut to it here instead, as polygons. The figure is
# drawn scaled by FIG_SCALE about (128, 128) and moved down by FIG_DROP, so in
# its own units the disc is smaller and a little higher.
FIG_SCALE, FIG_DROP, DISC_R = 1.12, 12, 124
DISC = (128, 128 - FIG_DROP / FIG_SCALE, DISC_R / FIG_SCALE)
_EDGE = [(DISC[0] + DISC[2] * math.cos(2 * math.pi * i / 180),
          DISC[1] + DISC[2] * math.sin(2 * math.pi * i / 180)) for i in range(180)]
_TOKEN = re.compile(r"[MLHVCQZq]|-?(?:\d+\.?\d*|\.\d+)")


def _inside(p):
    return (p[0] - DISC[0]) ** 2 + (p[1] - DISC[1]) ** 2 <= DISC[2] ** 2


def _bezier(p0, ctrl, p3, steps=16):
    out = []
    for i in range(1, steps + 1):
        t = i / steps
        if len(ctrl) == 1:
            (c,) = ctrl
            out.append(tuple((1 - t) ** 2 * a + 2 * (1 - t) * t * b + t * t * d
                             for a, b, d in zip(p0, c, p3)))
        else:
            c1, c2 = ctrl
            out.append(tuple((1 - t) ** 3 * a + 3 * (1 - t) ** 2 * t * b +
                             3 * (1 - t) * t * t * c + t ** 3 * d
                             for a, b, c, d in zip(p0, c1, c2, p3)))
    return out


def _flatten(d):
    """Sub-paths of an absolute path as point lists (curves cut into steps)."""
    toks, subs, cur, i, cmd = _TOKEN.findall(d), [], (0, 0), 0, None
    while i < len(toks):
        if toks[i].isalpha():
            cmd, i = toks[i], i + 1
            if cmd == "Z":
                continue
        take = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "Q": 4, "q": 4}[cmd]
        v = [float(t) for t in toks[i:i + take]]
        i += take
        if cmd == "M":
            cur = (v[0], v[1])
            subs.append([cur])
            cmd = "L"
            continue
        if cmd == "q":
            v = [v[0] + cur[0], v[1] + cur[1], v[2] + cur[0], v[3] + cur[1]]
        if cmd in "Qq":
            pts = _bezier(cur, [(v[0], v[1])], (v[2], v[3]))
        elif cmd == "C":
            pts = _bezier(cur, [(v[0], v[1]), (v[2], v[3])], (v[4], v[5]))
        else:
            pts = [(v[0], cur[1]) if cmd == "H" else (cur[0], v[0]) if cmd == "V" else
                   (v[0], v[1])]
        subs[-1] += pts
        cur = pts[-1]
    return subs


def _cut(poly):
    """Sutherland-Hodgman against the disc's many-sided polygon."""
    for a, b in zip(_EDGE, _EDGE[1:] + _EDGE[:1]):
        side = lambda p: (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])
        out = []
        for p, q in zip(poly, poly[1:] + poly[:1]):
            sp, sq = side(p), side(q)
            if sp >= 0:
                out.append(p)
            if (sp >= 0) != (sq >= 0):
                t = sp / (sp - sq)
                out.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t))
        poly = out
        if not poly:
            break
    return poly


def _circle_points(cx, cy, r):
    return [(cx + r * math.cos(2 * math.pi * i / 48), cy + r * math.sin(2 * math.pi * i / 48))
            for i in range(48)]


def _fit_element(m):
    tag, attrs_ = m.group(1), m.group(2)
    if tag == "circle":
        g = {k: float(re.search(f' {k}="([^"]+)"', attrs_).group(1)) for k in ("cx", "cy", "r")}
        subs = [_circle_points(g["cx"], g["cy"], g["r"])]
        rest = re.sub(r' (cx|cy|r)="[^"]+"', "", attrs_)
    else:
        subs = _flatten(re.search(r' d="([^"]+)"', attrs_).group(1))
        rest = re.sub(r' d="[^"]+"', "", attrs_)
    if all(_inside(p) for sub in subs for p in sub):
        return m.group(0)
    if 'fill="none"' in attrs_:
        # An open line: keep the points inside, which is all these strokes need.
        subs = [[p for p in sub if _inside(p)] for sub in subs]
        d = "".join("M" + "L".join(f"{num(x)},{num(y)}" for x, y in sub) for sub in subs if sub)
    else:
        cut = [_cut(sub) for sub in subs]
        d = "".join("M" + "L".join(f"{num(x)},{num(y)}" for x, y in sub) + "Z"
                    for sub in cut if len(sub) > 2)
    return f'<path d="{d}"{rest}/>' if d else ""


def fit_to_disc(parts):
    """The figure's shapes, those that reach past the disc cut to its edge."""
    return re.sub(r"<(path|circle)((?: [a-z-]+=\"[^\"]*\")*)/>", _fit_element, "".join(parts))


# ---- hair ------------------------------------------------------------------

def _curl_ring(cx, cy, r, a0, a1, n, rr, fill):
    import math
    out = []
    for i in range(n):
        a = math.radians(a0 + (a1 - a0) * i / (n - 1))
        out.append(circle(cx + r * math.cos(a), cy + r * math.sin(a), rr, fill=fill))
    return out


def hair_back(style, c):
    d = shade(c, 0.12)
    if style in ("long", "wavy", "braids"):
        out = [path("M78,110C66,44 190,44 178,110L186,214C160,230 96,230 70,214Z", fill=d)]
        if style == "wavy":
            out += _curl_ring(128, 200, 58, 10, 170, 7, 14, d)
        if style == "braids":
            for x in range(84, 176, 12):
                out.append(path(f"M{x},120V220", stroke=shade(c, 0.35), stroke_width=2,
                                fill="none", stroke_dasharray="6 4"))
        return out
    if style == "bob":
        return [path("M74,108C66,48 190,48 182,108L184,166C174,178 150,176 146,170"
                     "L110,170C106,176 82,178 72,166Z", fill=d)]
    if style == "curlylong":
        return ([path("M76,110C66,46 190,46 180,110L182,196C160,206 96,206 74,196Z",
                      fill=d)] + _curl_ring(128, 120, 62, 200, -20 + 360, 12, 17, d) +
                _curl_ring(128, 190, 52, 0, 180, 6, 16, d))
    if style == "afro":
        return [circle(128, 96, 74, fill=d)] + _curl_ring(128, 96, 70, 0, 350, 18, 14, d)
    if style == "ponytail":
        return [path("M158,74C196,80 204,130 192,182C184,198 176,186 178,170"
                     "C186,132 178,100 154,92Z", fill=d)]
    if style == "bun":
        return [circle(128, 52, 22, fill=c), path("M112,60C118,66 138,66 144,60",
                                                  stroke=shade(c, 0.3), fill="none",
                                                  stroke_width=2)]
    if style == "hijab":
        return []
    return []


def _hairline_curls(c, side_y=108, mid_y=86, n=9, r=8.5):
    """Small curls along the hairline, so curly hair has no smooth edge."""
    cy = 2 * mid_y - side_y
    out = []
    for i in range(n):
        t = i / (n - 1)
        x = (1 - t) ** 2 * 88 + 2 * (1 - t) * t * 128 + t * t * 168
        y = (1 - t) ** 2 * side_y + 2 * (1 - t) * t * cy + t * t * side_y
        out.append(circle(x, y, r, fill=c))
    return out


def _shine(d, color):
    return path(d, stroke=color, stroke_width=3, fill="none", stroke_linecap="round")


def hair_front(style, c):
    hl = tint(c, 0.25)
    if style == "sidepart":
        return [path("M84,118C74,64 104,44 134,46C164,48 182,72 172,118C170,100 166,88 158,80"
                     "C138,92 106,88 96,74C90,86 86,100 84,118Z", fill=c),
                _shine("M104,60C118,54 140,54 154,62", hl)]
    if style == "short":
        return [path("M84,116C78,66 104,48 130,48C160,48 180,68 172,116L166,94"
                     "C160,84 150,78 138,80C120,86 100,84 92,86Z", fill=c)]
    if style == "buzz":
        return [path("M86,108C84,60 172,60 170,108C166,90 156,80 128,78C100,80 90,90 86,108Z",
                     fill=c)]
    if style == "quiff":
        return [path("M86,108C82,72 96,44 126,40C150,36 176,44 176,64C176,80 172,94 170,106"
                     "C166,92 160,84 150,80C132,76 112,80 100,86C94,92 90,100 86,108Z", fill=c),
                _shine("M110,50C126,42 150,42 164,52", hl)]
    if style == "fringe":
        return [path("M82,118C74,62 110,46 132,48C160,48 184,66 174,118C172,104 168,96 164,90"
                     "L150,96L146,86L130,98L124,86L106,98L102,88L90,100Z", fill=c)]
    if style == "bald":
        return [path("M86,124C82,106 84,96 88,92L92,122Z", fill=c),
                path("M170,124C174,106 172,96 168,92L164,122Z", fill=c),
                ellipse(116, 82, 12, 5, fill="#FFFFFF", fill_opacity=0.25)]
    if style == "curly":
        return ([path("M86,106C82,42 174,42 170,106C160,84 100,84 86,106Z", fill=c)] +
                _curl_ring(128, 100, 42, 190, 350, 9, 12, c) + _hairline_curls(c))
    if style == "afroshort":
        return ([path("M84,108C78,38 178,38 172,108C160,84 96,84 84,108Z", fill=c)] +
                _curl_ring(128, 96, 46, 180, 360, 11, 12, c) + _hairline_curls(c, 110, 88))
    if style == "curlyshort":
        return ([path("M86,108C82,44 174,44 170,108C160,86 100,86 86,108Z", fill=c)] +
                _curl_ring(128, 98, 44, 170, 370, 12, 14, c) +
                _hairline_curls(c, 106, 86, 8, 8) +
                [_shine("M112,66C122,62 134,62 144,66", tint(c, 0.6))])
    if style in ("long", "wavy", "braids", "curlylong"):
        return [path("M84,122C76,64 108,46 130,48C156,48 182,66 172,122C168,98 158,80 134,72"
                     "C120,90 100,98 84,122Z", fill=c),
                _shine("M134,74C150,80 164,92 168,108", hl)]
    if style == "bob":
        return [path("M82,118C74,56 182,56 174,118L172,98C150,86 106,86 84,98Z", fill=c),
                _shine("M98,70C116,62 140,62 158,70", hl)]
    if style in ("ponytail", "bun"):
        return [path("M84,118C74,44 182,44 172,118C168,96 158,84 140,80C128,84 108,84 96,90"
                     "C90,98 86,108 84,118Z", fill=c),
                _shine("M104,70C118,64 138,64 152,70", hl)]
    if style == "afro":
        return ([path("M84,106C80,40 176,40 172,106C160,84 96,84 84,106Z", fill=c)] +
                _curl_ring(128, 96, 46, 190, 350, 9, 12, c) + _hairline_curls(c, 110, 88))
    if style == "pixie":
        return [path("M84,114C76,60 112,44 136,46C164,48 182,70 172,112C168,92 162,84 156,80"
                     "C136,96 112,96 92,106Z", fill=c)]
    return []


# ---- face ------------------------------------------------------------------

def face(skin, jaw, extras, hair_c, female):
    s = SKIN[skin]
    sd = shade(s, 0.14)
    out = [ellipse(86, 120, 8, 12, fill=s), ellipse(170, 120, 8, 12, fill=s),
           ellipse(86, 121, 4, 7, fill=sd), ellipse(170, 121, 4, 7, fill=sd),
           path(FACE[jaw], fill=s)]
    brow = hair_c if hair_c not in (HAIR["white"], HAIR["platinum"]) else shade(hair_c, 0.4)
    for x in (110, 146):
        out += [ellipse(x, 120, 5.5, 6.5, fill=INK), circle(x + 2, 118, 1.8, fill="#FFFFFF")]
        out.append(path(f"M{x - 9},{104 if x < 128 else 102}Q{x},{98} {x + 9},{102 if x < 128 else 104}",
                        stroke=brow, stroke_width=3.2 if female else 4.8, fill="none",
                        stroke_linecap="round"))
        if female:
            side = -1 if x < 128 else 1
            out.append(path(f"M{x + side * 4.5},{116}L{x + side * 8.5},{112.5}", stroke=INK,
                            stroke_width=2.2, stroke_linecap="round"))
    out.append(path("M128,124Q122,138 128,140Q131,141 134,139", stroke=sd, stroke_width=3,
                    fill="none", stroke_linecap="round"))
    out += [ellipse(101, 140, 8, 5, fill="#E8837F", fill_opacity=0.35),
            ellipse(155, 140, 8, 5, fill="#E8837F", fill_opacity=0.35)]
    if "old" in extras:
        for x, sgn in ((98, -1), (158, 1)):
            out.append(path(f"M{x},{126}q{sgn * 4},4 {sgn * 2},10", stroke=sd,
                            stroke_width=1.8, fill="none", stroke_linecap="round"))
        out.append(path("M112,90Q128,86 144,90", stroke=sd, stroke_width=1.8, fill="none"))
    if "freckles" in extras:
        for x, y in ((98, 132), (104, 136), (96, 138), (158, 132), (152, 136), (160, 138)):
            out.append(circle(x, y, 1.5, fill=shade(s, 0.3)))
    beard = next((b for b in ("shortbeard", "beard", "stubble") if b in extras), None)
    if beard:
        bc = hair_c if beard != "stubble" else sd
        op = 0.55 if beard == "stubble" else 1
        depth = 186 if beard == "beard" else 178
        out.append(path(f"M86,124C88,150 100,{depth} 128,{depth}C156,{depth} 168,150 170,124"
                        "C166,138 160,146 150,146C140,140 116,140 106,146C96,146 90,138 86,124Z",
                        fill=bc, fill_opacity=op))
    out.append(_mouth(extras, female))
    if "moustache" in extras or beard in ("beard", "shortbeard"):
        out.append(path("M110,150C116,142 124,144 128,147C132,144 140,142 146,150"
                        "C138,148 132,150 128,151C124,150 118,148 110,150Z", fill=hair_c))
    if "glasses" in extras:
        for x in (110, 146):
            out.append(circle(x, 120, 14, fill="#FFFFFF", fill_opacity=0.15,
                              stroke="#3A3036", stroke_width=3))
        out.append(path("M124,118Q128,114 132,118", stroke="#3A3036", stroke_width=3, fill="none"))
    return out


def _mouth(extras, female):
    lip = "#B8434F" if female else "#A4424A"
    if "closed" in extras:
        return path("M114,151Q128,162 142,151", stroke=lip, stroke_width=3.6, fill="none",
                    stroke_linecap="round")
    if "open" in extras:
        return group([path("M113,149Q128,149 143,149Q141,166 128,166Q115,166 113,149Z",
                           fill="#7A2A33"),
                      path("M115,150H141L140,154Q128,156 116,154Z", fill="#FFFFFF"),
                      path("M120,162Q128,158 136,162Q132,166 128,166Q124,166 120,162Z",
                           fill="#E07A7F")])
    return path("M114,152Q128,164 142,152Q128,157 114,152Z", fill="#FFFFFF", stroke=lip,
                stroke_width=3, stroke_linejoin="round")


def earrings(extras):
    if "hoops" in extras:
        return [circle(86, 140, 7, fill="none", stroke="#E2B24A", stroke_width=2.5),
                circle(170, 140, 7, fill="none", stroke="#E2B24A", stroke_width=2.5)]
    if "studs" in extras:
        return [circle(86, 132, 3, fill="#F2DA8E"), circle(170, 132, 3, fill="#F2DA8E")]
    return []


# ---- dress -----------------------------------------------------------------

BODY = "M24,262C26,218 58,198 104,192L152,192C198,198 230,218 232,262Z"


def dress(kind, c, skin, extras):
    s = SKIN[skin]
    out = [path("M110,150L146,150L148,200L108,200Z", fill=s),
           path("M110,168Q128,184 146,168L146,182Q128,194 110,182Z", fill=shade(s, 0.16))]
    if kind == "turtle":
        out.append(path(BODY, fill=c))
        out.append(path("M106,176Q128,186 150,176L154,204Q128,214 102,204Z", fill=tint(c, 0.12)))
        return out
    out.append(path(BODY, fill=c))
    if kind == "tee":
        out.append(path("M104,192Q128,216 152,192", stroke=shade(c, 0.2), stroke_width=5,
                        fill="none"))
        out.insert(-1, path("M104,192Q128,214 152,192Z", fill=s))
    elif kind == "vneck":
        out.insert(-1, path("M106,192L128,226L150,192Z", fill=s))
        out.append(path("M106,192L128,226L150,192", stroke=shade(c, 0.18), stroke_width=4,
                        fill="none"))
        if "pearls" in extras:
            pass
    elif kind in ("collar", "sweater"):
        shirt = "#F4F1EA" if kind == "sweater" else tint(c, 0.15)
        if kind == "sweater":
            out.append(path("M100,194Q128,220 156,194", stroke=shade(c, 0.25), stroke_width=8,
                            fill="none"))
        out += [path("M108,190L128,212L112,222L100,198Z", fill=shirt,
                     stroke=shade(shirt, 0.15), stroke_width=1.5),
                path("M148,190L128,212L144,222L156,198Z", fill=shirt,
                     stroke=shade(shirt, 0.15), stroke_width=1.5)]
    elif kind in ("suit", "jacket", "cardigan"):
        inner = {"suit": "#F4F1EA", "jacket": "#F4F1EA", "cardigan": tint(c, 0.55)}[kind]
        out.append(path("M104,192L128,250L152,192Z", fill=inner))
        if kind == "suit" and "tie" in extras:
            out.append(path("M124,204L132,204L136,244L128,254L120,244Z", fill="#B8323F"))
        elif kind == "suit":
            out.append(path("M108,192L128,206L148,192", stroke="#D8D2C6", stroke_width=2,
                            fill="none"))
        lap = shade(c, 0.18)
        out += [path("M104,192L128,250L112,256L92,204Z", fill=lap),
                path("M152,192L128,250L144,256L164,204Z", fill=lap)]
        if kind == "cardigan":
            out += [circle(120, 236, 2.5, fill=tint(c, 0.6)), circle(136, 236, 2.5, fill=tint(c, 0.6))]
    if "pearls" in extras:
        for i in range(9):
            x = 110 + i * 4.5
            y = 194 + (16 - (i - 4) ** 2) * 0.9
            out.append(circle(x, y, 2.6, fill="#FBF7EE", stroke="#D9CFB8", stroke_width=0.6))
    return out


def hijab_parts(color):
    d = shade(color, 0.15)
    back = [path("M72,122C64,40 192,40 184,122L198,236C172,256 84,256 58,236Z", fill=color),
            path("M86,150C98,196 158,196 170,150L192,214C168,236 88,236 64,214Z", fill=d)]
    front = [path("M84,124C80,58 176,58 172,124L166,124C168,72 88,72 90,124Z", fill=d)]
    return back, front


def _bust(bg, figure):
    """The figure on its disc, cut to it, with the family's rim."""
    defs, body = _background(bg)
    body.append(group(fit_to_disc(figure),
                      transform=f"translate(128,{128 + FIG_DROP}) scale({FIG_SCALE}) "
                                "translate(-128,-128)"))
    body.append(circle(128, 128, 123, fill="none", stroke="#FFFFFF", stroke_opacity=0.35,
                       stroke_width=2))
    return doc(256, 256, body, defs)


def portrait(name):
    skin, hair, style, jaw, kind, dress_c, bg, extras = PORTRAITS[name]
    hc = HAIR[hair]
    female = name.startswith("G")
    figure = []
    hijab = next((e.split(":")[1] for e in extras.split() if e.startswith("hijab:")), None)
    if hijab:
        hb, hf = hijab_parts(hijab)
        figure += [path(BODY, fill=dress_c)] + hb
        figure += face(skin, jaw, extras, hc, female) + hf
    else:
        figure += hair_back(style, hc) + dress(kind, dress_c, skin, extras)
        figure += face(skin, jaw, extras, hc, female) + earrings(extras) + hair_front(style, hc)
    return _bust(bg, figure)


def guide_portrait():
    """The lesson's seat picture: the family's bust as a plain silhouette, a player with no face,
    so that the four seats the lesson names stand alike."""
    bg, light, dark = "#3F6EA8", "#D3DEEE", "#6F8AB5"
    figure = [path(BODY, fill=dark),
              path("M104,192L128,214L152,192Z", fill=shade(dark, 0.2)),
              path("M112,168L144,168L146,196L128,212L110,196Z", fill=light),
              ellipse(86, 120, 8, 12, fill=light), ellipse(170, 120, 8, 12, fill=light),
              path(FACE["round"], fill=light),
              path("M82,118C74,50 182,50 174,118C168,100 156,96 146,92C134,100 112,100 96,98"
                   "C90,104 86,110 82,118Z", fill=dark)]
    return _bust(bg, figure)


def build(out):
    return ([out(f"avatars/{n}.svg", portrait(n)) for n in PORTRAITS]
            + [out("ui/guide_avatar.svg", guide_portrait())])
