#!/usr/bin/env python3
"""Peak memory of a windowed session (menu, map and the three sub-levels of one level, played by the campaign
bot; build/bench/spice_window_session) as a ratio to the bare frame program's (bench/floor_frame.c, its
window and one 2048 x 2048 texture), run in pairs in the same session.

    DISPLAY=:57 python3 bench/memory.py [--game build/bench/spice_window_session] [--level 20]
                                        [--pairs 7] [--draw-every 4] [--cores 0,1]

Every session starts from a fresh save, with the sprite cache a first uncounted session filled (as on any
start after the first). --draw-every N draws one frame in N: the game's clock is simulated, so every screen
still shows, only in fewer frames. Peak memory is the resident set's high-water mark (ru_maxrss).
"""
import os, re, shutil, statistics, subprocess, sys, tempfile

from pairs import build_floor, check, parser, pinned, ratio



def run(cmd, cores, env):
    p = subprocess.Popen(pinned(cmd, cores), stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env, text=True)
    out = p.stdout.read()
    _, status, usage = os.wait4(p.pid, 0)
    return out, usage.ru_maxrss / 1024.0, os.waitstatus_to_exitcode(status)


def main():
    ap = parser(__doc__, program="spice_window_session", build="bench")
    ap.add_argument("--level", type=int, default=20)
    ap.add_argument("--draw-every", type=int, default=4)
    args = ap.parse_args()
    check(args, display=True)
    work = tempfile.mkdtemp(prefix="spice-memory-bench-")
    try:
        floor = build_floor("floor_frame", work)
        env = dict(os.environ, XDG_CACHE_HOME=os.path.join(work, "cache"))
        session = lambda i: [args.game, "--level", str(args.level), "--data-dir", os.path.join(work, f"data{i}"),
                             "--draw-every", str(args.draw_every)]
        run(session("warm-up"), args.cores, env)
        pairs, last = [], ""
        for i in range(args.pairs):
            out, game_peak, code = run(session(i), args.cores, env)
            if code != 0:
                sys.exit(f"the session did not finish its level:\n{out}")
            last = out.strip()
            _, floor_peak, _ = run([floor, "200", "3"], args.cores, env)
            pairs.append((game_peak, floor_peak))
        where = f" on cores {args.cores}" if args.cores else ""
        median, each = ratio(pairs)
        print(f"windowed session through level {args.level}, {args.pairs} pairs{where}, one frame in "
              f"{args.draw_every} drawn")
        print(f"peak: session {statistics.median(g for g, _ in pairs):.1f} MiB, bare "
              f"{statistics.median(b for _, b in pairs):.1f} MiB | ratio {median:4.2f}x (pairs: {each})")
        print(f"last session: {re.sub(r'^session: ', '', last)}")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
