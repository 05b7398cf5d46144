#!/usr/bin/env python3
"""Shows every screen a player waits on from two builds and compares them pixel by pixel.

For each build, size and language, every screen is reached from a fresh data folder by the same
taps, twice over: by `pikora-drive` (fixed seed and clock, drawn whole for its shot) and by the real
`pikora` in a window under Xvfb on the software renderer, which draws only the rectangles that
change, clicked with xdotool where the driver finds each control (as window_run.py does). The two
builds run side by side on one X screen: every window opens in its middle column and is moved to
a slot of its own at a side, which no other window covers.

The driver's shots of the two builds are compared whole. The real game runs on the wall clock, so
its loops (breathing buttons, sparkles, the turn timer) are caught at other moments, and a table
deals other cards at each start: its window is shot several times over a few seconds, and a table
is reached twice. Every pixel that changes between the shots of one build, in either build, is a
loop's or a deal's; the rectangles around them (each grown by a few pixels) are masked in both
builds before the pair is compared, and listed in the report. Each build's window is also
compared with its own driver's shot outside that build's loops: the screen drawn by rectangles
against the same screen drawn whole.

The score dialog and the result screen come only after a round or a match of a random deal, so they
are the driver's only. Nothing here can see a fault inside a loop's own rectangle in the window.

  tools/scripts/compare_screens.py BEFORE_BIN AFTER_BIN --out DIR [--display :N]
      [--sizes 1920x1080,1440x1080] [--locales en,ar] [--screens home,wheel,...]
      [--driver-only | --compare-only]

DIR gets, by size and language, each build's shots, the masks, the differences (`*-diff.png`,
differing pixels in red) and `report.md`, a table of every pair with its count of differing pixels
(`compare -metric AE`).
"""

import argparse
import concurrent.futures
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from dataclasses import dataclass, field
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import window_run as run  # noqa: E402

SEED = 20261230
NOW = "2026-12-30T10:00:00"
LOCALES = {"en": "en_US.UTF-8", "ar": "ar_EG.UTF-8"}
# The real game trails the driver by this much wall time at each click and shot, for its slower
# start and the load of the machine.
SLACK = 2.5
MOTION_SHOTS, MOTION_GAP = 7, 0.5
MASK_MARGIN = 4
SLOT_WIDTH, SLOT_HEIGHT = 1920, 1080

# The store of the profile that the still-screen benchmarks start from (tools/benchmarks): a
# level-30 player with every reward on offer, the free coins opening first. The balance goes in
# through the old 32-bit key, which the game moves to the current one when it next reads it.
ADVANCED_PROFILE = {
    "player_level": 30, "player_exp": 4200000, "player_exp_this_level": 90000,
    "coin_count": 2500000, "game_count": 180, "round_count": 640, "key_launch_app_count": 75,
    "Norvane.SoldLaunchCount": 75, "player_is_rookie": 0, "Norvane.Setting.FirstInGame": 0,
    "player_name": "Rosalind",
}


def tap(part, seconds=10):
    return ("tap", part, seconds)


def wait(seconds):
    return ("wait", seconds)


def until(part, seconds):
    """Waits for the control to show, without a tap."""
    return ("until", part, seconds)


def drive_only(line):
    return ("drive", line)


CLOSE_FREE_COINS = tap("FreeCoinDialog/frame/defaultCloseBtn")
FIRST_TABLE = [CLOSE_FREE_COINS, tap("gameTable/page/tile.5.0"), tap("cardPanel/card.", 20),
               until("bidUI/confirm", 60)]


@dataclass
class Screen:
    name: str
    profile: str  # "new" or "advanced"
    steps: list
    settle: float = 3
    deals: bool = False  # a table: every start deals other cards

    @property
    def real(self):
        return not any(step[0] == "drive" for step in self.steps)


