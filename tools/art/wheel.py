"""The lucky wheel: its face of twelve sectors, the rim with two sets of bulbs that
light in turn, the pointer, the hub, the spin ring, the rays behind it, a sector
wedge for the collected mask and the blink, and the warm wedge over a won sector.
Also the small reward marks shared by the reward screens: a tick disc
and today's glowing rim in the daily bonus; and the veil of the lobby's pointer,
clear in a circle at its centre."""

import math

import palette as P
import suits
from colors import shade, tint
from svgkit import circle, doc, linear, path, radial, rect

C = 400          # centre of the 800 x 800 wheel pictures
FACE_R = 400     # the face fills its own picture
RIM_R = 372      # rim pictures: 880 units shown, bulbs on this radius of 400


def _wedge(cx, cy, r, a0, a1, inner=0.0):
    """A sector from angle a0 to a1 (degrees, 0 up, clockwise as drawn)."""
    def pt(a, rr):
        t = math.radians(a - 90)
        return cx + rr * math.cos(t), cy + rr * math.sin(t)
    x0, y0 = pt(a0, r)
    x1, y1 = pt(a1, r)
    if inner:
        i0, i1 = pt(a1, inner), pt(a0, inner)
        return (f"M{x0:.2f},{y0:.2f}A{r},{r} 0 0,1 {x1:.2f},{y1:.2f}"
                f"L{i0[0]:.2f},{i0[1]:.2f}A{inner},{inner} 0 0,0 {i1[0]:.2f},{i1[1]:.2f}Z")
    return f"M{cx},{cy}L{x0:.2f},{y0:.2f}A{r},{r} 0 0,1 {x1:.2f},{y1:.2f}Z"


# Sector colours by prize: the top prize in deep coral, the rest alternating
# midnight blue and emerald felt so that neighbours always differ.
def _sector_fill(i):
    if i == 0:
        return "url(#top)"
    return "url(#blue)" if i % 2 else "url(#felt)"


def face():
    defs = [radial("blue", [(0, P.BLUE), (0.75, P.MIDNIGHT_LIGHT), (1, P.MIDNIGHT)], r=0.5),
            radial("felt", [(0, P.FELT_LIGHT), (0.75, P.FELT), (1, P.FELT_DARK)], r=0.5),
            radial("top", [(0, P.CORAL_LIGHT), (0.7, P.CORAL), (1, P.CORAL_DARK)], r=0.5),
            radial("shine", [(0, "#FFFFFF", 0.18), (1, "#FFFFFF", 0)], cx=0.5, cy=0.3, r=0.6)]
    body = []
    for i in range(12):
        # Sector i sits 30 i degrees counter-clockwise from the top.
        a = -30 * i
        body.append(path(_wedge(C, C, FACE_R - 4, a - 15, a + 15), fill=_sector_fill(i)))
    for i in range(12):
        a = -30 * i + 15
        t = math.radians(a - 90)
        body.append(path(f"M{C},{C}L{C + (FACE_R - 4) * math.cos(t):.2f},{C + (FACE_R - 4) * math.sin(t):.2f}",
                         stroke=P.GOLD, stroke_width=5, stroke_opacity=0.9))
    body += [circle(C, C, FACE_R - 4, fill="url(#shine)"),
             circle(C, C, FACE_R - 4, fill="none", stroke=P.GOLD_DARK, stroke_width=8),
             circle(C, C, 120, fill="none", stroke=P.GOLD, stroke_width=3, stroke_opacity=0.5)]
    return doc(800, 800, body, defs)


def rim():
    defs = [linear("wood", [(0, P.WALNUT_LIGHT), (0.5, P.WALNUT), (1, P.WALNUT_DARK)]),
            linear("brass", [(0, P.GOLD_LIGHT), (0.5, P.GOLD), (1, P.GOLD_DARK)]),
            radial("drop", [(0.85, "#000000", 0.45), (1, "#000000", 0)], r=0.5)]
    body = [circle(C, C + 10, 398, fill="url(#drop)"),
            circle(C, C, 392, fill="url(#brass)"),
            circle(C, C, 380, fill="url(#wood)"),
            circle(C, C, 346, fill=P.GOLD_DARK),
            circle(C, C, 340, fill=P.MIDNIGHT_DARK)]
    for k in range(24):
        t = math.radians(k * 15 - 90)
        x, y = C + 363 * math.cos(t), C + 363 * math.sin(t)
        body += [circle(x, y, 9, fill=shade(P.GOLD_DARK, 0.3)), circle(x, y, 6, fill="#5A4A2A")]
    return doc(800, 800, body, defs)


def lights(phase, color):
    """Bulbs lit on every other position: phase 0 the even ones, 1 the odd."""
    defs = [radial("bulb", [(0, "#FFFFFF"), (0.35, tint(color, 0.5)), (0.7, color, 0.55), (1, color, 0)],
                   r=0.5)]
    body = []
    for k in range(phase, 24, 2):
        t = math.radians(k * 15 - 90)
        x, y = C + 363 * math.cos(t), C + 363 * math.sin(t)
        body += [circle(x, y, 24, fill="url(#bulb)"), circle(x, y, 6, fill="#FFFFFF")]
    return doc(800, 800, body, defs)


