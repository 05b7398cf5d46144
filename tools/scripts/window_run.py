#!/usr/bin/env python3
"""Plays the real game in a window, by mouse, from the splash to a played card.

Starts its own X server on a free display, runs `pikora` there on a fresh data folder and clicks
with xdotool: no to the lesson offer, then past the pointer that follows (which on a first start
opens the first table), a card of the dealer draw, a bid and its confirm button, then the cards
of the hand from left to right until one is taken. Ends the game as its window's close does
(SIGTERM) and checks a clean exit: code 0, the log's closing line, no error line, and a card
played by the mouse (not by the turn's timeout). Every process it started is ended by its own
handle, also on failure.

Where to click comes from `pikora-drive` at the same size, which answers each control's pixel rect
while it plays the same steps headless.

  tools/scripts/window_run.py [--bin build/release/bin] [--keep DIR]
"""

import argparse
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

WIDTH, HEIGHT = 1920, 1080
HUMAN_PLAY = "[AI]3出牌："
TIMEOUT_PLAY = "[OverTime]"
CLOSING_LINE = "[App] closed"
NEW_MATCH = "New Game!!!"
PLAY_STARTS = "开始游戏"

started = []  # (name, Popen) of every process this script started, ended in reverse order


class Failure(Exception):
    pass


def start(name, args, **kwargs):
    process = subprocess.Popen(args, **kwargs)
    started.append((name, process))
    return process


def end_all():
    while started:
        name, process = started.pop()
        if process.poll() is not None:
            continue
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def on_signal(number, _frame):
    end_all()
    sys.exit(128 + number)


def start_x_server(work):
    """An Xvfb on a display it picks itself; returns the display name."""
    read_end, write_end = os.pipe()
    start("Xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{WIDTH}x{HEIGHT}x24",
                   "-nolisten", "tcp"], pass_fds=(write_end,), stdout=subprocess.DEVNULL,
          stderr=open(work / "xvfb.log", "w"))
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        raise Failure("Xvfb did not start (see xvfb.log)")
    return ":" + number


