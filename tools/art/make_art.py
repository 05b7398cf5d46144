#!/usr/bin/env python3
"""Writes the game's SVG art under assets/art/ and contact sheets to judge it.

    python3 tools/art/make_art.py [SHEET_DIR]   (default build/art-sheets/)

Sheets are SVG; when rsvg-convert is installed each is also rasterised to PNG
at full and half size.
"""

import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import avatars  # noqa: E402
import cards  # noqa: E402
import celebrate  # noqa: E402
import goods  # noqa: E402
import icons  # noqa: E402
import kit  # noqa: E402
import palette  # noqa: E402
import scenes  # noqa: E402
import sheets  # noqa: E402
import tiles  # noqa: E402
import wheel  # noqa: E402
from svgkit import write  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ART = os.path.join(ROOT, "assets", "art")


def out(rel, content):
    return write(ART, rel, content)


def check(root):
    """Every picture parses, and only card ranks and the logo hold text."""
    import xml.etree.ElementTree as ET
    bad = []
    for folder, _, names in os.walk(root):
        for n in names:
            if not n.endswith(".svg"):
                continue
            p = os.path.join(folder, n)
            rel = os.path.relpath(p, root)
            tree = ET.parse(p)
            has_text = any(e.tag.endswith("}text") for e in tree.iter())
            if has_text and not (rel.startswith("cards/") or rel == "logo.svg"):
                bad.append(rel + " holds words")
    if bad:
        raise SystemExit("\n".join(bad))


def png(src, dst, width):
    """Rasterises a committed picture; the window icon needs a PNG."""
    if not shutil.which("rsvg-convert"):
        print("rsvg-convert missing: left", dst, "as it was")
        return
    subprocess.run(["rsvg-convert", "-w", str(width), "-o", os.path.join(ART, dst),
                    os.path.join(ART, src)], check=True)


def rasterise(svg_path):
    if not shutil.which("rsvg-convert"):
        return
    base = os.path.splitext(svg_path)[0]
    subprocess.run(["rsvg-convert", "-o", base + ".png", svg_path], check=True)
    subprocess.run(["rsvg-convert", "-z", "0.5", "-o", base + "-half.png", svg_path],
                   check=True)


def main(argv):
    sheet_dir = os.path.abspath(argv[1] if len(argv) > 1 else
                                os.path.join(ROOT, "build", "art-sheets"))
    out("palette.json", palette.as_json())
    deck = cards.build(out)
    faces = [f for f in deck if os.path.basename(f)[0].isdigit()]
    faces.sort(key=lambda f: int(os.path.basename(f).split(".")[0]))
    made = [
        sheets.sheet(faces + ["cards/back.svg"], ART,
                     os.path.join(sheet_dir, "deck.svg"), 200, 280, 13),
        sheets.sheet([f for f in deck if f not in faces], ART,
                     os.path.join(sheet_dir, "card-parts.svg"), 240, 320, 6,
                     bg="#0E6B4B"),
    ]
    faces_ = avatars.build(out)
    made += [sheets.sheet(faces_, ART, os.path.join(sheet_dir, "avatars.svg"), 256, 256, 9,
                          bg="#16254A"),
             sheets.sheet(faces_, ART, os.path.join(sheet_dir, "avatars-96.svg"), 96, 96, 13,
                          bg="#16254A")]
    scene_files = scenes.build(out, png)
    made.append(sheets.sheet(scene_files[:3], ART, os.path.join(sheet_dir, "scenes.svg"),
                             840, 360, 3))
    made.append(sheets.sheet(scene_files[3:], ART, os.path.join(sheet_dir, "logo.svg"),
                             880, 280, 2))
    kit_files = [f for f in kit.build(out) if f.endswith(".svg")]
    made.append(sheets.sheet(kit_files, ART, os.path.join(sheet_dir, "kit.svg"), 240, 160, 8,
                             bg="#0E6B4B"))
    icon_files = icons.build(out)
    made.append(sheets.sheet(icon_files, ART, os.path.join(sheet_dir, "icons.svg"), 64, 64, 14,
                             bg="#16254A"))
    made.append(sheets.sheet(goods.build(out), ART, os.path.join(sheet_dir, "goods.svg"),
                             160, 128, 7, bg="#16254A"))
    made.append(sheets.sheet(celebrate.build(out), ART, os.path.join(sheet_dir, "celebrate.svg"),
                             256, 256, 7, bg="#16254A"))
    made.append(sheets.sheet(tiles.build(out), ART, os.path.join(sheet_dir, "tiles.svg"),
                             360, 240, 5, bg="#16254A"))
    made.append(sheets.sheet(wheel.build(out), ART, os.path.join(sheet_dir, "wheel.svg"),
                             240, 240, 7, bg="#16254A"))
    made.append(sheets.mock_dialog(ART, os.path.join(sheet_dir, "mock-dialog.svg")))
    made.append(sheets.mock_table(ART, os.path.join(sheet_dir, "mock-table.svg")))
    for m in made:
        rasterise(m)
        print("sheet", m)
    check(ART)
    count = sum(len(f) for _, _, f in os.walk(ART))
    print(f"{count} files under {ART}")


if __name__ == "__main__":
    main(sys.argv)
