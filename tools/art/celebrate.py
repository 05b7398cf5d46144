"""Pictures of the match-end screens: light rays and glows behind a reward, the seat's base,
the winner badge, the experience gem, the piggy bank of the income panel, a sparkle for the
particles, and the emblems of the special hands. No words in them: the screens set their texts."""

import math

import palette as P
import suits
from colors import shade, tint
from svgkit import circle, doc, ellipse, group, linear, path, poly, radial, rect, rounded_star

GOLD_DEFS = [linear("gface", [(0, "#FFF1B5"), (0.45, P.GOLD), (1, P.GOLD_DARK)]),
             linear("grim", [(0, P.GOLD), (1, shade(P.GOLD_DARK, 0.25))])]


def light_rays():
    """Sixteen soft rays around a warm centre; the screens turn it slowly behind a reward."""
    defs = [radial("rayfade", [(0, "#FFF4C8", 0.95), (0.35, P.GOLD_LIGHT, 0.55), (1, P.GOLD, 0)],
                   cx=256, cy=256, r=256, gradientUnits="userSpaceOnUse")]
    body = []
    for i in range(16):
        a0 = math.radians(i * 22.5 - 4.5)
        a1 = math.radians(i * 22.5 + 4.5)
        body.append(path(f"M256,256L{256 + 256 * math.cos(a0):.1f},{256 + 256 * math.sin(a0):.1f}"
                         f"L{256 + 256 * math.cos(a1):.1f},{256 + 256 * math.sin(a1):.1f}Z",
                         fill="url(#rayfade)"))
    body.append(circle(256, 256, 96, fill="url(#rayfade)"))
    return doc(512, 512, body, defs)


def glow(color, name):
    defs = [radial(name, [(0, tint(color, 0.5), 0.9), (0.45, color, 0.45), (1, color, 0)])]
    return doc(256, 256, [circle(128, 128, 128, fill=f"url(#{name})")], defs)


def seat_base(won):
    """The round plinth a seat's portrait stands on: gold for the winning side, slate otherwise."""
    if won:
        top, side, rim = P.GOLD_LIGHT, P.GOLD_DARK, P.GOLD
    else:
        top, side, rim = "#8D96A8", "#3A4358", "#5E6679"
    defs = [linear("btop", [(0, tint(top, 0.3)), (1, top)]),
            linear("bside", [(0, side), (1, shade(side, 0.45))])]
    body = [ellipse(160, 92, 150, 26, fill="#000", fill_opacity=0.35),
            path("M12,52V70A148,30 0 0,0 308,70V52Z", fill="url(#bside)"),
            ellipse(160, 52, 148, 30, fill="url(#btop)", stroke=rim, stroke_width=3),
            ellipse(160, 52, 116, 20, fill="none", stroke="#FFFFFF", stroke_opacity=0.35,
                    stroke_width=2)]
    return doc(320, 112, body, defs)


def winner_badge():
    """A gold shield with a spade and two laurel branches."""
    defs = GOLD_DEFS + [linear("shield", [(0, P.MIDNIGHT_LIGHT), (1, P.MIDNIGHT_DARK)])]
    body = []
    for side in (-1, 1):
        for i in range(6):
            a = math.radians(110 + i * 24)
            x = 96 + side * 70 * math.cos(a) * -1
            y = 70 + 58 * math.sin(a)
            rot = (i * 24 + 20) * side
            body.append(ellipse(x, y, 16, 7, fill=P.GREEN_LIGHT if i % 2 else P.GREEN,
                                stroke=P.GREEN_DARK, stroke_width=1.5,
                                transform=f"rotate({rot} {x:.1f} {y:.1f})"))
    body += [path("M96,8L150,26V66C150,100 124,118 96,130C68,118 42,100 42,66V26Z",
                  fill="url(#grim)"),
             path("M96,18L140,33V66C140,94 119,109 96,119C73,109 52,94 52,66V33Z",
                  fill="url(#shield)"),
             path(suits.SPADE, fill="url(#gface)", transform="translate(96,70) scale(0.36)"),
             path("M60,36L96,24L132,36", fill="none", stroke="#FFFFFF", stroke_opacity=0.25,
                  stroke_width=4, stroke_linecap="round")]
    return doc(192, 140, body, defs)


def exp_gem():
    """Experience: a blue star gem, so it never reads as a coin."""
    defs = [linear("gem", [(0, "#CFE0FF"), (0.5, P.BLUE_LIGHT), (1, P.BLUE_DARK)])]
    body = [poly(rounded_star(32, 34, 29, 14), fill=P.BLUE_DARK),
            poly(rounded_star(32, 32, 28, 13), fill="url(#gem)", stroke="#E8F0FF",
                 stroke_width=2, stroke_linejoin="round"),
            poly(rounded_star(32, 32, 12, 6), fill="#FFFFFF", fill_opacity=0.35)]
    return doc(64, 64, body, defs)


