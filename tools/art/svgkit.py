"""Small helpers for writing lean SVG by hand."""

import math
import os


def num(v):
    """Short decimal form: two places at most, no trailing zeros."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join(f"{num(x)},{num(y)}" for x, y in points)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append(f'{k}="{num(v) if isinstance(v, (int, float)) else v}"')
    return " ".join(out)


def el(tag, body=None, **kw):
    a = attrs(**kw)
    head = f"<{tag} {a}" if a else f"<{tag}"
    if body is None:
        return head + "/>"
    return f"{head}>{body}</{tag}>"


def rect(x, y, w, h, rx=None, **kw):
    return el("rect", x=x, y=y, width=w, height=h, rx=rx, **kw)


def circle(cx, cy, r, **kw):
    return el("circle", cx=cx, cy=cy, r=r, **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **kw)


def path(d, **kw):
    return el("path", d=d, **kw)


def poly(points, **kw):
    return el("polygon", points=pts(points), **kw)


def polyline(points, **kw):
    return el("polyline", points=pts(points), **kw)


def group(body, **kw):
    return el("g", "".join(body) if isinstance(body, list) else body, **kw)


def use(ref, **kw):
    return el("use", href="#" + ref, **kw)


def text(x, y, s, size, weight=900, anchor="middle", fill="#000", **kw):
    return el("text", s, x=x, y=y, font_family="Lato", font_weight=weight,
              font_size=size, text_anchor=anchor, fill=fill, **kw)


def linear(id_, stops, x1=0, y1=0, x2=0, y2=1, **kw):
    body = "".join(stop(o, c, a) for o, c, a in _norm(stops))
    return el("linearGradient", body, id=id_, x1=x1, y1=y1, x2=x2, y2=y2, **kw)


def radial(id_, stops, cx=0.5, cy=0.5, r=0.5, **kw):
    body = "".join(stop(o, c, a) for o, c, a in _norm(stops))
    return el("radialGradient", body, id=id_, cx=cx, cy=cy, r=r, **kw)


def stop(offset, color, alpha=1):
    return el("stop", offset=offset, stop_color=color,
              stop_opacity=None if alpha == 1 else alpha)


def _norm(stops):
    for s in stops:
        yield s if len(s) == 3 else (s[0], s[1], 1)


def doc(w, h, body, defs=(), vb=None):
    vb = vb or f"0 0 {num(w)} {num(h)}"
    d = "<defs>" + "".join(defs) + "</defs>" if defs else ""
    inner = "".join(body) if isinstance(body, list) else body
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(w)}" '
            f'height="{num(h)}" viewBox="{vb}">{d}{inner}</svg>\n')


def rounded_star(cx, cy, r_out, r_in, n=5, rot=-90):
    out = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def ring_points(cx, cy, r, n, rot=0):
    return [(cx + r * math.cos(math.radians(rot + i * 360 / n)),
             cy + r * math.sin(math.radians(rot + i * 360 / n))) for i in range(n)]


def write(root, rel, content):
    p = os.path.join(root, rel)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w", encoding="utf-8") as f:
        f.write(content)
    return rel
