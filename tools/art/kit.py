"""Interface kit pictures: panels, frames, buttons and the other controls.

Stretchable pictures are drawn for nine-slice scaling; their border insets go
to slices.json so the code cuts them where the drawing allows."""

import json

import palette as P
from colors import mix, shade, tint
from svgkit import circle, doc, ellipse, group, linear, path, poly, radial, rect

R = 16  # the one corner radius of the interface
SLICES = {}


def _slice(rel, left, top, right, bottom):
    SLICES[rel] = {"left": left, "top": top, "right": right, "bottom": bottom}


def panel(dark=False):
    top, bottom = ((P.MIDNIGHT_DARK, shade(P.MIDNIGHT_DARK, 0.2)) if dark else
                   (P.MIDNIGHT_LIGHT, P.MIDNIGHT))
    defs = [linear("fill", [(0, top), (1, bottom)]),
            linear("edge", [(0, P.GOLD_LIGHT), (1, P.GOLD_DARK)])]
    body = [rect(2, 4, 156, 156, rx=R, fill="#000", fill_opacity=0.35),
            rect(2, 2, 156, 154, rx=R, fill="url(#fill)"),
            rect(3, 3, 154, 152, rx=R - 1, fill="none", stroke="url(#edge)", stroke_width=2),
            path(f"M{3 + R},6H{157 - R}", stroke="#FFFFFF", stroke_opacity=0.12, stroke_width=2)]
    return doc(160, 160, body, defs)


def bubble():
    """A seat's speech bubble: ivory, so that its dark words read on the felt and on the panels."""
    defs = [linear("fill", [(0, "#FFFFFF"), (1, P.IVORY_SHADE)])]
    body = [rect(2, 4, 156, 156, rx=R, fill="#000", fill_opacity=0.3),
            rect(2, 2, 156, 154, rx=R, fill="url(#fill)"),
            rect(3, 3, 154, 152, rx=R - 1, fill="none", stroke=P.IVORY_EDGE, stroke_width=2)]
    return doc(160, 160, body, defs)


def dialog():
    defs = [linear("fill", [(0, P.MIDNIGHT_LIGHT), (0.3, P.MIDNIGHT), (1, P.MIDNIGHT_DARK)]),
            linear("edge", [(0, P.GOLD_LIGHT), (0.5, P.GOLD), (1, P.GOLD_DARK)]),
            radial("glow", [(0, "#FFFFFF", 0.10), (1, "#FFFFFF", 0)], cy=0, r=0.7)]
    body = [rect(4, 10, 312, 306, rx=R + 4, fill="#000", fill_opacity=0.4),
            rect(4, 4, 312, 308, rx=R + 4, fill="url(#edge)"),
            rect(9, 9, 302, 298, rx=R, fill="url(#fill)"),
            rect(9, 9, 302, 298, rx=R, fill="url(#glow)"),
            rect(17, 17, 286, 282, rx=R - 6, fill="none", stroke=P.GOLD, stroke_opacity=0.55,
                 stroke_width=1.5)]
    # Corner ornaments: a small gold diamond and two short rules.
    for x, y, sx, sy in ((17, 17, 1, 1), (303, 17, -1, 1), (17, 299, 1, -1), (303, 299, -1, -1)):
        body += [poly([(x + sx * 12, y + sy * 4), (x + sx * 20, y + sy * 12), (x + sx * 12, y + sy * 20),
                       (x + sx * 4, y + sy * 12)], fill=P.GOLD),
                 path(f"M{x + sx * 24},{y + sy * 12}H{x + sx * 44}M{x + sx * 12},{y + sy * 24}V{y + sy * 44}",
                      stroke=P.GOLD, stroke_width=1.5, stroke_opacity=0.8)]
    return doc(320, 320, body, defs)


BUTTONS = {"gold": (P.GOLD_LIGHT, P.GOLD, P.GOLD_DARK),
           "green": (P.GREEN_LIGHT, P.GREEN, P.GREEN_DARK),
           "coral": (P.CORAL_LIGHT, P.CORAL, P.CORAL_DARK),
           "blue": (P.BLUE_LIGHT, P.BLUE, P.BLUE_DARK)}


def button(color, state):
    light, mid, dark = BUTTONS[color]
    if state == "disabled":
        light, mid, dark = "#8A91A3", P.DISABLED, "#444B5C"
    if state == "hover":
        light, mid = tint(light, 0.1), tint(mid, 0.12)
    if state == "pressed":
        light, mid = shade(light, 0.1), shade(mid, 0.12)
    down = 4 if state == "pressed" else 0
    defs = [linear("face", [(0, light), (0.55, mid), (1, shade(mid, 0.08))])]
    body = [rect(2, 10, 236, 82, rx=R, fill="#000", fill_opacity=0.3 if down == 0 else 0.2),
            rect(2, 8, 236, 82, rx=R, fill=shade(dark, 0.15)),
            rect(2, 2 + down, 236, 80, rx=R, fill="url(#face)"),
            rect(3, 3 + down, 234, 78, rx=R - 1, fill="none", stroke=tint(light, 0.35),
                 stroke_opacity=0.6, stroke_width=2)]
    if state != "disabled":
        body.append(rect(12, 7 + down, 216, 26, rx=12, fill="#FFFFFF",
                         fill_opacity=0.14 if state != "pressed" else 0.07))
    return doc(240, 96, body, defs)


