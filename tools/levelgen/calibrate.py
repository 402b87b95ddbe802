#!/usr/bin/env python3
"""Writes calibration.py: what the fast bot reaches on every sub-level with the expected upgrades.

    build/release/spice-street --headless --validate-levels --seeds 5 --upgrades expected > fast.txt
    python3 tools/levelgen/calibrate.py fast.txt
    python3 tools/levelgen/generate.py

The generator then sets each target as the table's share of this median (instead of its own estimate of
a player without upgrades), so targets follow the upgrades a player owns by then. Run it again after
changing a level's customers, dishes, clock or patience, or the purchase model (upgrade_schedule.py);
a change of share alone needs no new measurement, since the bot plays the same run whatever the target.
"""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUTPUT = os.path.join(HERE, "calibration.py")
MANY = re.compile(r"^(\d+)-(\d+) .* (\w+) /\d+ on (\d+) seeds: lowest (\d+) \([+-]\d+%\), median (\d+) ")
ONE = re.compile(r"^(\d+)-(\d+) \S+ (\w+) (\d+)/\d+ ")


def measurements(path):
    out, seeds = {}, 1
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if m := MANY.match(line):
                out[(int(m.group(1)), int(m.group(2)))] = (m.group(3), int(m.group(6)))
                seeds = int(m.group(4))
            elif m := ONE.match(line):
                out[(int(m.group(1)), int(m.group(2)))] = (m.group(3), int(m.group(4)))
    return out, seeds


def main(argv):
    if len(argv) != 1:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    measured, seeds = measurements(argv[0])
    if not measured:
        print(f"calibrate: {argv[0]} has no validator lines", file=sys.stderr)
        return 2
    lines = [
        '"""What the fast bot reaches on each sub-level with the expected upgrades (median of '
        f'{seeds} seeds).',
        "",
        "Written by calibrate.py from `--validate-levels --upgrades expected` output; generate.py sets the",
        "targets as each row's share of it.",
        '"""',
        "",
        "# (level, sub-level): (goal, median reached; coins as the game counts them)",
        "MEASURED = {",
    ]
    lines += [f"    ({lv}, {sub}): ({goal!r}, {value})," for (lv, sub), (goal, value) in sorted(measured.items())]
    lines.append("}")
    with open(OUTPUT, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    print(f"wrote {os.path.relpath(OUTPUT)}: {len(measured)} sub-levels")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
