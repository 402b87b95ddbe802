#!/usr/bin/env python3
"""Builds the Table 1 levels from the design table in table1.py.

    python3 tools/levelgen/generate.py           write the three outputs
    python3 tools/levelgen/generate.py --check   write nothing; exit 1 when an output is out of date

Outputs (paths relative to the repository root):
    assets/GameData.json               the level file the game ships
    src/stations/table1/Table1Unlocks.h   the unlock object names the kitchen scene builds
    tools/levelgen/table1_curve.md     every sub-level's numbers: estimate, target, patience check

Only the standard library is used. Customers are drawn with a small generator of our own, so the
output is the same on every Python 3 version and machine.
"""

import argparse
import json
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.dont_write_bytecode = True  # keep the tools folder free of caches
sys.path.insert(0, HERE)

import table1  # noqa: E402  (the design table sits beside this script)

GAME_DATA = "assets/GameData.json"
UNLOCKS_HEADER = "src/stations/table1/Table1Unlocks.h"
CURVE_REPORT = "tools/levelgen/table1_curve.md"
ECONOMY_HEADER = "src/state/GameEconomy.h"

GP_NUMBER = 0  # Table 1
SIDE_TARGETS = {"-": 0, "angry": 1, "burn": 2, "trash": 3}
GOALS = ("coins", "dishes", "thumbs")
MAX_ORDERS_PER_CUSTOMER = 3  # the order bubble has three slots
COLUMNS = ["lvl", "sub", "new", "first", "limit", "cust", "sizes", "pool", "goal", "share", "T", "side"]


class DesignError(Exception):
    """A row of the design table that would make a broken or unfair level."""


# ---- deterministic drawing ---------------------------------------------------------------------


