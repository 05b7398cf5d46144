#!/usr/bin/env python3
"""Fails when a folder of src/ includes from a folder above it, or a library header leaks out of platform/."""
import pathlib
import re
import sys

# Highest first; a folder may include its own files and those of rows below it.
ROWS = [
    ["app"],
    ["devtools"],
    ["home", "tutorial"],
    ["table_scene"],
    ["table_views"],
    ["bots"],
    ["model", "services"],
    ["foundation"],
    ["platform"],
]
PLATFORM_ONLY = re.compile(r"^(SDL2?/|SDL[_.]|pango|cairo|librsvg|sqlite3|curl/|glib|fontconfig|ft2build)")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def row_of(folder):
    for index, row in enumerate(ROWS):
        if folder in row:
            return index
    return None


def main(root):
    root = pathlib.Path(root)
    faults = []
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        folder = path.relative_to(root).parts[0]
        own = row_of(folder)
        if own is None:
            faults.append(f"{path}: folder '{folder}' has no layer")
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match.group(2)
            if match.group(1) == "<" and PLATFORM_ONLY.match(target) and folder != "platform":
                faults.append(f"{path}:{number}: only platform/ may include <{target}>")
            top = target.split("/")[0]
            other = row_of(top)
            if match.group(1) == '"' and other is not None and top != folder and other <= own:
                faults.append(f"{path}:{number}: '{folder}' may not include from '{top}'")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} layer fault(s)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "src"))
