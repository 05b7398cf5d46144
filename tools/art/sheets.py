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


def _place(art_root, rel, prefix, x, y, w, h, rot=0, stretch=False):
    with open(os.path.join(art_root, rel), encoding="utf-8") as fh:
        svg = inline(fh.read(), prefix, x, y, w, h)
    if stretch:
        svg = svg.replace("<svg ", '<svg preserveAspectRatio="none" ', 1)
    if rot:
        return f'<g transform="rotate({num(rot)} {num(x + w / 2)} {num(y + h)})">{svg}</g>'
    return svg


def mock_table(art_root, out_path):
    """A table screen put together from the pictures, to judge them in use."""
    w, h = 1920, 1080
    body = [_place(art_root, "table.svg", "t_", -300, 0, 2520, 1080)]
    hand = [1, 4, 9, 12, 13, 15, 20, 24, 30, 37, 41, 46, 52]
    cw, ch = 128, 179
    for i, cid in enumerate(hand):
        off = i - 6
        body.append(_place(art_root, "cards/shadow.svg", f"hs{i}_", 580 + i * 56 - 10 + 2,
                           900 + abs(off) * 3 - 12, cw + 20 * 0.64 * 2, ch + 20 * 0.64 * 2,
                           rot=off * 2.5))
        body.append(_place(art_root, f"cards/{cid}.svg", f"h{i}_", 580 + i * 56,
                           900 + abs(off) * 3, cw, ch, rot=off * 2.5))
    trick = [(40, 900, 430, -8), (27, 1010, 380, 6), (49, 880, 330, -4)]
    for i, (cid, x, y, r) in enumerate(trick):
        body.append(_place(art_root, f"cards/{cid}.svg", f"k{i}_", x, y, 141, 197, rot=r))
    body.append(_place(art_root, "cards/hint.svg", "kh_", 880 - 141 * 0.1, 330 - 197 * 0.07,
                       141 * 1.2, 197 * 1.143, rot=-4))
    seats = [("G30", 140, 420), ("B8", 860, 60), ("G48", 1600, 420)]
    for i, (name, x, y) in enumerate(seats):
        body.append(_place(art_root, "ui/panel.svg", f"p{i}_", x - 16, y - 16, 200, 232,
                           stretch=True))
        body.append(_place(art_root, f"avatars/{name}.svg", f"a{i}_", x + 12, y, 144, 144))
        body.append(text(x + 84, y + 182, f"{1 + i} / {3 + i}", 34, fill="#F2CF75"))
    body.append(_place(art_root, "ui/button_gold_normal.svg", "b1_", 1560, 900, 300, 120,
                       stretch=True))
    body.append(text(1710, 968, "Deal", 38, fill="#1E2434"))
    body.append(_place(art_root, "ui/coin.svg", "c_", 40, 32, 56, 56))
    body.append(text(110, 72, "12,450", 36, anchor="start", fill="#F6F1E4"))
    os.makedirs(os.path.dirname(out_path), exist_ok=True)
    with open(out_path, "w", encoding="utf-8") as fh:
        fh.write(doc(w, h, body))
    return out_path


def nine_slice(art_root, rel, prefix, x, y, w, h, insets):
    """Draws a stretchable picture the way the game will: corners kept, edges stretched."""
    with open(os.path.join(art_root, rel), encoding="utf-8") as fh:
        src = fh.read()
    m = re.search(r'viewBox="0 0 ([\d.]+) ([\d.]+)"', src)
    sw, sh = float(m.group(1)), float(m.group(2))
    l, t, r, b = insets["left"], insets["top"], insets["right"], insets["bottom"]
    cols = [(0, l, x, l), (l, sw - l - r, x + l, w - l - r), (sw - r, r, x + w - r, r)]
    rows = [(0, t, y, t), (t, sh - t - b, y + t, h - t - b), (sh - b, b, y + h - b, b)]
    out = []
    for i, (sx, sww, dx, dw) in enumerate(cols):
        for j, (sy, shh, dy, dh) in enumerate(rows):
            if sww <= 0 or shh <= 0 or dw <= 0 or dh <= 0:
                continue
            piece = inline(src, f"{prefix}{i}{j}_", dx, dy, dw, dh)
            piece = re.sub(r'viewBox="[^"]*"', f'viewBox="{num(sx)} {num(sy)} {num(sww)} {num(shh)}" '
                           'preserveAspectRatio="none"', piece, count=1)
            out.append(piece)
    return "".join(out)


def mock_dialog(art_root, out_path):
    """A reward dialog over the home background, built with the nine-slice insets."""
    import json
    with open(os.path.join(art_root, "ui", "slices.json"), encoding="utf-8") as fh:
        ins = json.load(fh)["insets"]
    w, h = 1920, 1080
    body = [_place(art_root, "home_bg.svg", "bg_", -300, 0, 2520, 1080),
            rect(0, 0, w, h, fill="#000", fill_opacity=0.45),
            nine_slice(art_root, "ui/dialog.svg", "d", 480, 180, 960, 720, ins["dialog.svg"]),
            text(960, 290, "Daily reward", 56, fill="#F2CF75"),
            _place(art_root, "ui/ribbon.svg", "r_", 720, 320, 480, 120),
            _place(art_root, "ui/coin_pile_4.svg", "cp_", 840, 420, 240, 240),
            text(960, 700, "You have collected 2,500 coins", 32, weight=400, fill="#F6F1E4"),
            nine_slice(art_root, "ui/button_coral_normal.svg", "bc", 560, 760, 360, 104,
                       ins["button_coral_normal.svg"]),
            text(740, 826, "Not now", 34, fill="#F6F1E4"),
            nine_slice(art_root, "ui/button_gold_hover.svg", "bg", 1000, 760, 360, 104,
                       ins["button_gold_hover.svg"]),
            text(1180, 826, "Collect", 34, fill="#1E2434"),
            _place(art_root, "ui/icons/close.svg", "x_", 1356, 196, 56, 56)]
    os.makedirs(os.path.dirname(out_path), exist_ok=True)
    with open(out_path, "w", encoding="utf-8") as fh:
        fh.write(doc(w, h, body))
    return out_path
