#!/usr/bin/env python3
"""Writes the purchase model (upgrade_schedule.py) from campaign logs.

    build/release/spice-street --headless --bot --campaign --seed 1 > camp1.txt   (and more seeds)
    python3 tools/levelgen/schedule_from_campaign.py camp1.txt camp2.txt ...

Every upgrade step that every log bought is expected from the latest sub-level before which any of them
bought it: a player who earns like the slowest of those campaigns owns it by then. Steps that some log
never bought are not expected at all.
"""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUTPUT = os.path.join(HERE, "upgrade_schedule.py")
BOUGHT = re.compile(r"^bought (\S+) step (\d+) before (\d+)-(\d+) for \d+ coins$")


def purchases(path):
    """{(key, step): (level, sub)} of one log."""
    out = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = BOUGHT.match(line.strip())
            if m:
                out.setdefault((m.group(1), int(m.group(2))), (int(m.group(3)), int(m.group(4))))
    return out


def schedule(logs):
    bought = [purchases(p) for p in logs]
    common = set.intersection(*(set(b) for b in bought)) if bought else set()
    rows = [(max(b[step] for b in bought), step) for step in common]
    return sorted((level, sub, key, step) for (level, sub), (key, step) in rows)


def module_text(rows, logs):
    lines = [
        '"""The purchase model: the upgrade steps a player is expected to own, and from which sub-level on.',
        "",
        "Written by schedule_from_campaign.py from the fast campaign's purchases (the latest of "
        f"{len(logs)} seeds);",
        "generate.py turns it into src/app/ExpectedUpgrades.h for `--validate-levels --upgrades expected`.",
        '"""',
        "",
        "# (level, sub-level, stored upgrade key, step): owned when that sub-level starts.",
        "SCHEDULE = [",
    ]
    lines += [f"    ({level}, {sub}, {key!r}, {step})," for level, sub, key, step in rows]
    lines.append("]")
    return "\n".join(lines) + "\n"


def main(argv):
    if not argv:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    rows = schedule(argv)
    with open(OUTPUT, "w", encoding="utf-8") as f:
        f.write(module_text(rows, argv))
    print(f"wrote {os.path.relpath(OUTPUT)}: {len(rows)} steps")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