class Dice:
    """SplitMix64 seeded from a text: the same text gives the same draws everywhere."""

    def __init__(self, text):
        state = 0xCBF29CE484222325
        for byte in text.encode("utf-8"):  # FNV-1a
            state = ((state ^ byte) * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
        self.state = state

    def next64(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & 0xFFFFFFFFFFFFFFFF
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & 0xFFFFFFFFFFFFFFFF
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & 0xFFFFFFFFFFFFFFFF
        return z ^ (z >> 31)

    def below(self, n):
        return self.next64() % n  # n is tiny, so the bias is negligible

    def shuffle(self, items):
        for i in range(len(items) - 1, 0, -1):
            j = self.below(i + 1)
            items[i], items[j] = items[j], items[i]


def apportion(total, weights, at_least_one=False):
    """Splits `total` in proportion to `weights` (largest remainder); optionally every share >= 1."""
    keys = list(weights)
    if at_least_one and total < len(keys):
        raise DesignError(f"{total} slots cannot hold each of {len(keys)} kinds at least once")
    base = {k: 1 if at_least_one else 0 for k in keys}
    rest = total - sum(base.values())
    weight_sum = sum(weights.values())
    exact = {k: rest * weights[k] / weight_sum for k in keys}
    shares = {k: base[k] + math.floor(exact[k]) for k in keys}
    left = total - sum(shares.values())
    # Ties go to the kind listed first, so the table's order decides.
    by_remainder = sorted(keys, key=lambda k: -(exact[k] - math.floor(exact[k])))
    for k in by_remainder[:left]:
        shares[k] += 1
    return shares


# ---- reading the inputs ------------------------------------------------------------------------


def read_prices(root):
    path = os.path.join(root, ECONOMY_HEADER)
    with open(path, encoding="utf-8") as f:
        text = f.read()
    prices = {}
    for product, constant in table1.PRICE_CONSTANTS.items():
        m = re.search(r"static\s+constexpr\s+int\s+" + re.escape(constant) + r"\s*=\s*(\d+)\s*;", text)
        if not m:
            raise DesignError(f"{ECONOMY_HEADER}: no base price {constant} for {product}")
        prices[product] = int(m.group(1))
    return prices


def parse_weights(text, what, place):
    weights = {}
    for part in text.split(","):
        name, sep, weight = part.partition(":")
        if not sep or not weight.isdigit() or int(weight) <= 0:
            raise DesignError(f"{place}: {what} entry {part!r} must look like NAME:WEIGHT")
        if name in weights:
            raise DesignError(f"{place}: {what} lists {name} twice")
        weights[name] = int(weight)
    return weights


def parse_table(text):
    unlock_keys = [u[0] for u in table1.UNLOCKS]
    rows = []
    for line_number, line in enumerate(text.splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        fields = line.split()
        place = f"table line {line_number}"
        if len(fields) != len(COLUMNS):
            raise DesignError(f"{place}: {len(fields)} columns, expected {len(COLUMNS)} ({' '.join(COLUMNS)})")
        r = dict(zip(COLUMNS, fields))
        try:
            row = {
                "level": int(r["lvl"]),
                "sub": int(r["sub"]),
                "share": float(r["share"]),
                "T": int(r["T"]),
            }
        except ValueError as e:
            raise DesignError(f"{place}: {e}") from None
        place = f"sub-level {row['level']}-{row['sub']}"
        row["place"] = place
        if r["new"] != "-" and r["new"] not in unlock_keys:
            raise DesignError(f"{place}: unknown unlock {r['new']!r} (known: {', '.join(unlock_keys)})")
        row["new"] = None if r["new"] == "-" else r["new"]
        row["first"] = None if r["first"] == "-" else "T1_" + r["first"]
        if r["limit"] == "cust":
            row["clock"] = 0
        elif r["limit"].isdigit() and int(r["limit"]) > 0:
            row["clock"] = int(r["limit"])
        else:
            raise DesignError(f"{place}: limit must be clock seconds or 'cust', not {r['limit']!r}")
        if r["cust"] == "auto":
            if not row["clock"]:
                raise DesignError(f"{place}: 'auto' customers only suit clock levels")
            row["customers"] = None
        elif r["cust"].isdigit() and int(r["cust"]) > 0:
            row["customers"] = int(r["cust"])
        else:
            raise DesignError(f"{place}: customers must be a count or 'auto', not {r['cust']!r}")
        sizes = parse_weights(r["sizes"], "sizes", place)
        for k in sizes:
            if not k.isdigit() or not 1 <= int(k) <= MAX_ORDERS_PER_CUSTOMER:
                raise DesignError(f"{place}: a customer orders 1 to {MAX_ORDERS_PER_CUSTOMER} dishes, not {k}")
        row["sizes"] = {int(k): w for k, w in sizes.items()}
        pool = parse_weights(r["pool"], "pool", place)
        row["pool"] = {"T1_" + k: w for k, w in pool.items()}
        for dish in list(row["pool"]) + ([row["first"]] if row["first"] else []):
            if dish not in table1.DISHES:
                raise DesignError(f"{place}: {dish} is not a Table 1 dish")
        if r["goal"] not in GOALS:
            raise DesignError(f"{place}: goal must be one of {', '.join(GOALS)}")
        row["goal"] = r["goal"]
        if r["side"] not in SIDE_TARGETS:
            raise DesignError(f"{place}: side must be one of {', '.join(SIDE_TARGETS)}")
        row["side"] = r["side"]
        if not 0.2 <= row["share"] <= 0.95:
            raise DesignError(f"{place}: share {row['share']} is outside 0.20 to 0.95")
        rows.append(row)
    return rows


# ---- one sub-level -----------------------------------------------------------------------------


def dish_seconds(dish):
    a = table1.ASSUMPTIONS
    products, _ = table1.DISHES[dish]
    if dish in a["drink_seconds"]:
        return a["drink_seconds"][dish]
    return a["plate_seconds"] + a["addon_seconds"] * (len(products) - 1)


def dish_price(dish, prices):
    products, _ = table1.DISHES[dish]
    return sum(prices[p] for p in products)


def patience(T, orders):
    """Seconds a customer with this many orders waits, as the game computes them."""
    n = len(orders)
    if n == 1:
        return T // 3
    if n == 2:
        return T * 0.5
    return T


def patience_divisor(n):
    return 3 if n == 1 else 2 if n == 2 else 1


def deal_customers(row, count, dice):
    """The customers' order lists: sizes apportioned, a deck of dishes in the pool's proportions."""
    first = [[row["first"]]] if row["first"] else []
    drawn = count - len(first)
    if drawn < 0:
        raise DesignError(f"{row['place']}: no customers left after the first one")
    size_counts = apportion(drawn, row["sizes"])
    sizes = [s for s, c in size_counts.items() for _ in range(c)]
    dice.shuffle(sizes)
    if sum(sizes) < len(row["pool"]):
        raise DesignError(f"{row['place']}: {sum(sizes)} dishes cannot show each of the {len(row['pool'])} pool dishes")
    deck_counts = apportion(sum(sizes), row["pool"], at_least_one=True)
    deck = [d for d, c in deck_counts.items() for _ in range(c)]
    dice.shuffle(deck)
    customers = []
    position = 0
    for size in sizes:
        customers.append(deck[position : position + size])
        position += size
    spread_repeats(customers)
    return first + customers


def spread_repeats(customers):
    """Swaps dishes so that no customer orders the same dish twice where another customer can trade."""
    for c in customers:
        for i in range(len(c)):
            if c.count(c[i]) == 1:
                continue
            for other in customers:
                if other is c:
                    continue
                for j, dish in enumerate(other):
                    if dish not in c and c[i] not in other:
                        c[i], other[j] = other[j], c[i]
                        break
                else:
                    continue
                break


def estimate(row, customers, prices):
    """What a good player achieves: (dishes, coins, thumbs up), and the dishes a clock allows."""
    a = table1.ASSUMPTIONS
    dishes = [d for c in customers for d in c]
    total_dishes = len(dishes)
    mean_seconds = sum(dish_seconds(d) for d in dishes) / total_dishes
    mean_price = sum(dish_price(d, prices) for d in dishes) / total_dishes
    if row["clock"]:
        by_clock = (row["clock"] - a["warmup_seconds"]) / mean_seconds
        served = min(by_clock, total_dishes * a["served_share"])
        customers_served = min(served / (total_dishes / len(customers)), len(customers))
        return served, served * mean_price, customers_served * a["calm_share"], by_clock
    served = total_dishes * a["served_share"]
    coins = sum(dish_price(d, prices) for d in dishes) * a["served_share"]
    return served, coins, len(customers) * a["calm_share"], None


def minimum_patience(row, customers):
    """The smallest "Customer Time" at which every customer can be served in time by a good player."""
    a = table1.ASSUMPTIONS
    dishes = [d for c in customers for d in c]
    mean_seconds = sum(dish_seconds(d) for d in dishes) / len(dishes)
    queue = a["queue_dishes_no_angry"] if row["side"] == "angry" else a["queue_dishes"]
    need = 0
    for c in customers:
        own = sum(dish_seconds(d) for d in c)
        need = max(need, (own + queue * mean_seconds) * patience_divisor(len(c)))
        if row["goal"] == "thumbs":
            calm = own + a["queue_dishes_thumbs"] * mean_seconds
            need = max(need, 2 * calm * patience_divisor(len(c)))
    return math.ceil(need)


def build_sub_level(row, prices, tuning):
    a = table1.ASSUMPTIONS
    dice = Dice(f"{table1.SEED_SALT}/{row['level']}-{row['sub']}")
    count = row["customers"]
    if count is None:
        # Smallest list that outlasts the clock for a good player.
        count = len(row["pool"]) + (1 if row["first"] else 0)
        while True:
            trial = deal_customers(row, count, Dice(f"{table1.SEED_SALT}/{row['level']}-{row['sub']}"))
            _, _, _, by_clock = estimate(row, trial, prices)
            if sum(len(c) for c in trial) >= a["supply_margin"] * by_clock:
                break
            count += 1
    customers = deal_customers(row, count, dice)
    dishes, coins, thumbs, by_clock = estimate(row, customers, prices)
    if row["clock"] and sum(len(c) for c in customers) < a["supply_margin"] * by_clock:
        raise DesignError(
            f"{row['place']}: {sum(len(c) for c in customers)} dishes run out before the clock "
            f"(a good player serves {by_clock:.1f}); use more customers or 'auto'"
        )
    factor = row["share"] * tuning
    goal_estimate = {"coins": coins, "dishes": dishes, "thumbs": thumbs}[row["goal"]]
    if row["goal"] == "coins":
        half = max(1, round(goal_estimate * factor / 2))
        target = 2 * half
    else:
        half = None
        target = max(1, round(goal_estimate * factor))
    return {
        "row": row,
        "customers": customers,
        "estimate": goal_estimate,
        "target": target,
        "coins_member": half,
        "min_T": minimum_patience(row, customers),
        "dishes": sum(len(c) for c in customers),
    }


# ---- the whole kitchen -------------------------------------------------------------------------


def check_unlocks_and_orders(rows):
    """Every unlock comes once, on sub-level 1, before any order needs it; the levels are complete."""
    keys = [u[0] for u in table1.UNLOCKS]
    names = [u[1] for u in table1.UNLOCKS]
    if len(set(keys)) != len(keys) or len(set(names)) != len(names):
        raise DesignError("UNLOCKS: keys and names must be unique")
    expected = [(lvl, sub) for lvl in range(1, max(r["level"] for r in rows) + 1) for sub in (1, 2, 3)]
    got = [(r["level"], r["sub"]) for r in rows]
    if got != expected:
        missing = sorted(set(expected) - set(got))
        raise DesignError(f"the table must list levels 1.. with sub-levels 1 to 3 in order (missing {missing[:3]})")
    unlocked = set()
    for r in rows:
        if r["new"]:
            if r["sub"] != 1:
                raise DesignError(f"{r['place']}: only sub-level 1 of a level unlocks an object")
            if r["new"] in unlocked:
                raise DesignError(f"{r['place']}: {r['new']} is already unlocked")
            unlocked.add(r["new"])
            if not r["first"]:
                raise DesignError(f"{r['place']}: an unlock level needs a first customer showing the new item")
            if not any(r["new"] in need.split("|") for need in table1.DISHES[r["first"]][1]):
                raise DesignError(f"{r['place']}: the first order {r['first']} does not use {r['new']}")
        for dish in list(r["pool"]) + ([r["first"]] if r["first"] else []):
            for need in table1.DISHES[dish][1]:
                if not unlocked.intersection(need.split("|")):
                    raise DesignError(f"{r['place']}: {dish} needs {need}, which is not unlocked yet")
        if r["level"] == table1.TUTORIAL_LEVEL and r["sub"] == 1 and r["clock"]:
            # The clock of the first-level tutorial never starts.
            raise DesignError(f"{r['place']}: the first-level tutorial must be limited by customers")
        if r["new"] and r["level"] == table1.TUTORIAL_LEVEL:
            raise DesignError(f"{r['place']}: the first-level tutorial cannot also carry an unlock prompt")
    never = [k for k in keys if k not in unlocked]
    if never:
        raise DesignError(f"UNLOCKS never switched on by a level: {', '.join(never)}")


def unlock_index(key):
    return [u[0] for u in table1.UNLOCKS].index(key)


def build_all(root):
    prices = read_prices(root)
    rows = parse_table(table1.TABLE)
    check_unlocks_and_orders(rows)
    built = []
    for r in rows:
        tuning = table1.TUNING * table1.LEVEL_TUNING.get(r["level"], 1.0)
        b = build_sub_level(r, prices, tuning)
        patient = r["level"] == table1.TUTORIAL_LEVEL  # customers of the tutorial level never run out
        if not patient and r["T"] < b["min_T"]:
            raise DesignError(f"{r['place']}: patience T={r['T']} is below the {b['min_T']} its customers need")
        built.append(b)
    return prices, built


def sub_level_object(b):
    r = b["row"]
    return {
        "Time": r["clock"],
        "Dishes": b["target"] if r["goal"] == "dishes" else 0,
        "Thumbs Up": b["target"] if r["goal"] == "thumbs" else 0,
        "Coins": b["coins_member"] if r["goal"] == "coins" else 0,
        "Key": 1 if r["sub"] == 3 else 0,
        "Customer Time": r["T"],
        "Side Target Number": SIDE_TARGETS[r["side"]],
        "GP_NO": GP_NUMBER,
        "Unlock Items": [unlock_index(r["new"])] if r["new"] else [],
        "Customers": [{f"Order {i + 1}": d for i, d in enumerate(c)} for c in b["customers"]],
    }


def game_data_text(built):
    """The level file, one customer per line so a diff shows what moved."""
    levels = {}
    for b in built:
        levels.setdefault(b["row"]["level"], []).append(b)
    out = ["[", "  [", "    [],"]
    level_numbers = sorted(levels)
    for li, n in enumerate(level_numbers):
        out.append("    [")
        subs = levels[n]
        for si, b in enumerate(subs):
            obj = sub_level_object(b)
            head = {k: v for k, v in obj.items() if k not in ("Unlock Items", "Customers")}
            out.append("      [{" + json.dumps(head)[1:-1] + ",")
            out.append('        "Unlock Items": ' + json.dumps(obj["Unlock Items"]) + ",")
            out.append('        "Customers": [')
            for ci, c in enumerate(obj["Customers"]):
                comma = "," if ci + 1 < len(obj["Customers"]) else ""
                out.append("          " + json.dumps(c) + comma)
            out.append("        ]}]" + ("," if si + 1 < len(subs) else ""))
        out.append("    ]" + ("," if li + 1 < len(level_numbers) else ""))
    out += ["  ]", "]"]
    return "\n".join(out) + "\n"


def cpp_string(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def unlocks_header_text(built):
    tutorial_levels = ", ".join(str(b["row"]["level"]) for b in built if b["row"]["new"])
    quoted = [cpp_string(u[1]) + "," for u in table1.UNLOCKS]
    width = max(len(q) for q in quoted)
    names = [f"    {q.ljust(width)} // {i}" for i, q in enumerate(quoted)]
    lines = [
        "#pragma once",
        "// Written by tools/levelgen/generate.py from tools/levelgen/table1.py; edit the table, not this file.",
        "",
        "// The Table 1 objects that levels unlock, by their \"Unlock Items\" number; the names are stored in",
        "// the unlock keys, so they never change.",
        "inline constexpr const char* kTable1UnlockNames[] = {",
        *names,
        "};",
        "",
        "// The level whose customers walk through the first-dish prompts one at a time.",
        f"inline constexpr int kTable1TutorialLevel = {table1.TUTORIAL_LEVEL};",
        "",
        "// The levels whose first sub-level unlocks an object and so opens with that object's prompt.",
        f"inline constexpr int kTable1UnlockItemTutorialLevels[] = {{{tutorial_levels}}};",
    ]
    return "\n".join(lines) + "\n"


def curve_report_text(prices, built):
    a = table1.ASSUMPTIONS
    lines = [
        "# Table 1 level curve",
        "",
        "Generated by `python3 tools/levelgen/generate.py` from `table1.py`; do not edit.",
        "",
        "Estimate = what a good player reaches without boosts or upgrades; target = estimate x share x"
        f" tuning (global {table1.TUNING}). Coins targets are shown doubled, as the game does.",
        "",
        "Dish prices (base, from GameEconomy.h) and seconds per dish:",
        "",
        "| dish | price | seconds |",
        "|---|---|---|",
    ]
    for dish in table1.DISHES:
        lines.append(f"| {dish} | {dish_price(dish, prices)} | {dish_seconds(dish):.2f} |")
    lines += [
        "",
        f"Assumptions: warm-up {a['warmup_seconds']} s, served share {a['served_share']}, calm share "
        f"{a['calm_share']}, supply margin {a['supply_margin']}, queue {a['queue_dishes']} dishes "
        f"({a['queue_dishes_no_angry']} with no angry customer, {a['queue_dishes_thumbs']} for thumbs up).",
        "",
        "| sub-level | unlocks | limit | customers | dishes | goal | estimate | share | target | side "
        "| T (needed) | mix |",
        "|---|---|---|---|---|---|---|---|---|---|---|---|",
    ]
    for b in built:
        r = b["row"]
        unlock = f"{unlock_index(r['new'])} {dict((u[0], u[1]) for u in table1.UNLOCKS)[r['new']]}" if r["new"] else ""
        limit = f"{r['clock']} s" if r["clock"] else "customers"
        needed = "any: tutorial" if r["level"] == table1.TUTORIAL_LEVEL else str(b["min_T"])
        mix = " ".join(f"{d[3:]}×{w}" for d, w in r["pool"].items())
        lines.append(
            f"| {r['level']}-{r['sub']} | {unlock} | {limit} | {len(b['customers'])} | {b['dishes']} | {r['goal']} | "
            f"{b['estimate']:.1f} | {r['share']:.2f} | {b['target']} | {r['side']} | {r['T']} ({needed}) | {mix} |"
        )
    return "\n".join(lines) + "\n"


def outputs(root):
    prices, built = build_all(root)
    return {
        GAME_DATA: game_data_text(built),
        UNLOCKS_HEADER: unlocks_header_text(built),
        CURVE_REPORT: curve_report_text(prices, built),
    }


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true", help="write nothing; exit 1 when an output is stale")
    parser.add_argument("--root", default=ROOT, help="repository root (default: this script's repository)")
    args = parser.parse_args(argv)
    try:
        files = outputs(args.root)
    except DesignError as e:
        print(f"levelgen: {e}", file=sys.stderr)
        return 2
    stale = []
    for rel, text in files.items():
        path = os.path.join(args.root, rel)
        try:
            with open(path, encoding="utf-8") as f:
                current = f.read()
        except FileNotFoundError:
            current = None
        if current == text:
            continue
        stale.append(rel)
        if not args.check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    if args.check:
        for rel in stale:
            print(f"levelgen: {rel} is out of date; run python3 tools/levelgen/generate.py", file=sys.stderr)
        return 1 if stale else 0
    for rel in stale:
        print(f"wrote {rel}")
    if not stale:
        print("levelgen: everything up to date")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
