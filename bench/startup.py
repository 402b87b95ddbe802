#!/usr/bin/env python3
"""Start-up to the first menu frame and its peak memory, as ratios to a bare SDL program run in the same
session (bench/floor_start.c: a window, a renderer, one cleared frame). Each round runs the floor and then
the game; medians of the rounds are compared, since absolute times on a shared machine drift.

    python3 bench/startup.py [--game build/release/spice-street] [--rounds 10] [--cores 0,1]

Headless (always): `--headless --seconds 0 --screenshot`, the first frame of the menu rendered offscreen.
Windowed (when $DISPLAY is set, e.g. under Xvfb): the game until its first scene is drawn.
Each is run cold (an empty sprite cache, so every sprite the menu shows is rasterized) and warm. Both programs
share one $XDG_CACHE_HOME, whose GL shader cache a first uncounted run fills for both. The game's
time is until it reports its first frame; CPU and peak memory are of its whole run.
"""
import argparse, os, shutil, statistics, subprocess, sys, tempfile, time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)


def build_floor(out_dir):
    exe = os.path.join(out_dir, "floor_start")
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "sdl2"], capture_output=True, text=True,
                           check=True).stdout.split()
    subprocess.run(["cc", "-O2", os.path.join(HERE, "floor_start.c"), *flags, "-o", exe], check=True)
    return exe


def run(cmd, env, cores):
    if cores:
        cmd = ["taskset", "-c", cores, *cmd]
    start = time.monotonic()
    p = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env, text=True)
    # The game's report line comes the moment its first frame is out; what it does after (closing, letting
    # background work finish) is not start-up. The bare program's start-up is its whole run.
    report, reported_at = "", None
    for line in p.stderr:
        if "start-up report: " in line and reported_at is None:
            reported_at = time.monotonic()
            report = line.split("start-up report: ", 1)[1].strip()
    _, status, usage = os.wait4(p.pid, 0)
    ended_at = time.monotonic()
    p.stderr.close()
    wall = (reported_at or ended_at) - start
    return {"wall": wall, "cpu": usage.ru_utime + usage.ru_stime, "peak": usage.ru_maxrss / 1024.0,
            "ok": os.waitstatus_to_exitcode(status) == 0, "report": report}


def median(runs, key):
    return statistics.median(r[key] for r in runs)


def measure(label, game_cmd, floor, rounds, cores, cold, work):
    env = dict(os.environ)
    cache = os.path.join(work, "cache-" + label.replace(" ", "-"))
    env["XDG_CACHE_HOME"] = cache
    env["SPICE_STARTUP_REPORT"] = "1"
    game, bare = [], []
    # One run first, not counted: it fills the sprite cache (the warm rows) and the GL driver's shader cache.
    run(game_cmd, env, cores)
    for _ in range(rounds):
        bare.append(run([floor], env, cores))
        if cold:
            # Only the game's sprites: the GL driver's shader cache in the same folder stays, as it does
            # for the bare program and on any machine that has run a GL program before.
            shutil.rmtree(os.path.join(cache, "spice-street"), ignore_errors=True)
        game.append(run(game_cmd, env, cores))
    if not all(r["ok"] for r in game + bare):
        print(f"{label}: a run failed", file=sys.stderr)
    g_wall, b_wall = median(game, "wall"), median(bare, "wall")
    g_peak, b_peak = median(game, "peak"), median(bare, "peak")
    print(f"{label:28} game {g_wall * 1000:6.0f} ms {median(game, 'cpu'):5.2f} s CPU {g_peak:6.1f} MiB | "
          f"bare {b_wall * 1000:5.0f} ms {median(bare, 'cpu'):5.2f} s CPU {b_peak:5.1f} MiB | "
          f"start {g_wall / b_wall:4.2f}x  peak {g_peak / b_peak:4.2f}x")
    print(f"{'':28} {game[-1]['report']}")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--game", default=os.path.join(ROOT, "build", "release", "spice-street"))
    ap.add_argument("--rounds", type=int, default=10)
    ap.add_argument("--cores", default="", help="run everything on these cores only (taskset -c)")
    args = ap.parse_args()
    if not os.path.exists(args.game):
        sys.exit(f"no game binary at {args.game}: build the release first (see README)")
    work = tempfile.mkdtemp(prefix="spice-startup-bench-")
    try:
        floor = build_floor(work)
        data = os.path.join(work, "data")
        shot = os.path.join(work, "menu.png")
        headless = [args.game, "--headless", "--seconds", "0", "--screenshot", shot, "--data-dir", data]
        window = [args.game, "--data-dir", data]
        where = f" on cores {args.cores}" if args.cores else ""
        print(f"medians of {args.rounds} rounds{where}; ratios are game / bare SDL program")
        for cold in (True, False):
            state = "cold" if cold else "warm"
            measure(f"headless menu, {state}", headless, floor, args.rounds, args.cores, cold, work)
            if os.environ.get("DISPLAY"):
                measure(f"window menu, {state}", window, floor, args.rounds, args.cores, cold, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
