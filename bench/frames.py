#!/usr/bin/env python3
"""CPU per frame of a busy kitchen in a window, as a ratio to a bare SDL program drawing the same number of
textured quads in one batched call (bench/floor_frame.c), run in pairs in the same session.

    DISPLAY=:57 python3 bench/frames.py [--game build/release/spice-street] [--levels 20-3,80-3]
                                        [--pairs 7] [--warmup 15] [--seconds 6] [--cores 0,1]

Each pair runs the game's level bot in a window (SPICE_FRAME_REPORT: the level plays `warmup` seconds, then
`seconds` of frames are counted: the process's CPU time, quads and draw calls per frame), then the bare
program with that many quads for as long. The ratio of each pair is taken, and their median reported, since
absolute times on a shared machine drift. Needs a display (Xvfb gives the software GL renderer both use).
"""
import os, re, shutil, statistics, subprocess, sys, tempfile

from pairs import build_floor, check, parser, pinned, ratio

REPORT = re.compile(r"frame report: (\d+) frames in ([\d.]+) s, ([\d.]+) ms CPU per frame, ([\d.]+) quads and "
                    r"([\d.]+) draw calls per frame")
FLOOR = re.compile(r"(\d+) quads: (\d+) frames in ([\d.]+) s, ([\d.]+) ms CPU per frame")


def game_frames(game, level, warmup, seconds, cores, env, data):
    env = dict(env, SPICE_FRAME_REPORT=f"{warmup},{seconds}")
    p = subprocess.run(pinned([game, "--bot", "--level", level, "--data-dir", data], cores), env=env,
                       capture_output=True, text=True)
    m = REPORT.search(p.stderr)
    if not m:
        sys.exit(f"{level}: no frame report from the game:\n{p.stderr[-2000:]}")
    return {"frames": int(m[1]), "ms": float(m[3]), "quads": float(m[4]), "calls": float(m[5])}


def floor_frames(floor, quads, seconds, cores, env):
    p = subprocess.run(pinned([floor, str(quads), str(seconds)], cores), env=env, capture_output=True, text=True)
    m = FLOOR.search(p.stdout)
    if not m:
        sys.exit(f"no report from the bare program:\n{p.stdout}{p.stderr}")
    return {"frames": int(m[2]), "ms": float(m[4])}


def main():
    ap = parser(__doc__)
    ap.add_argument("--levels", default="20-3,80-3")
    ap.add_argument("--warmup", type=float, default=15)
    ap.add_argument("--seconds", type=float, default=6)
    args = ap.parse_args()
    check(args, display=True)
    work = tempfile.mkdtemp(prefix="spice-frames-bench-")
    try:
        floor = build_floor("floor_frame", work)
        # One sprite cache for every run, filled by the first; the GL shader cache beside it serves both.
        env = dict(os.environ, XDG_CACHE_HOME=os.path.join(work, "cache"))
        where = f" on cores {args.cores}" if args.cores else ""
        print(f"{args.pairs} pairs per level{where}, {args.seconds:g} s of frames after {args.warmup:g} s of play; "
              f"ratio = game / bare SDL program at the game's quad count")
        for level in args.levels.split(","):
            data = os.path.join(work, "data-" + level)
            game_frames(args.game, level, 1, 1, args.cores, env, data)  # fills the caches, not counted
            pairs = []
            for _ in range(args.pairs):
                g = game_frames(args.game, level, args.warmup, args.seconds, args.cores, env, data)
                b = floor_frames(floor, round(g["quads"]), args.seconds, args.cores, env)
                pairs.append((g, b))
            median, each = ratio([(g["ms"], b["ms"]) for g, b in pairs])
            med = lambda side, key: statistics.median(p[side][key] for p in pairs)
            print(f"level {level:5} game {med(0, 'ms'):6.2f} ms CPU/frame, {med(0, 'quads'):5.1f} quads, "
                  f"{med(0, 'calls'):4.1f} draw calls | bare {med(1, 'ms'):6.2f} ms | ratio {median:4.2f}x "
                  f"(pairs: {each})")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