def pointer():
    defs = [linear("pg", [(0, P.GOLD_LIGHT), (0.55, P.GOLD), (1, P.GOLD_DARK)], x2=1, y2=0)]
    body = [path("M56,146L14,44A44,44 0 1,1 98,44Z", fill="#000", fill_opacity=0.3,
                 transform="translate(0,6)"),
            path("M56,146L14,44A44,44 0 1,1 98,44Z", fill="url(#pg)", stroke=P.GOLD_DARK,
                 stroke_width=4, stroke_linejoin="round"),
            circle(56, 40, 18, fill=P.CORAL, stroke=P.GOLD_DARK, stroke_width=3),
            circle(51, 35, 6, fill="#FFFFFF", fill_opacity=0.6)]
    return doc(112, 152, body, defs)


def hub():
    defs = [radial("hg", [(0, P.GOLD_LIGHT), (0.6, P.GOLD), (1, P.GOLD_DARK)], cx=0.4, cy=0.35, r=0.7)]
    body = [circle(88, 94, 80, fill="#000", fill_opacity=0.3),
            circle(88, 88, 80, fill="url(#hg)", stroke=P.GOLD_DARK, stroke_width=5),
            circle(88, 88, 62, fill=P.MIDNIGHT, stroke=P.GOLD_LIGHT, stroke_width=3),
            path(suits.SPADE, fill=P.GOLD, transform="translate(88,90) scale(0.42)")]
    return doc(176, 176, body, defs)


def ring():
    defs = [radial("rg", [(0.55, "#FFFFFF", 0), (0.8, "#FFFFFF", 1), (1, "#FFFFFF", 0)], r=0.5)]
    return doc(400, 400, [circle(200, 200, 200, fill="url(#rg)")], defs)


def rays():
    defs = [radial("fade", [(0, P.GOLD_LIGHT, 0.55), (0.5, P.GOLD, 0.2), (1, P.GOLD, 0)], r=0.5)]
    body = []
    for k in range(16):
        body.append(path(_wedge(500, 500, 500, k * 22.5 - 5, k * 22.5 + 5), fill="url(#fade)"))
    body.append(circle(500, 500, 300, fill="url(#fade)", fill_opacity=0.6))
    return doc(1000, 1000, body, defs)


def sector():
    """A plain white sector at the top, tinted in the game for the mask and the blink."""
    return doc(800, 800, [path(_wedge(C, C, FACE_R - 4, -15, 15, inner=40), fill="#FFFFFF")])


def sector_glow():
    """The won sector lit from within: a warm wash, brightest towards the rim, and a gold edge."""
    defs = [linear("sg", [(0, "#FFFFFF", 0.85), (0.45, P.GOLD_LIGHT, 0.6), (1, P.GOLD, 0.25)])]
    return doc(800, 800, [path(_wedge(C, C, FACE_R - 6, -15, 15, inner=40), fill="url(#sg)"),
                          path(_wedge(C, C, FACE_R - 10, -14.5, 14.5, inner=44), fill="none",
                               stroke=P.GOLD_LIGHT, stroke_width=12, stroke_linejoin="round")], defs)


def tick_disc():
    return doc(96, 96, [circle(48, 52, 42, fill="#000", fill_opacity=0.3),
                        circle(48, 48, 42, fill=P.GREEN, stroke=P.GREEN_LIGHT, stroke_width=4),
                        path("M28,50L42,64L70,34", fill="none", stroke="#FFFFFF", stroke_width=9,
                             stroke_linecap="round", stroke_linejoin="round")])


def day_glow():
    """Today's tile in the daily bonus: a gold rim with a soft glow inside."""
    defs = [radial("dg", [(0, P.GOLD_LIGHT, 0.35), (1, P.GOLD, 0)], cy=0.45, r=0.6)]
    return doc(208, 320, [rect(4, 4, 200, 312, rx=24, fill="url(#dg)"),
                          rect(4, 4, 200, 312, rx=24, fill="none", stroke=P.GOLD, stroke_width=6),
                          rect(11, 11, 186, 298, rx=18, fill="none", stroke=P.GOLD_LIGHT,
                               stroke_width=2, stroke_opacity=0.7)], defs)


def build(out):
    files = [out("wheel/face.svg", face()), out("wheel/rim.svg", rim()),
             out("wheel/lights_a.svg", lights(0, P.GOLD)),
             out("wheel/lights_b.svg", lights(1, P.IVORY)),
             out("wheel/pointer.svg", pointer()), out("wheel/hub.svg", hub()),
             out("wheel/ring.svg", ring()), out("wheel/rays.svg", rays()),
             out("wheel/sector.svg", sector()), out("wheel/sector_glow.svg", sector_glow()),
             out("ui/tick_disc.svg", tick_disc()),
             out("ui/day_glow.svg", day_glow())]
    return files
