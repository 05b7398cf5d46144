"""Colour arithmetic for shading flat shapes."""


def _rgb(h):
    return [int(h[i:i + 2], 16) for i in (1, 3, 5)]


def mix(a, b, t):
    """a blended towards b by t (0..1)."""
    ca, cb = _rgb(a), _rgb(b)
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(ca, cb))


def shade(c, t=0.18):
    return mix(c, "#000000", t)


def tint(c, t=0.25):
    return mix(c, "#FFFFFF", t)