SCREENS = [
    Screen("lesson_offer", "new", [until("NewGuideDialog/cancelBtn", 20)]),
    Screen("free_coins", "advanced", [until("FreeCoinDialog/frame/defaultCloseBtn", 20)]),
    Screen("home", "advanced", [CLOSE_FREE_COINS]),
    Screen("side_menu", "advanced", [CLOSE_FREE_COINS, tap("topBar/menuBtn")]),
    Screen("settings", "advanced", [CLOSE_FREE_COINS, tap("topBar/menuBtn"), tap("contentRtf/settingsBtn")]),
    Screen("rules", "advanced", [CLOSE_FREE_COINS, tap("topBar/menuBtn"), tap("contentRtf/rulesBtn")]),
    Screen("rate_us", "advanced", [CLOSE_FREE_COINS, tap("topBar/menuBtn"), tap("contentRtf/evaluationBtn")]),
    Screen("statistics", "advanced", [CLOSE_FREE_COINS, tap("topBar/avatarBtn")]),
    Screen("avatar", "advanced", [CLOSE_FREE_COINS, tap("topBar/avatarBtn"), tap("avatarFrame/editBtn")]),
    Screen("daily_reward", "advanced", [CLOSE_FREE_COINS, tap("dailyBounsBtn")]),
    Screen("wheel", "advanced", [CLOSE_FREE_COINS, tap("luckyWheelBtn")]),
    Screen("bid_panel", "advanced", FIRST_TABLE, deals=True),
    Screen("play_turn", "advanced", FIRST_TABLE + [tap("bidUI/confirm"), wait(6)], settle=1, deals=True),
    Screen("score_dialog", "advanced", FIRST_TABLE + [drive_only("autoplay stop-at score")]),
    Screen("result", "advanced", FIRST_TABLE + [drive_only("autoplay stop-at result")]),
]


class Drive(run.Drive):
    """pikora-drive at a size and in a language, keeping count of the game time it has run."""

    def __init__(self, binary, data, size, locale, env):
        self.clock = 0.0
        self.process = run.start("pikora-drive", [binary, "--data-dir", str(data), "--size", size,
                                                  "--seed", str(SEED), "--now", NOW, "--locale",
                                                  locale],
                                 stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                 stderr=subprocess.DEVNULL, text=True, env=env)

    def run(self, line):
        if line.startswith("wait "):
            self.clock += float(line.split()[1])
        try:
            return super().run(line)
        except (ValueError, OSError):
            raise run.Failure(f"pikora-drive ended at: {line}")

    def quit(self):
        try:
            self.process.stdin.write("quit\n")
            self.process.stdin.close()
            self.process.wait(timeout=30)
        except (OSError, subprocess.TimeoutExpired):
            self.process.kill()


class Window(run.Window):
    """The real game's window, moved from the middle of the X screen, where every window opens, to
    its slot at a side."""

    def __init__(self, display, pid, slot):
        self.env = dict(os.environ, DISPLAY=display)
        # The search walks every window of the screen, and fails when one closes meanwhile.
        for attempt in range(5):
            try:
                self.id = self.xdotool("search", "--sync", "--onlyvisible", "--pid", str(pid)).split()[0]
                break
            except run.Failure:
                if attempt == 4:
                    raise
                time.sleep(0.5)
        self.xdotool("windowmove", "--sync", self.id, str(slot[0]), str(slot[1]))
        geometry = self.xdotool("getwindowgeometry", "--shell", self.id)
        values = dict(line.split("=", 1) for line in geometry.split())
        self.origin = int(values["X"]), int(values["Y"])

    def shot(self, path):
        subprocess.run(["import", "-window", self.id, str(path)], env=self.env, timeout=30,
                       check=True, capture_output=True)


# Set on a signal: no job starts another screen.
stopping = threading.Event()


def on_signal(number, frame):
    stopping.set()
    run.on_signal(number, frame)


# One pointer for every window: a click is moved, pressed and let go before the next one.
pointer = threading.Lock()


def write_profile(bin_dir, folder):
    lines = ["until HomeCanvas/HomeScene/background 10"]
    lines += [f"set {key} {'int' if isinstance(value, int) else 'text'} {value}"
              for key, value in ADVANCED_PROFILE.items()]
    # On the driver's clock: a profile stamped later than the driver's day would not offer it the
    # free coins.
    done = subprocess.run([str(bin_dir / "pikora-drive"), "--data-dir", str(folder), "--now", NOW],
                          input="\n".join(lines + ["quit"]) + "\n", text=True,
                          capture_output=True, timeout=120)
    if done.returncode != 0:
        raise run.Failure(f"{bin_dir}: pikora-drive could not write the profile")


