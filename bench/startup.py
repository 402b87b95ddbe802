#!/usr/bin/env python3
"""Start-up to the first menu frame and its peak memory, as ratios to a bare SDL program run in the same
session (bench/floor_start.c: a window, a renderer, one cleared frame). Each round runs the floor and then
the game; medians of the rounds are compared, since absolute times on a shared machine drift.

    python3 bench/startup.py [--game build/release/spice-street] [--pairs 10] [--cores 0,1]

Headless (always): `--headless --seconds 0 --screenshot`, the first frame of the menu rendered offscreen.
Windowed (when $DISPLAY is set, e.g. under Xvfb): the game until its first scene is drawn.
Each is run cold (an empty sprite cache, so every sprite the menu shows is rasterized) and warm. Both programs
share one $XDG_CACHE_HOME, whose GL shader cache a first uncounted run fills for both. The game's
start is until it reports its first frame, its whole run until it has exited; CPU and peak memory are of its
whole run. Ratios are medians of each round's game / bare pair.
"""
import os, shutil, statistics, subprocess, sys, tempfile, time

from pairs import build_floor, check, parser, pinned



def run(cmd, env, cores):
    start = time.monotonic()
    p = subprocess.Popen(pinned(cmd, cores), stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env, text=True)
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
    return {"wall": wall, "whole": ended_at - start, "cpu": usage.ru_utime + usage.ru_stime,
            "peak": usage.ru_maxrss / 1024.0,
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
    g_whole, b_whole = median(game, "whole"), median(bare, "whole")
    g_peak, b_peak = median(game, "peak"), median(bare, "peak")
    # Each round's own ratio, so a busy moment on the machine weighs on both programs of its pair.
    start_ratio = statistics.median(g["wall"] / b["wall"] for g, b in zip(game, bare))
    whole_ratio = statistics.median(g["whole"] / b["whole"] for g, b in zip(game, bare))
    print(f"{label:28} game {g_wall * 1000:6.0f} ms (exits at {g_whole * 1000:4.0f}) {median(game, 'cpu'):5.2f} s CPU "
          f"{g_peak:6.1f} MiB | bare {b_whole * 1000:5.0f} ms {median(bare, 'cpu'):5.2f} s CPU {b_peak:5.1f} MiB | "
          f"start {start_ratio:4.2f}x  whole {whole_ratio:4.2f}x  peak {g_peak / b_peak:4.2f}x")
    print(f"{'':28} {game[-1]['report']}")


def main():
    ap = parser(__doc__)
    ap.set_defaults(pairs=10)
    args = ap.parse_args()
    check(args)
    work = tempfile.mkdtemp(prefix="spice-startup-bench-")
    try:
        floor = build_floor("floor_start", work)
        data = os.path.join(work, "data")
        shot = os.path.join(work, "menu.png")
        headless = [args.game, "--headless", "--seconds", "0", "--screenshot", shot, "--data-dir", data]
        window = [args.game, "--data-dir", data]
        where = f" on cores {args.cores}" if args.cores else ""
        print(f"medians of {args.pairs} rounds{where}; ratios are game / bare SDL program")
        for cold in (True, False):
            state = "cold" if cold else "warm"
            measure(f"headless menu, {state}", headless, floor, args.pairs, args.cores, cold, work)
            if os.environ.get("DISPLAY"):
                measure(f"window menu, {state}", window, floor, args.pairs, args.cores, cold, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