def piggy_bank():
    defs = GOLD_DEFS + [linear("pig", [(0, "#F6B8C4"), (1, "#C96F86")])]
    body = [ellipse(110, 176, 80, 10, fill="#000", fill_opacity=0.3),
            rect(58, 140, 24, 36, rx=8, fill="#B45E75"), rect(130, 140, 24, 36, rx=8, fill="#B45E75"),
            ellipse(106, 110, 84, 62, fill="url(#pig)"),
            path("M56,64L64,34L86,56Z", fill="#D97F96"),
            ellipse(180, 116, 22, 18, fill="#E897A9", stroke="#B45E75", stroke_width=3),
            circle(174, 114, 3.5, fill="#7A3446"), circle(186, 114, 3.5, fill="#7A3446"),
            circle(146, 88, 5, fill="#2A1B22"),
            rect(86, 56, 44, 8, rx=4, fill="#7A3446"),
            path("M24,100C10,96 12,82 22,86", fill="none", stroke="#C96F86", stroke_width=5,
                 stroke_linecap="round"),
            path("M60,80C70,62 96,54 120,56", fill="none", stroke="#FFFFFF", stroke_opacity=0.35,
                 stroke_width=7, stroke_linecap="round"),
            circle(108, 34, 20, fill="url(#grim)"), circle(108, 34, 16, fill="url(#gface)"),
            path(suits.SPADE, fill=P.GOLD_DARK, transform="translate(108,34) scale(0.12)")]
    return doc(216, 192, body, defs)


def sparkle():
    """A four-pointed twinkle for the particles; white, tinted by the emitter."""
    body = [path("M32,0C34,22 42,30 64,32C42,34 34,42 32,64C30,42 22,34 0,32C22,30 30,22 32,0Z",
                 fill="#FFFFFF"),
            circle(32, 32, 6, fill="#FFFFFF")]
    return doc(64, 64, body)


def rank_medal():
    """The disc the place number sits on."""
    defs = GOLD_DEFS
    body = [path("M40,70L28,118L48,106L58,124L66,80Z", fill=P.CORAL_DARK),
            path("M88,70L100,118L80,106L70,124L62,80Z", fill=P.CORAL),
            circle(64, 56, 50, fill="url(#grim)"), circle(64, 56, 42, fill="url(#gface)"),
            circle(64, 56, 34, fill=P.MIDNIGHT, stroke=P.GOLD_DARK, stroke_width=2)]
    return doc(128, 128, body, defs)


def _fan(n, spread, tilt=0):
    """A fan of `n` card backs; the emblems of the special hands."""
    body = []
    for i in range(n):
        a = tilt + (i - (n - 1) / 2) * spread
        body.append(group([rect(-28, -80, 56, 80, rx=6, fill=P.IVORY, stroke=P.IVORY_EDGE,
                                stroke_width=2),
                           rect(-22, -74, 44, 68, rx=4, fill="none", stroke=P.CORAL,
                                stroke_width=2)],
                          transform=f"translate(128,190) rotate({a:.1f})"))
    return body


def hand_emblem(kind):
    defs = GOLD_DEFS
    body = [circle(128, 128, 112, fill="url(#grim)"), circle(128, 128, 102, fill=P.MIDNIGHT)]
    if kind == "gin":
        body += _fan(5, 14)
        body.append(path(suits.SPADE, fill="url(#gface)", transform="translate(128,70) scale(0.3)"))
    elif kind == "big_gin":
        body += _fan(7, 12)
        body.append(group([poly(rounded_star(128, 64, 30, 13), fill="url(#gface)",
                                stroke=P.GOLD_DARK, stroke_width=2)]))
    elif kind == "knock":
        body += _fan(3, 18)
        body += [circle(128, 70, 26, fill="url(#gface)", stroke=P.GOLD_DARK, stroke_width=2),
                 path("M110,70H146M128,52V88", stroke=P.GOLD_DARK, stroke_width=6,
                      stroke_linecap="round")]
    else:  # undercut
        body += _fan(4, 16, tilt=-8)
        body.append(path("M92,60L128,96L164,60", fill="none", stroke=P.GOLD_LIGHT, stroke_width=12,
                         stroke_linecap="round", stroke_linejoin="round"))
    return doc(256, 256, body, defs)


def build(out):
    files = [out("ui/light_rays.svg", light_rays()),
             out("ui/glow_gold.svg", glow(P.GOLD, "glowg")),
             out("ui/glow_blue.svg", glow(P.BLUE_LIGHT, "glowb")),
             out("ui/seat_base_win.svg", seat_base(True)),
             out("ui/seat_base_lost.svg", seat_base(False)),
             out("ui/winner_badge.svg", winner_badge()),
             out("ui/exp_gem.svg", exp_gem()),
             out("ui/piggy_bank.svg", piggy_bank()),
             out("ui/sparkle.svg", sparkle()),
             out("ui/rank_medal.svg", rank_medal())]
    files += [out(f"ui/hand_{k}.svg", hand_emblem(k)) for k in ("gin", "big_gin", "knock", "undercut")]
    return files