def fresh_data(profiles, screen, folder):
    if screen.profile == "advanced":
        shutil.copytree(profiles / "advanced", folder)
    else:
        folder.mkdir(parents=True)
    return folder


@dataclass
class Job:
    """One build at one size and language, in its slot of the X screen."""
    name: str  # "before" or "after"
    bin_dir: Path
    size: str
    language: str
    slot: tuple
    display: str
    work: Path
    out: Path
    errors: list = field(default_factory=list)

    @property
    def profiles(self):
        return self.work / self.name / "profiles"

    def env(self):
        return dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_RENDER_DRIVER="software",
                    LC_ALL=LOCALES[self.language], LANG=LOCALES[self.language])

    def drive(self, data):
        return Drive(str(self.bin_dir / "pikora-drive"), data, self.size,
                     LOCALES[self.language].split(".")[0], self.env())

    def shoot(self, screen, real):
        """The driver's shot of the screen and, with `real`, the window's shots of each run."""
        for attempt in range(2 if real and screen.deals else 1):
            tag = f"{screen.name}.{attempt}"
            drive = self.drive(fresh_data(self.profiles, screen, self.work / self.name / f"{tag}.drive"))
            game = None
            try:
                game, window, began = self.start_game(screen, tag) if real else (None, None, 0.0)
                self.play(screen, drive, game, window, began, attempt)
            finally:
                drive.quit()
                if game:
                    game.terminate()
                    try:
                        game.wait(timeout=20)
                    except subprocess.TimeoutExpired:
                        game.kill()

    def start_game(self, screen, tag):
        """The real game on a fresh data folder, its window in the slot, and when it started."""
        width, height = self.size.split("x")
        config = self.work / self.name / f"{tag}.json"
        config.write_text(json.dumps({"window": {"width": int(width), "height": int(height)}}))
        data = fresh_data(self.profiles, screen, self.work / self.name / f"{tag}.game")
        # No other window opens or moves until this one is in its slot.
        with pointer:
            game = run.start("pikora", [str(self.bin_dir / "pikora"), "--data-dir", str(data),
                                        "--config", str(config)],
                             env=dict(self.env(), DISPLAY=self.display),
                             stdout=open(self.work / self.name / f"{tag}.log", "w"),
                             stderr=subprocess.STDOUT)
            began = time.monotonic()
            try:
                return game, Window(self.display, game.pid, self.slot), began
            except run.Failure:
                game.kill()
                game.wait()
                raise

    def play(self, screen, drive, game, window, began, attempt):
        def keep_up():
            """Lets the real game reach the moment the driver has reached."""
            if game:
                time.sleep(max(0.0, began + drive.clock + SLACK - time.monotonic()))
                if game.poll() is not None:
                    raise run.Failure(f"pikora ended early with code {game.returncode}")

        for step in screen.steps:
            if step[0] == "wait":
                drive.run(f"wait {step[1]}")
            elif step[0] == "drive":
                drive.run(step[1])
            else:
                rect, path, _ = drive.rect(step[1], step[2])
                if step[0] == "tap":
                    keep_up()
                    if window:
                        with pointer:
                            window.click(rect)
                    drive.run(f"tap {path}")
        drive.run(f"wait {screen.settle}")
        folder = self.out / self.name
        if attempt == 0:
            drive.run(f"shot {folder / 'driver' / (screen.name + '.png')}")
        if not window:
            return
        keep_up()
        for shot in range(MOTION_SHOTS):
            window.shot(folder / "window" / f"{screen.name}.{attempt}.{shot}.png")
            time.sleep(MOTION_GAP)

    def run_all(self, screens, real):
        (self.out / self.name / "driver").mkdir(parents=True, exist_ok=True)
        (self.out / self.name / "window").mkdir(parents=True, exist_ok=True)
        self.profiles.mkdir(parents=True, exist_ok=True)
        write_profile(self.bin_dir, self.profiles / "advanced")
        for screen in screens:
            if stopping.is_set():
                return
            try:
                self.shoot(screen, real and screen.real)
            except (run.Failure, subprocess.SubprocessError, OSError) as failure:
                # A screen half shot is not compared.
                for shot in (self.out / self.name).glob(f"*/{screen.name}.*png"):
                    shot.unlink()
                self.errors.append(f"{screen.name}: {failure}")
                print(f"compare_screens: {self.name} {self.size} {self.language} {screen.name}: "
                      f"{failure}", file=sys.stderr)


