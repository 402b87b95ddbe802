#!/usr/bin/env python3
"""What a campaign to level 80 costs against the level validator over the same 240 sub-levels: the disk
syncs its saves make, and its CPU time as a ratio to the validator's, run in pairs in the same session.

    python3 bench/campaign.py [--game build/release/spice-street] [--until 80] [--pairs 7] [--cores 0,1]

The syncs (fdatasync and fsync of every thread, SQLite's checkpoints included) are counted once under strace,
which slows a run down; the CPU pairs run without it. Each pair is a campaign from a fresh save in its own
data directory and a validation; the median of the pairs' ratios is reported.
"""
import os, re, shutil, statistics, subprocess, sys, tempfile

from pairs import check, parser, pinned, ratio



def cpu_of(cmd, cores):
    p = subprocess.Popen(pinned(cmd, cores), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(p.pid, 0)
    if os.waitstatus_to_exitcode(status) not in (0, 1):
        sys.exit(f"{' '.join(cmd)} failed")
    return usage.ru_utime + usage.ru_stime


def count_syncs(cmd, work):
    if not shutil.which("strace"):
        return None
    out = os.path.join(work, "strace.txt")
    subprocess.run(["strace", "-f", "-c", "-o", out, "-e", "trace=fdatasync,fsync", *cmd],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    calls = 0
    with open(out) as f:
        for line in f:
            m = re.match(r"\s*[\d.]+\s+[\d.]+\s+\d+\s+(\d+)\s+(?:\d+\s+)?(fdatasync|fsync)\s*$", line)
            if m:
                calls += int(m[1])
    return calls


def main():
    ap = parser(__doc__)
    ap.add_argument("--until", type=int, default=80)
    args = ap.parse_args()
    check(args)
    work = tempfile.mkdtemp(prefix="spice-campaign-bench-")
    try:
        campaign = lambda data: [args.game, "--headless", "--bot", "--campaign", "--until", str(args.until),
                                 "--data-dir", data]
        validator = [args.game, "--headless", "--validate-levels", "--data-dir", os.path.join(work, "validator")]
        syncs = count_syncs(campaign(os.path.join(work, "traced")), work)
        pairs = []
        for i in range(args.pairs):
            c = cpu_of(campaign(os.path.join(work, f"run{i}")), args.cores)
            v = cpu_of(validator, args.cores)
            pairs.append((c, v))
        where = f" on cores {args.cores}" if args.cores else ""
        median, each = ratio(pairs)
        print(f"campaign to level {args.until}, {args.pairs} pairs{where}")
        print(f"syncs: {syncs if syncs is not None else 'not counted (no strace)'}")
        print(f"CPU: campaign {statistics.median(c for c, _ in pairs):.2f} s, validator "
              f"{statistics.median(v for _, v in pairs):.2f} s | ratio {median:4.2f}x (pairs: {each})")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
