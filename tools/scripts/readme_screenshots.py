#!/usr/bin/env python3
"""Remakes the README's screenshots in docs/screenshots/.

Each picture is taken by pikora-drive at 1920 x 1080 on a fixed seed and clock, then scaled to
960 x 540 and reduced to a 256-colour palette with ImageMagick, which keeps each file small.

    python3 tools/scripts/readme_screenshots.py [--drive build/release/bin/pikora-drive]
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "docs", "screenshots")

# A new player who declined the lesson, on the second start: the lobby with nothing over it.
DECLINED = ["until NewGuideDialog/cancelBtn 10", "tap NewGuideDialog/cancelBtn", "wait 1", "quit"]
CLOSE_OFFERS = ["wait 4", "close-dialogs"]

# Picture name, locale, the runs before the last (each a fresh start on the same data), the last run.
SHOTS = [
    ("home", "en_US", [DECLINED], CLOSE_OFFERS + ["wait 2"]),
    ("table", "en_US", [DECLINED], CLOSE_OFFERS + ["match 3 seed 5 stop-trick 4", "wait 0.6"]),
    ("result", "en_US", [DECLINED], CLOSE_OFFERS + ["match 3 seed 5 stop-at result", "wait 3"]),
    ("wheel", "en_US", [DECLINED], CLOSE_OFFERS + ["tap luckyWheelBtn", "wait 2"]),
    # The lesson's draw for the dealer, with the pointer on the ace of spades.
    ("lesson", "en_US", [], ["until NewGuideDialog/okBtn 10", "tap NewGuideDialog/okBtn", "wait 10",
                             "tap guideNextBtnGO/nextRT/next", "wait 7", "tap guideNextBtnGO/nextRT/next",
                             "wait 7"]),
    ("arabic", "ar_SA", [DECLINED], CLOSE_OFFERS + ["match 3 seed 5 stop-trick 4", "wait 0.6"]),
]


def drive(binary, data_dir, locale, commands):
    args = [binary, "--data-dir", data_dir, "--seed", "5", "--now", "2026-01-05T10:00:00",
            "--locale", locale, "--size", "1920x1080"]
    game = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True)

    def ask(command):
        game.stdin.write(command + "\n")
        game.stdin.flush()
        answer = json.loads(game.stdout.readline())
        if not answer.get("ok"):
            game.kill()
            sys.exit(f"{locale}: {command}: {answer.get('error')}")
        return answer

    for command in commands:
        if command != "close-dialogs":
            ask(command)
            continue
        # The offers of a start (daily reward, free coins) are put away one by one.
        for _ in range(6):
            if not ask("screen")["dialogs"]:
                break
            ask("back")
            ask("wait 0.8")
    game.wait()


def shrink(source, target):
    subprocess.run(["convert", source, "-resize", "960x540", "-strip", "-dither", "FloydSteinberg",
                    "-colors", "256", "-define", "png:compression-level=9", "PNG8:" + target],
                   check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--drive", default=os.path.join(ROOT, "build", "release", "bin", "pikora-drive"))
    options = parser.parse_args()
    if not shutil.which("convert"):
        sys.exit("ImageMagick's convert is needed")
    os.makedirs(OUT, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        for name, locale, before, last in SHOTS:
            data_dir = os.path.join(work, name)
            os.makedirs(data_dir)
            for commands in before:
                drive(options.drive, data_dir, locale, commands)
            full = os.path.join(work, name + ".png")
            drive(options.drive, data_dir, locale, last + ["shot " + full, "quit"])
            target = os.path.join(OUT, name + ".png")
            shrink(full, target)
            print(f"{os.path.relpath(target, ROOT)}: {os.path.getsize(target) // 1024} KiB")


if __name__ == "__main__":
    main()