def magick(*args):
    return subprocess.run(list(map(str, args)), capture_output=True, text=True, timeout=120)


def count_differing(a, b, diff=None):
    """Differing pixels (compare -metric AE), or None when either picture is missing or they are
    of different sizes; with `diff`, a picture of them."""
    if not (a.exists() and b.exists()):
        return None
    done = magick("compare", "-metric", "AE", a, b, diff or "null:")
    try:
        return int(float(done.stderr.split()[0]))
    except (ValueError, IndexError):
        return None


def motion_mask(shots, path):
    """White where the shots do not all agree; None when there is but one."""
    if len(shots) < 2:
        return None
    low, high = path.with_suffix(".low.png"), path.with_suffix(".high.png")
    magick("convert", *shots, "-evaluate-sequence", "min", low)
    magick("convert", *shots, "-evaluate-sequence", "max", high)
    magick("compare", "-metric", "AE", low, high, "-compose", "src", "-highlight-color", "white",
           "-lowlight-color", "black", path)
    low.unlink()
    high.unlink()
    return path


def mask_rects(mask):
    """The bounding rectangles (x, y, w, h) of the white regions of the mask, grown by a margin."""
    done = magick("convert", mask, "-morphology", "Dilate", f"Square:{MASK_MARGIN}", "-define",
                  "connected-components:verbose=true", "-connected-components", "8", "null:")
    rects = []
    for line in done.stdout.splitlines()[1:]:
        words = line.split()
        if len(words) < 5 or words[-1] not in ("gray(255)", "srgb(255,255,255)", "white"):
            continue
        size, x, y = words[1].replace("+", " ").split()
        width, height = size.split("x")
        rects.append((int(x), int(y), int(width), int(height)))
    return rects


def masked(shot, rects, path):
    draws = [f"rectangle {x},{y} {x + w - 1},{y + h - 1}" for x, y, w, h in rects]
    args = ["convert", shot, "-fill", "black"]
    for draw in draws:
        args += ["-draw", draw]
    magick(*args, path)
    return path


def compare_window(screen, out):
    """The two builds' window shots outside every loop's rectangle, and each build's window shot
    against its own driver's shot outside that build's loops (the window drawn by rectangles
    against the same screen drawn whole). Counts are None where a shot is missing."""
    shots = {name: sorted((out / name / "window").glob(f"{screen.name}.*.png"))
             for name in ("before", "after")}
    masks = out / "masks"
    masks.mkdir(exist_ok=True)
    moved = {name: motion_mask(found, masks / f"{screen.name}.{name}.png") if found else None
             for name, found in shots.items()}
    own = {}
    for name, found in shots.items():
        driver = out / name / "driver" / f"{screen.name}.png"
        # At a table this also counts the cards and faces of the driver's own deal.
        if not found or not driver.exists():
            own[name] = None
            continue
        rects = mask_rects(moved[name]) if moved[name] else []
        own[name] = count_differing(
            masked(found[0], rects, masks / f"{screen.name}.{name}-window.png"),
            masked(driver, rects, masks / f"{screen.name}.{name}-driver.png"),
            out / f"{screen.name}.{name}-own-diff.png")
    if not shots["before"] or not shots["after"]:
        return None, [], own
    union = [mask for mask in moved.values() if mask]
    rects = []
    if union:
        both = masks / f"{screen.name}.png"
        magick("convert", *union, "-evaluate-sequence", "max", both)
        rects = mask_rects(both)
    first_before = masked(shots["before"][0], rects, masks / f"{screen.name}.before-masked.png")
    first_after = masked(shots["after"][0], rects, masks / f"{screen.name}.after-masked.png")
    return count_differing(first_before, first_after, out / f"{screen.name}.window-diff.png"), rects, own


def compare_pair(out, screen, size, language):
    folder = out / f"{size}-{language}"
    driver = count_differing(folder / "before" / "driver" / f"{screen.name}.png",
                             folder / "after" / "driver" / f"{screen.name}.png",
                             folder / f"{screen.name}.driver-diff.png")
    window, rects, own = compare_window(screen, folder)
    return screen.name, size, language, driver, window, rects, own