def switch(on):
    track = P.GREEN if on else "#3A4763"
    defs = [linear("knob", [(0, "#FFFFFF"), (1, P.IVORY_SHADE)])]
    kx = 80 if on else 32
    body = [rect(2, 6, 108, 52, rx=26, fill=shade(track, 0.35)),
            rect(4, 8, 104, 48, rx=24, fill=track),
            circle(kx, 34, 21, fill="#000", fill_opacity=0.3),
            circle(kx, 32, 21, fill="url(#knob)")]
    if on:
        body.append(path("M22,32L28,38L40,26", fill="none", stroke="#FFFFFF", stroke_width=4,
                         stroke_linecap="round", stroke_linejoin="round"))
    return doc(112, 64, body, defs)


def checkbox(on):
    fill = P.GREEN if on else P.MIDNIGHT_DARK
    body = [rect(4, 6, 56, 56, rx=R - 2, fill="#000", fill_opacity=0.3),
            rect(4, 4, 56, 56, rx=R - 2, fill=fill, stroke=P.GOLD if on else "#5A6A8C",
                 stroke_width=3)]
    if on:
        body.append(path("M18,33L28,43L47,22", fill="none", stroke="#FFFFFF", stroke_width=6,
                         stroke_linecap="round", stroke_linejoin="round"))
    return doc(64, 64, body)


def tab(active):
    top, bot = ((P.MIDNIGHT_LIGHT, P.MIDNIGHT) if active else (P.MIDNIGHT, P.MIDNIGHT_DARK))
    defs = [linear("fill", [(0, top), (1, bot)])]
    d = f"M2,88V{2 + R}Q2,2 {2 + R},2H{198 - R}Q198,2 198,{2 + R}V88Z"
    body = [path(d, fill="url(#fill)")]
    if active:
        body += [path(d, fill="none", stroke=P.GOLD, stroke_width=2),
                 rect(24, 2, 152, 5, rx=2.5, fill=P.GOLD_LIGHT)]
    else:
        body.append(path(d, fill="none", stroke=P.GOLD_DARK, stroke_opacity=0.5, stroke_width=1.5))
    return doc(200, 88, body, defs)


def bar(kind):
    if kind == "track":
        body = [rect(2, 2, 236, 32, rx=16, fill=P.MIDNIGHT_DARK),
                rect(2, 2, 236, 32, rx=16, fill="none", stroke="#000", stroke_opacity=0.5,
                     stroke_width=2),
                rect(4, 26, 232, 8, rx=4, fill="#FFFFFF", fill_opacity=0.05)]
        return doc(240, 36, body)
    light, mid, dark = (P.GOLD_LIGHT, P.GOLD, P.GOLD_DARK) if kind == "fill" else \
        (P.GREEN_LIGHT, P.GREEN, P.GREEN_DARK)
    defs = [linear("f", [(0, light), (0.6, mid), (1, dark)])]
    body = [rect(4, 4, 232, 28, rx=14, fill="url(#f)"),
            rect(12, 7, 216, 8, rx=4, fill="#FFFFFF", fill_opacity=0.35)]
    return doc(240, 36, body, defs)


def badge(kind):
    if kind == "dot":
        return doc(40, 40, [circle(20, 21, 17, fill="#000", fill_opacity=0.3),
                            circle(20, 20, 17, fill=P.CORAL, stroke="#FFFFFF", stroke_width=3)])
    color = P.CORAL if kind == "pill" else P.GOLD
    defs = [linear("b", [(0, tint(color, 0.25)), (1, shade(color, 0.1))])]
    return doc(96, 48, [rect(2, 5, 92, 40, rx=20, fill="#000", fill_opacity=0.3),
                        rect(2, 2, 92, 40, rx=20, fill="url(#b)", stroke="#FFFFFF",
                             stroke_width=2.5)], defs)


def build(out):
    files = [out("ui/panel.svg", panel()), out("ui/panel_inset.svg", panel(dark=True)),
             out("ui/dialog.svg", dialog()), out("ui/bubble.svg", bubble())]
    _slice("panel.svg", 24, 24, 24, 24)
    _slice("bubble.svg", 24, 24, 24, 24)
    _slice("panel_inset.svg", 24, 24, 24, 24)
    _slice("dialog.svg", 64, 64, 64, 64)
    for color in BUTTONS:
        for state in ("normal", "hover", "pressed", "disabled"):
            name = f"button_{color}_{state}.svg"
            files.append(out(f"ui/{name}", button(color, state)))
            _slice(name, 24, 32, 24, 32)
    files += [out("ui/switch_on.svg", switch(True)), out("ui/switch_off.svg", switch(False)),
              out("ui/checkbox_on.svg", checkbox(True)), out("ui/checkbox_off.svg", checkbox(False)),
              out("ui/tab_active.svg", tab(True)), out("ui/tab_idle.svg", tab(False))]
    _slice("tab_active.svg", 24, 24, 24, 8)
    _slice("tab_idle.svg", 24, 24, 24, 8)
    for kind in ("track", "fill", "fill_green"):
        files.append(out(f"ui/bar_{kind}.svg", bar(kind)))
        _slice(f"bar_{kind}.svg", 18, 0, 18, 0)
    for kind in ("dot", "pill", "pill_gold"):
        files.append(out(f"ui/badge_{kind}.svg", badge(kind)))
    _slice("badge_pill.svg", 22, 0, 22, 0)
    _slice("badge_pill_gold.svg", 22, 0, 22, 0)
    files.append(out("ui/slices.json", json.dumps(
        {"units": "design units of the picture's viewBox", "insets": SLICES}, indent=2) + "\n"))
    return files
