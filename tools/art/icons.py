"""The icon family: 64-unit line icons of one stroke weight, drawn in white so the
code can tint them."""

import math

from svgkit import circle, doc, el, group, path, poly, polyline, rect, rounded_star

STROKE = 5
S = {"fill": "none", "stroke": "#FFFFFF", "stroke_width": STROKE,
     "stroke_linecap": "round", "stroke_linejoin": "round"}


def _gear():
    d = []
    for i in range(16):
        r = 24 if i % 2 == 0 else 18
        for k in (-1, 1):
            a = math.radians(i * 22.5 + k * 6.5)
            d.append((32 + r * math.cos(a), 32 + r * math.sin(a)))
    return [poly(d), circle(32, 32, 8)]


def _hand():
    # An open left hand: the thumb on the right.
    return [path("M20,34V16M28,30V11M36,30V12M44,32V19"),
            path("M20,30V40C20,52 28,58 36,58C44,58 50,52 51,44L56,32C58,27 53,24 50,28L44,38"),
            path("M44,32V38")]


ICONS = {
    "settings": _gear,
    "close": lambda: [path("M18,18L46,46M46,18L18,46")],
    "back": lambda: [path("M38,14L20,32L38,50")],
    "menu": lambda: [path("M14,19H50M14,32H50M14,45H50")],
    "sound": lambda: [path("M12,25H22L34,14V50L22,39H12Z"),
                      path("M42,24C46,28 46,36 42,40M48,18C56,26 56,38 48,46")],
    "sound_off": lambda: [path("M12,25H22L34,14V50L22,39H12Z"),
                          path("M42,24L54,40M54,24L42,40")],
    "music": lambda: [path("M24,46V14L50,9V41"), path("M24,22L50,17"),
                      circle(18, 46, 6.5), circle(44, 41, 6.5)],
    "music_off": lambda: [path("M24,46V14L50,9V41"), circle(18, 46, 6.5), circle(44, 41, 6.5),
                          path("M10,10L54,54")],
    "hand": _hand,
    "hint": lambda: [path("M24,42C24,34 14,31 14,22C14,12 22,6 32,6C42,6 50,12 50,22"
                          "C50,31 40,34 40,42Z"),
                     path("M25,50H39M27,57H37"), path("M32,42V30L27,25M32,30L37,25")],
    "undo": lambda: [path("M20,16L10,26L20,36"),
                     path("M10,26H38C47,26 54,33 54,42C54,51 47,56 38,56H26")],
    "record": lambda: [rect(14, 10, 28, 40, rx=4),
                       path("M42,16L50,18C52,19 53,21 52,23L45,52C44,54 42,55 40,54L30,52"),
                       path("M21,20H35M21,29H35M21,38H30")],
    "coin": lambda: [circle(32, 32, 23), circle(32, 32, 13)],
    "gift": lambda: [rect(10, 24, 44, 12, rx=2), path("M14,36V54H50V36"), path("M32,24V54"),
                     path("M32,24C26,12 14,14 18,22C20,25 28,24 32,24C36,24 44,25 46,22"
                          "C50,14 38,12 32,24Z")],
    "wheel": lambda: [circle(32, 34, 22), circle(32, 34, 4),
                      path("M32,12V56M10,34H54M16.4,18.4L47.6,49.6M47.6,18.4L16.4,49.6"),
                      path("M27,4H37L32,11Z")],
    "trophy": lambda: [path("M20,8H44V22C44,32 38,38 32,38C26,38 20,32 20,22Z"),
                       path("M20,13H11C11,22 15,27 21,28M44,13H53C53,22 49,27 43,28"),
                       path("M32,38V48M22,56H42M24,56C24,50 28,48 32,48C36,48 40,50 40,56")],
    "chart": lambda: [path("M10,54H54"), path("M18,54V36M30,54V22M42,54V30"),
                      path("M14,20L26,12L36,18L50,8")],
    "profile": lambda: [circle(32, 22, 11), path("M12,56C12,44 20,36 32,36C44,36 52,44 52,56")],
    "rules": lambda: [path("M32,16C26,11 16,10 8,12V52C16,50 26,51 32,56C38,51 48,50 56,52"
                           "V12C48,10 38,11 32,16Z"), path("M32,16V56")],
    "mail": lambda: [rect(8, 14, 48, 36, rx=5), path("M10,17L32,35L54,17")],
    "star": lambda: [poly(rounded_star(32, 34, 25, 11))],
    "lock": lambda: [rect(12, 28, 40, 28, rx=5), path("M20,28V20C20,13 25,8 32,8C39,8 44,13 44,20V28"),
                     path("M32,38V46")],
    "check": lambda: [path("M12,34L26,48L52,18")],
    "play": lambda: [path("M20,12L50,32L20,52Z")],
    "video": lambda: [rect(6, 16, 36, 32, rx=5), path("M42,28L58,18V46L42,36")],
    "clock": lambda: [circle(32, 32, 24), path("M32,18V32L42,38")],
    "plus": lambda: [path("M32,14V50M14,32H50")],
    "share": lambda: [circle(16, 32, 7), circle(46, 16, 7), circle(46, 48, 7),
                      path("M22,29L40,19M22,35L40,45")],
}


def icon(name):
    return doc(64, 64, [group(ICONS[name](), **S)])


def build(out):
    return [out(f"ui/icons/{n}.svg", icon(n)) for n in ICONS]