def describe(rects):
    if not rects:
        return "none"
    area = sum(w * h for _, _, w, h in rects)
    largest = sorted(rects, key=lambda r: r[2] * r[3], reverse=True)[:3]
    shown = ", ".join(f"{w}x{h}+{x}+{y}" for x, y, w, h in largest)
    more = f" and {len(rects) - 3} more" if len(rects) > 3 else ""
    return f"{len(rects)} ({area:,} px): {shown}{more}"


def report(rows, errors, path):
    lines = ["| screen | size | language | driver | window (masked) | masked rectangles "
             "| window against driver, before / after |",
             "|---|---|---|---|---|---|---|"]

    def shown(count):
        return "—" if count is None else f"{count:,}"

    for name, size, language, driver, window, rects, own in rows:
        lines.append(f"| {name} | {size} | {language} | {shown(driver)} | {shown(window)} | "
                     f"{describe(rects) if window is not None else '—'} | "
                     f"{shown(own.get('before'))} / {shown(own.get('after'))} |")
    if errors:
        lines += ["", "Not shot:"] + [f"- {error}" for error in errors]
    path.write_text("\n".join(lines) + "\n")
    print("\n".join(lines))


def start_x_server(display, width, height, work):
    run.start("Xvfb", ["Xvfb", display, "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
              stdout=subprocess.DEVNULL, stderr=open(work / "xvfb.log", "w"))
    env = dict(os.environ, DISPLAY=display)
    run.wait_for(lambda: subprocess.run(["xdotool", "getdisplaygeometry"], env=env,
                                        capture_output=True).returncode == 0, 10,
                 "the X server did not start")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("before", help="the first build's bin folder")
    parser.add_argument("after", help="the second build's bin folder")
    parser.add_argument("--out", required=True, help="folder for the shots and the report")
    parser.add_argument("--display", default=":186", help="a free X display for Xvfb")
    parser.add_argument("--sizes", default="1920x1080,1440x1080")
    parser.add_argument("--locales", default="en,ar")
    parser.add_argument("--screens", help="only these screens, by name")
    parser.add_argument("--driver-only", action="store_true", help="no window shots")
    parser.add_argument("--compare-only", action="store_true",
                        help="compare the shots already in --out, taking none")
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool", "import", "compare"):
        if not shutil.which(tool):
            print(f"compare_screens: {tool} is missing", file=sys.stderr)
            return 2
    screens = [s for s in SCREENS if not args.screens or s.name in args.screens.split(",")]
    signal.signal(signal.SIGTERM, on_signal)
    signal.signal(signal.SIGINT, on_signal)
    out = Path(args.out).resolve()
    work = Path(tempfile.mkdtemp(prefix="pikora-screens-"))
    combos = [(size, language) for size in args.sizes.split(",") for language in args.locales.split(",")]
    errors = []
    try:
        if not (args.driver_only or args.compare_only):
            start_x_server(args.display, 3 * SLOT_WIDTH, len(combos) * SLOT_HEIGHT, work)
        jobs = []
        for row, (size, language) in enumerate(combos):
            for column, name in enumerate(("before", "after")):
                jobs.append(Job(name, Path(getattr(args, name)).resolve(), size, language,
                                (2 * column * SLOT_WIDTH, row * SLOT_HEIGHT), args.display,
                                work / f"{size}-{language}", out / f"{size}-{language}"))
        if not args.compare_only:
            with concurrent.futures.ThreadPoolExecutor(len(jobs)) as pool:
                running = [pool.submit(job.run_all, screens, not args.driver_only) for job in jobs]
                # Waits in steps, so that a signal can end the run meanwhile.
                while concurrent.futures.wait(running, timeout=1).not_done:
                    pass
                for done in running:
                    done.result()
        pairs = [(screen, size, language) for size, language in combos for screen in screens]
        with concurrent.futures.ThreadPoolExecutor(6) as pool:
            rows = list(pool.map(lambda pair: compare_pair(out, *pair), pairs))
        for job in jobs:
            errors += [f"{job.name} {job.size} {job.language} {error}" for error in job.errors]
        report(rows, errors, out / "report.md")
        return 1 if errors else 0
    except run.Failure as failure:
        print(f"compare_screens: FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        run.end_all()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
