"""Contact sheets: a grid of pictures per family, to judge them side by side."""

import os
import re

from svgkit import doc, num, rect, text


def inline(svg_text, prefix, x, y, w, h):
    """Nests one picture in a sheet, its ids made unique to it."""
    body = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', svg_text)
    body = re.sub(r'url\(#([^)]+)\)', lambda m: f'url(#{prefix}{m.group(1)})', body)
    body = re.sub(r'href="#([^"]+)"', lambda m: f'href="#{prefix}{m.group(1)}"', body)
    body = re.sub(r'<svg ([^>]*?)width="[^"]*" height="[^"]*"',
                  f'<svg \\1x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}"',
                  body, count=1)
    return body.replace(' xmlns="http://www.w3.org/2000/svg"', "", 1)


def sheet(files, art_root, out_path, cell_w, cell_h, cols, bg="#2B3A2F", pad=12,
          labels=True):
    rows = (len(files) + cols - 1) // cols
    label_h = 18 if labels else 0
    w = cols * (cell_w + pad) + pad
    h = rows * (cell_h + pad + label_h) + pad
    body = [rect(0, 0, w, h, fill=bg)]
    for i, f in enumerate(files):
        x = pad + (i % cols) * (cell_w + pad)
        y = pad + (i // cols) * (cell_h + pad + label_h)
        with open(os.path.join(art_root, f), encoding="utf-8") as fh:
            body.append(inline(fh.read(), f"p{i}_", x, y, cell_w, cell_h))
        if labels:
            name = os.path.splitext(os.path.basename(f))[0]
            body.append(text(x + cell_w / 2, y + cell_h + 14, name, 12, weight=400,
                             fill="#DDE3EA"))
    os.makedirs(os.path.dirname(out_path), exist_ok=True)
    with open(out_path, "w", encoding="utf-8") as fh:
        fh.write(doc(w, h, body))
    return out_path
