"""Backgrounds, the logo and the window icon."""

import math
import random

import palette as P
import suits
from colors import shade, tint
from svgkit import (circle, doc, el, ellipse, group, linear, num, path, poly, radial,
                    rect, text, use)

# Backgrounds are drawn for 21:9 and keep what matters in the central 4:3.
BW, BH = 2520, 1080


def _weave(x0, y0, x1, y1, color, alpha):
    """The felt's fine cloth: diagonals both ways and a thread down the middle of every 6-unit square.

    Drawn as long lines across the box rather than as a 6-unit pattern, which took seconds to
    rasterise at full screen; the lines are those that the pattern's squares join into.
    """
    diagonals = []
    for k in range((x0 - y1) // 6 * 6, x1 - y0 + 6, 6):  # x - y = k, falling to the right
        diagonals.append(f"M{max(x0, y0 + k)},{max(x0, y0 + k) - k}L{min(x1, y1 + k)},{min(x1, y1 + k) - k}")
    for k in range((x0 + y0) // 6 * 6, x1 + y1 + 6, 6):  # x + y = k, rising to the right
        diagonals.append(f"M{max(x0, k - y1)},{k - max(x0, k - y1)}L{min(x1, k - y0)},{k - min(x1, k - y0)}")
    threads = [f"M{x},{y0}V{y1}" for x in range(x0 // 6 * 6 + 3, x1, 6)]
    return [path("".join(diagonals), stroke=color, stroke_width=0.8, stroke_opacity=alpha),
            path("".join(threads), stroke=color, stroke_width=0.5, stroke_opacity=alpha * 0.6)]


def table():
    defs = [
        radial("felt", [(0, "#137C57"), (0.6, P.FELT), (1, P.FELT_DARK)],
               cx=0.5, cy=0.45, r=0.62),
        radial("vignette", [(0.55, "#000000", 0), (1, "#000000", 0.55)], r=0.7),
        linear("rail", [(0, P.WALNUT_LIGHT), (0.35, P.WALNUT), (1, P.WALNUT_DARK)]),
        linear("railBottom", [(0, P.WALNUT_DARK), (0.6, P.WALNUT), (1, P.WALNUT_LIGHT)]),
        radial("room", [(0, "#1E1A22"), (1, "#0A080C")], r=0.8),
        radial("lamp", [(0, "#FFF4D6", 0.09), (1, "#FFF4D6", 0)], cx=0.5, cy=0.38, r=0.45),
        el("clipPath", rect(96, 84, BW - 192, BH - 168, rx=420), id="feltClip"),
    ]
    body = [rect(0, 0, BW, BH, fill="url(#room)"),
            # The rail: a walnut stadium; its round ends show only on wide windows.
            rect(40, 24, BW - 80, BH - 48, rx=470, fill="#000", fill_opacity=0.5),
            rect(48, 30, BW - 96, BH - 60, rx=464, fill="url(#rail)"),
            rect(48, 30, BW - 96, BH - 60, rx=464, fill="none", stroke=tint(P.WALNUT_LIGHT, 0.2),
                 stroke_width=3, stroke_opacity=0.5),
            rect(62, 44, BW - 124, BH - 88, rx=450, fill="none", stroke="#FFFFFF",
                 stroke_width=6, stroke_opacity=0.07),
            rect(84, 72, BW - 168, BH - 144, rx=430, fill="none", stroke=P.GOLD_DARK,
                 stroke_width=4),
            rect(96, 84, BW - 192, BH - 168, rx=420, fill="url(#felt)"),
            group(_weave(96, 84, BW - 96, BH - 84, "#FFFFFF", 0.06) +
                  [rect(96, 84, BW - 192, BH - 168, fill="url(#lamp)"),
                   rect(96, 84, BW - 192, BH - 168, rx=420, fill="none", stroke="#000",
                        stroke_opacity=0.35, stroke_width=36),
                   rect(96, 84, BW - 192, BH - 168, rx=420, fill="none", stroke="#000",
                        stroke_opacity=0.25, stroke_width=14)],
                  clip_path="url(#feltClip)"),
            # A faint ring where the trick lands.
            ellipse(BW / 2, 470, 260, 170, fill="none", stroke="#FFFFFF", stroke_opacity=0.06,
                    stroke_width=3),
            ellipse(BW / 2, 470, 240, 154, fill="none", stroke=P.GOLD, stroke_opacity=0.08,
                    stroke_width=2, stroke_dasharray="4 10"),
            rect(0, 0, BW, BH, fill="url(#vignette)")]
    return doc(BW, BH, body, defs)


def _deco_wallpaper(height):
    """The wall's gold fans, staggered every 40 units, drawn faint over the wall down to `height`.

    Drawn as four long paths rather than a pattern under a group opacity: the pattern made the
    background the slowest picture of the game to rasterise, several hundred milliseconds at full
    screen, and it cannot be drawn in parts. Each stroke carries the faintness itself; the fans'
    strokes only cross at their spokes, so the wall looks as before.
    """
    outer, middle, inner, spokes = [], [], [], []
    for row in range(0, height // 40):
        oy = 40 * row
        for ox in range(-80 + 40 * (row % 2), BW + 80, 80):
            outer.append(f"M{ox},{oy + 40}A40,40 0 0,1 {ox + 80},{oy + 40}")
            middle.append(f"M{ox + 12},{oy + 40}A28,28 0 0,1 {ox + 68},{oy + 40}")
            inner.append(f"M{ox + 24},{oy + 40}A16,16 0 0,1 {ox + 56},{oy + 40}")
            spokes.append(f"M{ox + 40},{oy + 40}L{ox + 40},{oy}M{ox + 40},{oy + 40}L{ox + 12},{oy + 12}"
                          f"M{ox + 40},{oy + 40}L{ox + 68},{oy + 12}")
    faint = dict(stroke=P.GOLD, stroke_opacity=0.07)
    return [path("".join(outer), fill="none", stroke_width=1.2, **faint),
            path("".join(middle), fill="none", stroke_width=1, **faint),
            path("".join(inner), fill="none", stroke_width=1, **faint),
            path("".join(spokes), stroke_width=0.8, **faint)]


def home():
    defs = [linear("wall", [(0, "#1B1F3F"), (0.6, "#2A2143"), (1, "#171226")]),
            linear("wood", [(0, P.WALNUT_LIGHT), (0.25, P.WALNUT), (1, P.WALNUT_DARK)]),
            radial("sconce", [(0, "#FFD98A", 0.55), (0.3, "#F2A94A", 0.18), (1, "#F2A94A", 0)]),
            radial("pool", [(0, "#FFE3A8", 0.22), (1, "#FFE3A8", 0)]),
            radial("felt", [(0, P.FELT_LIGHT), (1, P.FELT_DARK)], cy=0.2, r=0.8),
            radial("vig", [(0.5, "#000", 0), (1, "#000", 0.6)], r=0.75),
            radial("bokeh", [(0, "#FFE6B0", 0.12), (1, "#FFE6B0", 0)]),
            linear("ivory", [(0, "#FFFFFF"), (1, P.IVORY_SHADE)]),
            linear("shadeG", [(0, "#2E5B45"), (1, "#123526")]),
            radial("cone", [(0, "#FFE6B0", 0.2), (0.6, "#FFE6B0", 0.06), (1, "#FFE6B0", 0)],
                   cx=BW / 2, cy=200, r=900, gradientUnits="userSpaceOnUse")]
    # The fans stop where the wainscot's opaque wood begins.
    body = [rect(0, 0, BW, BH, fill="url(#wall)")] + _deco_wallpaper(640)
    # Wall panels and wainscot.
    for x in range(1140 - 300 * 4, BW, 300):
        body.append(rect(x, 120, 240, 480, rx=8, fill="none", stroke=P.GOLD, stroke_opacity=0.16,
                         stroke_width=3))
    body += [rect(0, 640, BW, 440, fill="url(#wood)"),
             rect(0, 640, BW, 10, fill=P.GOLD_DARK, fill_opacity=0.7),
             rect(0, 650, BW, 6, fill="#000", fill_opacity=0.3)]
    for x in range(1130 - 300 * 4, BW, 300):
        body.append(rect(x, 690, 260, 150, rx=8, fill="none", stroke="#000", stroke_opacity=0.25,
                         stroke_width=4))
    # Sconces and their light.
    for x in (210, 810, 1710, 2310):
        body += [circle(x, 300, 260, fill="url(#sconce)"),
                 path(f"M{x - 26},320L{x + 26},320L{x + 14},280L{x - 14},280Z", fill=P.GOLD),
                 ellipse(x, 276, 18, 8, fill="#FFF1C8"),
                 rect(x - 4, 320, 8, 30, fill=P.GOLD_DARK)]
    # Soft out-of-focus lights.
    rnd = random.Random(7)
    for _ in range(9):
        x, y, r = rnd.uniform(0, BW), rnd.uniform(60, 520), rnd.uniform(50, 110)
        body.append(circle(x, y, r, fill="url(#bokeh)"))
    # A card table in the foreground.
    body += [ellipse(BW / 2, 1180, 1500, 330, fill="#000", fill_opacity=0.45),
             ellipse(BW / 2, 1190, 1460, 300, fill="url(#wood)"),
             ellipse(BW / 2, 1200, 1400, 270, fill="url(#felt)"),
             ellipse(BW / 2, 1100, 1100, 180, fill="url(#pool)")]
    # A few cards and a dealer's stack lying on it, left and right of the middle, clear of the
    # lobby's buttons along the bottom (their row reaches 540 units either side of the middle).
    body += [_mini_card(590, 1000, -70, 0, 1.6, False), _mini_card(650, 985, -52, 3, 1.6, False),
             _mini_card(1930, 1000, 62, 2, 1.6, False)]
    for i in range(6):
        body += [ellipse(1810, 1010 - i * 9, 40, 15, fill=shade(P.GOLD_DARK, 0.2)),
                 ellipse(1810, 1004 - i * 9, 40, 15, fill=P.GOLD if i % 2 else P.GOLD_LIGHT,
                         stroke=P.GOLD_DARK, stroke_width=2)]
    # A pendant lamp over the table.
    body += [rect(BW / 2 - 3, 0, 6, 120, fill="#1A1410"),
             path(f"M{BW / 2 - 150},200C{BW / 2 - 120},130 {BW / 2 + 120},130 {BW / 2 + 150},200Z",
                  fill="url(#shadeG)"),
             ellipse(BW / 2, 200, 150, 14, fill="#FFE9B8"),
             path(f"M{BW / 2 - 150},206L{BW / 2 - 640},1000L{BW / 2 + 640},1000L{BW / 2 + 150},206Z",
                  fill="url(#cone)"),
             path(f"M{BW / 2 - 150},206L{BW / 2 - 900},1080L{BW / 2 + 900},1080L{BW / 2 + 150},206Z",
                  fill="url(#cone)", opacity=0.5)]
    body.append(rect(0, 0, BW, BH, fill="url(#vig)"))
    return doc(BW, BH, body, defs)


def splash():
    defs = [radial("sky", [(0, "#2A4A8A"), (0.5, P.MIDNIGHT), (1, "#060B1C")], r=0.7),
            radial("ray", [(0, P.GOLD_LIGHT, 0.09), (0.5, P.GOLD_LIGHT, 0.03), (1, P.GOLD_LIGHT, 0)], cx=0, cy=0, r=1100, gradientUnits="userSpaceOnUse"),
            radial("warm", [(0, "#F7D98A", 0.22), (1, "#F7D98A", 0)])]
    body = [rect(0, 0, BW, BH, fill="url(#sky)")]
    for i in range(24):
        a = i * 15
        body.append(path("M0,0L-60,-1400L60,-1400Z", fill="url(#ray)",
                         transform=f"translate({BW / 2},{BH / 2}) rotate({a})"))
    body.append(circle(BW / 2, BH / 2, 520, fill="url(#warm)"))
    body.append(circle(BW / 2, BH / 2, 360, fill="none", stroke=P.GOLD, stroke_opacity=0.25,
                       stroke_width=2))
    body.append(circle(BW / 2, BH / 2, 400, fill="none", stroke=P.GOLD, stroke_opacity=0.12,
                       stroke_width=1.5, stroke_dasharray="3 9"))
    for i, shape in enumerate(suits.SHAPES):
        a = math.radians(-90 + i * 90 + 45)
        x, y = BW / 2 + 470 * math.cos(a), BH / 2 + 440 * math.sin(a)
        body.append(path(shape, fill=P.GOLD, fill_opacity=0.12,
                         transform=f"translate({num(x)},{num(y)}) scale(0.8)"))
    return doc(BW, BH, body, defs)


def _mini_card(x, y, rot, suit, scale=1.0, corner=True):
    col = P.RED_SUIT if suits.is_red(suit) else P.BLACK_SUIT
    return group([rect(-32, -45, 64, 90, rx=6, fill="#000", fill_opacity=0.25,
                       transform="translate(2,3)"),
                  rect(-32, -45, 64, 90, rx=6, fill="url(#ivory)", stroke=P.IVORY_EDGE,
                       stroke_width=1.2),
                  path(suits.SHAPES[suit], fill=col,
                       transform="translate(-13,-22) scale(0.3)" if corner else "scale(0.44)")],
                 transform=f"translate({x},{y}) rotate({rot}) scale({scale})")


def logo():
    defs = [linear("goldText", [(0, "#FFF0B8"), (0.45, P.GOLD), (1, P.GOLD_DARK)]),
            linear("ivory", [(0, "#FFFFFF"), (1, P.IVORY_SHADE)])]
    fan = [_mini_card(96, 150, -30, 0, 1.25), _mini_card(128, 128, -10, 1, 1.25),
           _mini_card(164, 126, 10, 2, 1.25), _mini_card(196, 146, 30, 3, 1.25)]
    # A dotless i, so that a gold spade can take the dot's place.
    word = "P\u0131kora"
    dot = path(suits.SPADE, fill="url(#goldText)", stroke=P.MIDNIGHT_DARK, stroke_width=9,
               paint_order="stroke", transform="translate(413,64) scale(0.42)")
    return doc(880, 280, [group(fan, transform="translate(-6,6)"),
                          text(546, 214, word, 168, fill="#000", fill_opacity=0.35,
                               letter_spacing=2),
                          text(540, 206, word, 168, fill="url(#goldText)",
                               stroke=P.MIDNIGHT_DARK, stroke_width=10, paint_order="stroke",
                               letter_spacing=2), dot], defs)


def icon():
    defs = [linear("bgI", [(0, P.MIDNIGHT_LIGHT), (1, P.MIDNIGHT_DARK)]),
            linear("ring", [(0, P.GOLD_LIGHT), (1, P.GOLD_DARK)]),
            linear("ivory", [(0, "#FFFFFF"), (1, P.IVORY_SHADE)]),
            radial("glowI", [(0, P.FELT_LIGHT), (1, P.FELT_DARK)], cy=0.4)]
    body = [rect(8, 8, 240, 240, rx=48, fill="url(#ring)"),
            rect(16, 16, 224, 224, rx=42, fill="url(#glowI)"),
            _mini_card(94, 138, -20, 0, 1.5, False), _mini_card(160, 134, 16, 3, 1.6, False)]
    return doc(256, 256, body, defs)


def build(out, png):
    files = [out("table.svg", table()), out("home_bg.svg", home()),
             out("splash.svg", splash()), out("logo.svg", logo()), out("icon.svg", icon())]
    png("icon.svg", "icon.png", 256)
    return files