class Drive:
    """pikora-drive, headless at the window's size, asked for where controls are."""

    def __init__(self, binary, data, env):
        self.process = start("pikora-drive", [binary, "--data-dir", str(data), "--size",
                                              f"{WIDTH}x{HEIGHT}"],
                             stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, text=True, env=env)

    def run(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if not answer.get("ok"):
            raise Failure(f"pikora-drive: {line}: {answer.get('error')}")
        return answer

    def controls(self):
        return self.run("screen")["controls"]

    def find(self, part):
        """The reachable controls whose names hold `part`, left to right."""
        found = [c for c in self.controls() if part in c["name"]]
        return sorted(found, key=lambda c: c["rect"][0])

    def rect(self, part, seconds=10):
        """Waits until a control whose name holds `part` is shown and settled; its rect and name."""
        for tick in range(int(seconds * 4)):
            if self.find(part):
                self.run("wait 1")  # past the opening tween
                found = self.find(part)
                if found:
                    return found[0]["rect"], found[0]["name"], tick / 4 + 1
            self.run("wait 0.25")
        raise Failure(f"pikora-drive: no control named *{part}* within {seconds} s")


def centre(rect):
    x, y, w, h = rect
    return x + w // 2, y + h // 2


class Window:
    """The real game's window, clicked through xdotool."""

    def __init__(self, display, pid):
        self.env = dict(os.environ, DISPLAY=display)
        self.id = self.xdotool("search", "--sync", "--onlyvisible", "--pid", str(pid)).split()[0]
        geometry = self.xdotool("getwindowgeometry", "--shell", self.id)
        values = dict(line.split("=", 1) for line in geometry.split())
        self.origin = int(values["X"]), int(values["Y"])
        if (int(values["WIDTH"]), int(values["HEIGHT"])) != (WIDTH, HEIGHT):
            raise Failure(f"the window is {values['WIDTH']}x{values['HEIGHT']}, not {WIDTH}x{HEIGHT}")

    def xdotool(self, *args):
        done = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True,
                              timeout=30)
        if done.returncode != 0:
            raise Failure(f"xdotool {' '.join(args)}: {done.stderr.strip()}")
        return done.stdout

    def point(self, x, y):
        return str(self.origin[0] + x), str(self.origin[1] + y)

    def click(self, rect):
        x, y = self.point(*centre(rect))
        self.xdotool("mousemove", "--sync", x, y)
        time.sleep(0.15)
        self.xdotool("mousedown", "1")
        time.sleep(0.1)
        self.xdotool("mouseup", "1")
        time.sleep(0.3)

    def drag_up(self, rect, lift):
        """Lifts a card past the play line, as a hand does."""
        x, y = centre(rect)
        self.xdotool("mousemove", "--sync", *self.point(x, y))
        time.sleep(0.15)
        self.xdotool("mousedown", "1")
        for step in range(1, 13):
            time.sleep(0.02)
            self.xdotool("mousemove", *self.point(x, y - lift * step // 12))
        time.sleep(0.1)
        self.xdotool("mouseup", "1")
        time.sleep(0.6)

    def shot(self, path):
        """What the screen shows, for the failure's report; best effort."""
        if shutil.which("import"):
            subprocess.run(["import", "-window", "root", str(path)], env=self.env, timeout=30,
                           capture_output=True)


def wait_for(predicate, seconds, what):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if predicate():
            return
        time.sleep(0.1)
    raise Failure(f"{what} within {seconds} s")


def hand_strips(rects):
    """Where each card of the fanned hand shows: its left strip, which the next card leaves bare.
    A card the driver left out (its middle under a neighbour) fills the wider gap."""
    lefts = [r[0] for r in rects]
    steps = sorted(b - a for a, b in zip(lefts, lefts[1:]))
    step = steps[len(steps) // 2]
    strips = []
    for i, (x, y, w, h) in enumerate(rects):
        strips.append([x, y, step, h])
        if i + 1 < len(rects) and rects[i + 1][0] - x > 1.5 * step:
            strips.append([x + step, y, step, h])
    return strips


def log_text(path):
    return path.read_text(encoding="utf-8", errors="replace") if path.exists() else ""


def play(args, work):
    bin_dir = Path(args.bin).resolve()
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    display = start_x_server(work)
    print(f"window_run: X server on {display}")

    drive = Drive(str(bin_dir / "pikora-drive"), work / "drive", env)
    config = work / "window.json"
    config.write_text(json.dumps({"window": {"width": WIDTH, "height": HEIGHT}}))
    game_data = work / "game"
    log = game_data / "pikora.log"
    game = start("pikora", [str(bin_dir / "pikora"), "--data-dir", str(game_data), "--config",
                            str(config)],
                 env=dict(env, DISPLAY=display), stdout=open(work / "pikora.out", "w"),
                 stderr=subprocess.STDOUT)
    # The file log is written out at the end; standard error shows each line as it comes.
    live = work / "pikora.out"
    window = Window(display, game.pid)

    def alive():
        if game.poll() is not None:
            raise Failure(f"pikora ended early with code {game.returncode}")

    def seen(text):
        return text in log_text(live)

    def step(name, part, seconds=10, settle=1.5):
        rect, path, waited = drive.rect(part, seconds)
        # The real game runs in real time: let it reach the place the driver reached.
        time.sleep(waited + settle)
        alive()
        print(f"window_run: {name} at {rect}")
        window.click(rect)
        drive.run(f"tap {path}")

    step("no to the lesson", "NewGuideDialog/cancelBtn", settle=4)
    # Declining leaves a pointer on the lesson's menu entry; a tap beside it starts the first table.
    step("past the pointer", "homeGuidance/bgBtn", 5)
    wait_for(lambda: seen(NEW_MATCH), 20, "no match started")

    pick, path, _ = drive.rect("cardPanel/card.", 15)
    drive.run(f"tap {path}")
    chip, path, _ = drive.rect("scores/bid3", 60)
    drive.run(f"tap {path}")
    confirm, path, _ = drive.rect("bidUI/confirm", 5)
    drive.run(f"tap {path}")
    drive.run("wait 1")
    cards = drive.find("playerCardPanel/card.")
    # A card whose middle its neighbour covers is left out: the others are enough.
    if len(cards) < 10:
        raise Failure(f"pikora-drive shows {len(cards)} cards in the hand, not 13")

    strips = hand_strips([card["rect"] for card in cards])

    # The real deal is not the driver's: the human may draw, bid and play at other moments, the
    # deal may be redealt or end at a bid total of nine (its score dialog's button then goes on).
    # So the round is clicked through in turn until the mouse has played a card.
    go_on = [WIDTH * 1375 // 1920, HEIGHT * 835 // 1080, 240, 90]
    print(f"window_run: the draw at {pick}, the bid at {chip} and {confirm}, "
          f"then {len(cards)} cards of the hand, until one is taken")
    deadline = time.monotonic() + 240
    while not seen(HUMAN_PLAY):
        if time.monotonic() > deadline:
            window.shot(work / "failed.png")
            raise Failure("no card was played by the mouse within 240 s (see failed.png)")
        if not seen(PLAY_STARTS):
            for rect in (pick, chip, confirm, go_on):
                alive()
                window.click(rect)
        for strip in strips:
            alive()
            if seen(HUMAN_PLAY):
                break
            window.drag_up(strip, HEIGHT * 3 // 10)

    # Without a window manager there is no close button to press: SIGTERM, which the game
    # takes as the window's close request.
    game.send_signal(signal.SIGTERM)
    try:
        code = game.wait(timeout=20)
    except subprocess.TimeoutExpired:
        raise Failure("pikora did not end within 20 s of its window closing")
    text = log_text(log)
    lines = text.splitlines()
    errors = [line for line in lines if line[23:26] == " E "]
    if code != 0:
        raise Failure(f"pikora ended with code {code}")
    if not lines or CLOSING_LINE not in lines[-1]:
        raise Failure(f"the log does not end with {CLOSING_LINE!r}")
    if errors:
        raise Failure("the log holds errors:\n" + "\n".join(errors))
    played = [line for line in lines if HUMAN_PLAY in line]
    before = text[: text.find(HUMAN_PLAY)]
    if TIMEOUT_PLAY in before:
        raise Failure("the turn ran out before the mouse played")
    print(f"window_run: played by mouse: {played[0].split(HUMAN_PLAY)[1]}; clean exit")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    root = Path(__file__).resolve().parents[2]
    parser.add_argument("--bin", default=str(root / "build/release/bin"))
    parser.add_argument("--keep", help="folder to keep the data folders and logs in")
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            print(f"window_run: {tool} is missing (see packages.txt)", file=sys.stderr)
            return 2
    signal.signal(signal.SIGTERM, on_signal)
    signal.signal(signal.SIGINT, on_signal)
    work = Path(args.keep) if args.keep else Path(tempfile.mkdtemp(prefix="pikora-window-"))
    work.mkdir(parents=True, exist_ok=True)
    try:
        play(args, work)
        return 0
    except Failure as failure:
        print(f"window_run: FAILED: {failure}", file=sys.stderr)
        log = work / "game" / "pikora.log"
        if log.exists():
            print("--- the last lines of the game's log", file=sys.stderr)
            print("\n".join(log_text(log).splitlines()[-30:]), file=sys.stderr)
        return 1
    finally:
        end_all()
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
