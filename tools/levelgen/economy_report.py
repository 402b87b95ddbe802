#!/usr/bin/env python3
"""Reads campaign and validator output and prints the economy per restaurant.

    python3 tools/levelgen/economy_report.py campaign LOG...     last purchase, bank, tries, gems per log
    python3 tools/levelgen/economy_report.py validator LOG...    lowest / median margins per restaurant

Campaign logs are `--bot --campaign` output; validator logs `--validate-levels` output (any --seeds).
"""

import re
import statistics
import sys

RESTAURANTS = [("Table 1", 1, 20), ("Table 2", 21, 40), ("Table 3", 41, 80)]
BANK = re.compile(r"^bank after (\d+)-(\d+): coins (\d+), gems (\d+), upgrades (\d+) of (\d+)$")
BOUGHT = re.compile(r"^bought (\S+) step (\d+) before (\d+)-(\d+) for (\d+) (coins|gems)$")
RESULT = re.compile(r"^level (\d+)-(\d+): (complete|failed)")
TIME = re.compile(r"^time: played ([\d.]+) min, waited ([\d.]+) min for energy")
# "12-3 complete coins 60/36 (+67%) in 95 s" or "12-3 complete coins /36 on 5 seeds: lowest 50 (+39%), median 60 (+67%)"
ONE = re.compile(r"^(\d+)-(\d+) (\S+) (\w+) (\d+)/(\d+) \(([+-]\d+)%\)")
MANY = re.compile(r"^(\d+)-(\d+) (complete|failed on \d+ of \d+ seeds) (\w+) /(\d+) on \d+ seeds: lowest \d+ \(([+-]\d+)%\), median \d+ \(([+-]\d+)%\)")


def restaurant_of(level):
    for name, first, last in RESTAURANTS:
        if first <= level <= last:
            return name
    return None


def campaign(path):
    last_buy, bank_end, tries, gems_spent = {}, {}, {}, 0
    gems_seen, gems_earned, fails = 0, 0, {}
    played = waited = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if m := BOUGHT.match(line):
                level = int(m.group(3))
                if m.group(6) == "coins":
                    r = restaurant_of(level)
                    last_buy[r] = max(last_buy.get(r, (0, 0)), (level, int(m.group(4))))
                else:
                    gems_spent += int(m.group(5))
                    gems_seen -= int(m.group(5))
            elif m := BANK.match(line):
                level, sub, gems = int(m.group(1)), int(m.group(2)), int(m.group(4))
                for name, first, last in RESTAURANTS:
                    if level == last and sub == 3:
                        bank_end[name] = int(m.group(3))
                if gems > gems_seen:
                    gems_earned += gems - gems_seen
                gems_seen = gems
            elif m := RESULT.match(line):
                key = (int(m.group(1)), int(m.group(2)))
                fails.setdefault(key, 0)
                if m.group(3) == "failed":
                    fails[key] += 1
            elif m := TIME.match(line):
                played, waited = float(m.group(1)), float(m.group(2))
    for (level, sub), n in fails.items():
        r = restaurant_of(level)
        tries[r] = max(tries.get(r, 1), n + 1)
    return last_buy, bank_end, tries, gems_spent, gems_earned, played, waited


def validator(path):
    by = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if m := MANY.match(line):
                level, ok, low, med = int(m.group(1)), m.group(3) == "complete", int(m.group(6)), int(m.group(7))
            elif m := ONE.match(line):
                level, ok, low = int(m.group(1)), m.group(3) == "complete", int(m.group(7))
                med = low
            else:
                continue
            by.setdefault(restaurant_of(level), []).append((level, ok, low, med))
    return by


def main(argv):
    if len(argv) < 2 or argv[0] not in ("campaign", "validator"):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    for path in argv[1:]:
        if argv[0] == "campaign":
            last_buy, bank, tries, spent, earned, played, waited = campaign(path)
            parts = []
            for name, _, _ in RESTAURANTS:
                lb = last_buy.get(name)
                parts.append(f"{name}: last buy {lb[0]}-{lb[1] if lb else '-'}" if lb else f"{name}: no buy")
                parts[-1] += f", bank {bank.get(name, '-')}, tries {tries.get(name, '-')}"
            timing = f"; played {played:.0f} min, waited {waited:.0f} min" if played is not None else ""
            print(f"{path}: " + "; ".join(parts) + f"; gems earned {earned}, spent {spent}{timing}")
        else:
            by = validator(path)
            parts = []
            for name, first, last in RESTAURANTS:
                rows = by.get(name, [])
                if not rows:
                    continue
                meds = [r[3] for r in rows]
                quarter = [r for r in rows if r[0] > last - (last - first + 1) // 4]
                early = [r for r in rows if r[0] < first + 5]
                parts.append(
                    f"{name}: {sum(r[1] for r in rows)}/{len(rows)} reachable, lowest {min(r[2] for r in rows)}%, "
                    f"median {statistics.median(meds):.0f}%, max {max(meds)}%, last quarter out of reach "
                    f"{sum(not r[1] for r in quarter)}/{len(quarter)}, first five reachable {sum(r[1] for r in early)}/{len(early)}"
                )
            print(f"{path}:\n  " + "\n  ".join(parts))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
