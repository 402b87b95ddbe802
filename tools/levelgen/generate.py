#!/usr/bin/env python3
"""Builds the levels of every kitchen from its design module (table1.py, ...; see KITCHENS).

    python3 tools/levelgen/generate.py           write the outputs
    python3 tools/levelgen/generate.py --check   write nothing; exit 1 when an output is out of date

Outputs (paths relative to the repository root):
    assets/GameData.json                  the level file the game ships, every kitchen's levels in order
    assets/LevelMap.json                  the level map: stone places, scroll values, key gates
    per kitchen, named by its module:
    src/stations/tableN/TableNUnlocks.h   the unlock object names the kitchen scene builds
    tools/levelgen/tableN_curve.md        every sub-level's numbers: estimate, target, patience check

A design module gives: NAME, PREFIX (of its order ids), GP_NUMBER, UNLOCKS_HEADER, HEADER_PREFIX,
CURVE_REPORT, TUTORIAL_LEVEL, UNLOCKS, DISHES, PRICE_CONSTANTS, ASSUMPTIONS, TUNING, LEVEL_TUNING,
SEED_SALT, TABLE, and GATE (None, or the keys its first level needs: the world gate).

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

import levelmap  # noqa: E402
import table1  # noqa: E402  (the design modules sit beside this script)
import table2  # noqa: E402
import calibration  # noqa: E402  (what the bot reaches with the expected upgrades)
import table3  # noqa: E402
import upgrade_schedule  # noqa: E402

# The kitchens in level order; each one's levels follow the previous one's.
KITCHENS = [table1, table2, table3]

GAME_DATA = "assets/GameData.json"
LEVEL_MAP = "assets/LevelMap.json"
ECONOMY_HEADER = "src/state/GameEconomy.h"
SIDE_TARGETS = {"-": 0, "angry": 1, "burn": 2, "trash": 3}

RECOMMENDED_BOOSTS = "src/boosts/RecommendedBoosts.h"
EXPECTED_UPGRADES = "src/app/ExpectedUpgrades.h"
# Power-up numbers of the boosts, as the game counts them.
NO_ANGRY, NO_BURN, INSTANT_COOK, DOUBLE_COINS, AUTO_SERVE = range(5)
BOOST_NAMES = ["no angry customer", "no burning", "instant cooking", "double coins", "auto serve"]
# A target at this share of what the fast bot reaches with the expected upgrades or more is a tight one
# (a design margin of +32 % or less): the last levels of a restaurant.
TIGHT_SHARE = 0.76
GOALS = ("coins", "dishes", "thumbs")
MAX_ORDERS_PER_CUSTOMER = 3  # the order bubble has three slots
# A level that forbids an angry customer gives its customers at least twice the patience they need, and
# a thumbs-up level 1.6 times: a wall of the player's own making, never one of the dice.
PATIENCE_FACTOR_NO_ANGRY = 2.0
PATIENCE_FACTOR_THUMBS = 1.6
# No target lies further below what the fast bot reaches with the expected upgrades than this.
MAX_MARGIN = 1.2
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


def read_prices(root, k):
    path = os.path.join(root, ECONOMY_HEADER)
    with open(path, encoding="utf-8") as f:
        text = f.read()
    prices = {}
    for product, constant in k.PRICE_CONSTANTS.items():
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


def parse_table(kitchen):
    text = kitchen.TABLE
    unlock_keys = [u[0] for u in kitchen.UNLOCKS]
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
        row["first"] = None if r["first"] == "-" else kitchen.PREFIX + r["first"]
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
        row["pool"] = {kitchen.PREFIX + d: w for d, w in pool.items()}
        for dish in list(row["pool"]) + ([row["first"]] if row["first"] else []):
            if dish not in kitchen.DISHES:
                raise DesignError(f"{place}: {dish} is not a {kitchen.NAME} dish")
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


def dish_seconds(k, dish):
    a = k.ASSUMPTIONS
    products, _ = k.DISHES[dish]
    if dish in a["drink_seconds"]:
        return a["drink_seconds"][dish]
    if dish in a.get("dish_seconds", {}):
        return a["dish_seconds"][dish]
    return a["plate_seconds"] + a["addon_seconds"] * (len(products) - 1)


def dish_price(k, dish, prices):
    products, _ = k.DISHES[dish]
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


def estimate(k, row, customers, prices):
    """What a good player achieves: (dishes, coins, thumbs up), and the dishes a clock allows."""
    a = k.ASSUMPTIONS
    dishes = [d for c in customers for d in c]
    total_dishes = len(dishes)
    mean_seconds = sum(dish_seconds(k, d) for d in dishes) / total_dishes
    mean_price = sum(dish_price(k, d, prices) for d in dishes) / total_dishes
    if row["clock"]:
        by_clock = (row["clock"] - a["warmup_seconds"]) / mean_seconds
        served = min(by_clock, total_dishes * a["served_share"])
        customers_served = min(served / (total_dishes / len(customers)), len(customers))
        return served, served * mean_price, customers_served * a["calm_share"], by_clock
    served = total_dishes * a["served_share"]
    coins = sum(dish_price(k, d, prices) for d in dishes) * a["served_share"]
    return served, coins, len(customers) * a["calm_share"], None


def minimum_patience(k, row, customers):
    """The smallest "Customer Time" at which every customer can be served in time by a good player."""
    a = k.ASSUMPTIONS
    dishes = [d for c in customers for d in c]
    mean_seconds = sum(dish_seconds(k, d) for d in dishes) / len(dishes)
    queue = a["queue_dishes_no_angry"] if row["side"] == "angry" else a["queue_dishes"]
    need = 0
    for c in customers:
        own = sum(dish_seconds(k, d) for d in c)
        need = max(need, (own + queue * mean_seconds) * patience_divisor(len(c)))
        if row["goal"] == "thumbs":
            calm = own + a["queue_dishes_thumbs"] * mean_seconds
            need = max(need, 2 * calm * patience_divisor(len(c)))
    return math.ceil(need)


def patience_factor(row):
    """How many times the patience its customers need a sub-level must give, and why."""
    if row["side"] == "angry":
        return PATIENCE_FACTOR_NO_ANGRY, "a level with no angry customer allowed gets"
    if row["goal"] == "thumbs":
        return PATIENCE_FACTOR_THUMBS, "a thumbs-up level gets"
    return 1.0, "its customers get"


def build_sub_level(k, row, prices, tuning, measured=None):
    """One sub-level; `measured` is what the fast bot reached there with the expected upgrades, and when
    given the target is the share of it instead of the share of the model's estimate."""
    a = k.ASSUMPTIONS
    dice = Dice(f"{k.SEED_SALT}/{row['level']}-{row['sub']}")
    count = row["customers"]
    if count is None:
        # Smallest list that outlasts the clock for a good player.
        count = len(row["pool"]) + (1 if row["first"] else 0)
        while True:
            trial = deal_customers(row, count, Dice(f"{k.SEED_SALT}/{row['level']}-{row['sub']}"))
            _, _, _, by_clock = estimate(k, row, trial, prices)
            if sum(len(c) for c in trial) >= a["supply_margin"] * by_clock:
                break
            count += 1
    customers = deal_customers(row, count, dice)
    dishes, coins, thumbs, by_clock = estimate(k, row, customers, prices)
    if row["clock"] and sum(len(c) for c in customers) < a["supply_margin"] * by_clock:
        raise DesignError(
            f"{row['place']}: {sum(len(c) for c in customers)} dishes run out before the clock "
            f"(a good player serves {by_clock:.1f}); use more customers or 'auto'"
        )
    factor = row["share"] * tuning
    goal_estimate = {"coins": coins, "dishes": dishes, "thumbs": thumbs}[row["goal"]]
    base = measured if measured is not None else goal_estimate
    # Small counts round far: a measured target never leaves the fast bot more than MAX_MARGIN above it.
    least = math.ceil(base / (1 + MAX_MARGIN)) if measured is not None else 1
    if row["goal"] == "coins":
        half = max(1, round(base * factor / 2), math.ceil(least / 2))
        target = 2 * half
    else:
        half = None
        target = max(1, round(base * factor), least)
    return {
        "row": row,
        "customers": customers,
        "estimate": goal_estimate,
        "measured": measured,
        "target": target,
        "coins_member": half,
        "min_T": minimum_patience(k, row, customers),
        "dishes": sum(len(c) for c in customers),
    }


def recommended_boosts(row):
    """The boosts the target screen marks for a sub-level: the one that answers its side target, the one
    that carries its goal, and on tight targets the ones that add coins or serve the queue."""
    boosts = []
    if row["side"] == "angry" or row["goal"] == "thumbs":
        boosts.append(NO_ANGRY)  # calm customers: nobody runs out of patience, every one can thumb up
    if row["side"] == "burn":
        boosts.append(NO_BURN)
    if row["goal"] == "dishes":
        boosts.append(INSTANT_COOK)
    if row["goal"] == "coins" and row["share"] >= TIGHT_SHARE:
        boosts.append(DOUBLE_COINS)
    if not row["clock"] and row["share"] >= TIGHT_SHARE and max(row["sizes"]) >= 3:
        boosts.append(AUTO_SERVE)  # a long queue of big orders: every finished dish goes out at once
    return boosts


# ---- the whole kitchen -------------------------------------------------------------------------


def object_names(unlock):
    """The scene objects one unlock switches on: a name, or a list of names."""
    names = unlock[1]
    return [names] if isinstance(names, str) else list(names)


def unlock_numbers(k, key):
    """The "Unlock Items" numbers of an unlock: one per object, counted over the kitchen's objects."""
    numbers, n = {}, 0
    for u in k.UNLOCKS:
        count = len(object_names(u))
        numbers[u[0]] = list(range(n, n + count))
        n += count
    return numbers[key]


def all_object_names(k):
    return [name for u in k.UNLOCKS for name in object_names(u)]


def check_unlocks_and_orders(k, rows, first_level):
    """Every unlock comes once, on sub-level 1, before any order needs it; the levels are complete."""
    keys = [u[0] for u in k.UNLOCKS]
    names = all_object_names(k)
    if len(set(keys)) != len(keys) or len(set(names)) != len(names):
        raise DesignError(f"{k.NAME} UNLOCKS: keys and names must be unique")
    if not rows:
        raise DesignError(f"{k.NAME}: the table has no rows")
    last = max(r["level"] for r in rows)
    expected = [(lvl, sub) for lvl in range(first_level, last + 1) for sub in (1, 2, 3)]
    got = [(r["level"], r["sub"]) for r in rows]
    if got != expected:
        missing = sorted(set(expected) - set(got))
        raise DesignError(
            f"{k.NAME}: the table must list levels {first_level}.. with sub-levels 1 to 3 in order "
            f"(missing {missing[:3]})"
        )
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
            if not any(r["new"] in need.split("|") for need in k.DISHES[r["first"]][1]):
                raise DesignError(f"{r['place']}: the first order {r['first']} does not use {r['new']}")
        # The stored progress ("LevelNumber", the highest level with a completed sub-level) while this
        # sub-level is played by a player who plays the levels in order.
        progress = r["level"] - 1 if r["sub"] == 1 else r["level"]
        gates = getattr(k, "PROGRESS_GATES", {})
        for dish in list(r["pool"]) + ([r["first"]] if r["first"] else []):
            for need in k.DISHES[dish][1]:
                options = need.split("|")
                if not unlocked.intersection(options):
                    raise DesignError(f"{r['place']}: {dish} needs {need}, which is not unlocked yet")
                if not any(o in unlocked and progress >= gates.get(o, 0) for o in options):
                    gate = min(gates.get(o, 0) for o in options if o in unlocked)
                    raise DesignError(
                        f"{r['place']}: {dish} needs {need}, whose stations show once \"LevelNumber\" reaches {gate} "
                        f"(it is {progress} here)"
                    )
        if r["level"] == k.TUTORIAL_LEVEL and r["sub"] == 1 and r["clock"]:
            # The clock of the first-level tutorial never starts.
            raise DesignError(f"{r['place']}: the first-level tutorial must be limited by customers")
        if r["new"] and r["level"] == k.TUTORIAL_LEVEL:
            raise DesignError(f"{r['place']}: the first-level tutorial cannot also carry an unlock prompt")
    never = [key for key in keys if key not in unlocked]
    if never:
        raise DesignError(f"{k.NAME} UNLOCKS never switched on by a level: {', '.join(never)}")


def check_kitchens(kitchens):
    """The kitchens share one store: an object name means one unlock key in every kitchen."""
    seen = {}
    for k in kitchens:
        for name in all_object_names(k):
            if name in seen:
                raise DesignError(f"{k.NAME} UNLOCKS: {name!r} is already an object of {seen[name]}")
            seen[name] = k.NAME


def build_kitchen(root, k, first_level):
    prices = read_prices(root, k)
    rows = parse_table(k)
    check_unlocks_and_orders(k, rows, first_level)
    built = []
    for r in rows:
        goal, value = calibration.MEASURED.get((r["level"], r["sub"]), (None, None))
        if goal == r["goal"]:
            # Measured with the upgrades a player owns by then: the model's per-level corrections are moot.
            b = build_sub_level(k, r, prices, k.TUNING, measured=value)
        else:
            b = build_sub_level(k, r, prices, k.TUNING * k.LEVEL_TUNING.get(r["level"], 1.0))
        patient = r["level"] == k.TUTORIAL_LEVEL  # customers of the tutorial level never run out
        if not patient and r["T"] < b["min_T"]:
            raise DesignError(f"{r['place']}: patience T={r['T']} is below the {b['min_T']} its customers need")
        factor, why = patience_factor(r)
        if not patient and r["T"] < factor * b["min_T"]:
            raise DesignError(
                f"{r['place']}: patience T={r['T']} is below {factor} x the {b['min_T']} its customers need "
                f"({math.ceil(factor * b['min_T'])}), the least {why}"
            )
        built.append(b)
    return prices, built


def build_all(root, kitchens=None):
    """[(design module, prices, built sub-levels, waiting)] in level order. A kitchen may name its own
    FIRST_LEVEL; while the kitchens before it end short of that level, it and every kitchen after it are
    built and checked but wait: their levels stay out of the level file and the map."""
    kitchens = KITCHENS if kitchens is None else kitchens
    check_kitchens(kitchens)
    out, first_level, waiting = [], 1, False
    for k in kitchens:
        start = getattr(k, "FIRST_LEVEL", first_level)
        if start < first_level:
            raise DesignError(f"{k.NAME} starts at level {start}, inside the kitchen before it")
        waiting = waiting or start > first_level
        prices, built = build_kitchen(root, k, start)
        out.append((k, prices, built, waiting))
        first_level = built[-1]["row"]["level"] + 1
    return out


def shipped(built):
    return [(k, prices, kitchen) for k, prices, kitchen, waiting in built if not waiting]


def sub_level_object(k, b):
    r = b["row"]
    return {
        "Time": r["clock"],
        "Dishes": b["target"] if r["goal"] == "dishes" else 0,
        "Thumbs Up": b["target"] if r["goal"] == "thumbs" else 0,
        "Coins": b["coins_member"] if r["goal"] == "coins" else 0,
        "Key": 1 if r["sub"] == 3 else 0,
        "Customer Time": r["T"],
        "Side Target Number": SIDE_TARGETS[r["side"]],
        "GP_NO": k.GP_NUMBER,
        "Unlock Items": unlock_numbers(k, r["new"]) if r["new"] else [],
        "Customers": [{f"Order {i + 1}": d for i, d in enumerate(c)} for c in b["customers"]],
    }


def game_data_text(kitchens):
    """The level file, one customer per line so a diff shows what moved."""
    levels = {}
    for k, _, built in kitchens:
        for b in built:
            levels.setdefault(b["row"]["level"], []).append((k, b))
    out = ["[", "  [", "    [],"]
    level_numbers = sorted(levels)
    for li, n in enumerate(level_numbers):
        out.append("    [")
        subs = levels[n]
        for si, (k, b) in enumerate(subs):
            obj = sub_level_object(k, b)
            head = {key: v for key, v in obj.items() if key not in ("Unlock Items", "Customers")}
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


def unlocks_header_text(k, built):
    module = k.__name__
    p = k.HEADER_PREFIX  # "kTable1"
    tutorial_levels = ", ".join(str(b["row"]["level"]) for b in built if b["row"]["new"])
    quoted = [cpp_string(name) + "," for name in all_object_names(k)]
    width = max(len(q) for q in quoted)
    names = [f"    {q.ljust(width)} // {i}" for i, q in enumerate(quoted)]
    lines = [
        "#pragma once",
        f"// Written by tools/levelgen/generate.py from tools/levelgen/{module}.py; edit the table, not this file.",
        "",
        f"// The {k.NAME} objects that levels unlock, by their \"Unlock Items\" number; the names are stored in",
        "// the unlock keys, so they never change.",
        f"inline constexpr const char* {p}UnlockNames[] = {{",
        *names,
        "};",
        "",
        "// The level whose customers walk through the first-dish prompts one at a time.",
        f"inline constexpr int {p}TutorialLevel = {k.TUTORIAL_LEVEL};",
        "",
        "// The levels whose first sub-level unlocks an object and so opens with that object's prompt.",
        f"inline constexpr int {p}UnlockItemTutorialLevels[] = {{{tutorial_levels}}};",
    ]
    if k.GATE is not None:
        lines += [
            "",
            "// The way into this kitchen on the map: its first level opens once the player owns this many keys.",
            f"inline constexpr int {p}FirstLevel = {built[0]['row']['level']};",
            f"inline constexpr int {p}GateKeys = {k.GATE};",
        ]
    return "\n".join(lines) + "\n"


def recommended_boosts_text(kitchens):
    """One line per sub-level that recommends a boost, every kitchen in level order."""
    entries = []
    for k, _, built in kitchens:
        for b in built:
            r = b["row"]
            for boost in recommended_boosts(r):
                entries.append(f'    {{"{r["level"]}-{r["sub"]}", {boost}}}, // {BOOST_NAMES[boost]}')
    modules = ", ".join(f"tools/levelgen/{k.__name__}.py" for k, _, _ in kitchens)
    lines = [
        "#pragma once",
        f"// Written by tools/levelgen/generate.py from {modules}; edit the tables, not this file.",
        "",
        "// The boosts the target screen recommends, by sub-level (\"level-sub\", as the screen names it) and",
        "// power-up number: 0 no angry customer, 1 no burning, 2 instant cooking, 3 double coins, 4 auto serve.",
        "struct RecommendedBoost {",
        "    const char* levelText;",
        "    int powerUpNumber;",
        "};",
        "",
        "inline constexpr RecommendedBoost kRecommendedBoosts[] = {",
        *entries,
        "};",
    ]
    return "\n".join(lines) + "\n"


def expected_upgrades_text(schedule):
    """The purchase model as the validator reads it: one line per upgrade step, in the order it is owned."""
    entries = [f"    {{{level}, {sub}, {cpp_string(key)}, {step}}}," for level, sub, key, step in sorted(schedule)]
    if not entries:
        entries = ["    {0, 0, \"\", 0}, // no purchases modelled yet"]
    lines = [
        "#pragma once",
        "// Written by tools/levelgen/generate.py from tools/levelgen/upgrade_schedule.py; edit that, not this file.",
        "",
        "// The upgrade steps a player is expected to own from a sub-level on (the campaign's purchases): the",
        "// validator's `--upgrades expected` stocks the store with them before each sub-level.",
        "struct ExpectedUpgrade {",
        "    int level, subLevel;",
        "    const char* key; // the stored upgrade key",
        "    int step;",
        "};",
        "",
        "inline constexpr ExpectedUpgrade kExpectedUpgrades[] = {",
        *entries,
        "};",
    ]
    return "\n".join(lines) + "\n"


def curve_report_text(k, prices, built):
    a = k.ASSUMPTIONS
    lines = [
        f"# {k.NAME} level curve",
        "",
        f"Generated by `python3 tools/levelgen/generate.py` from `{k.__name__}.py`; do not edit.",
        "",
        "Estimate = the model of what a good player reaches without boosts or upgrades; measured = what the"
        " fast bot reached with the upgrades a player is expected to own by then (median of the calibration"
        f" seeds, calibration.py); target = measured (or, unmeasured, the estimate) x share x tuning (global"
        f" {k.TUNING}); design margin = 1 / share - 1, the fast bot's margin. Coins targets are shown doubled,"
        " as the game does.",
        "",
        *([k.CURVE.strip(), ""] if getattr(k, "CURVE", None) else []),
        "Dish prices (base, from GameEconomy.h) and seconds per dish:",
        "",
        "| dish | price | seconds |",
        "|---|---|---|",
    ]
    for dish in k.DISHES:
        lines.append(f"| {dish} | {dish_price(k, dish, prices)} | {dish_seconds(k, dish):.2f} |")
    lines += [
        "",
        f"Assumptions: warm-up {a['warmup_seconds']} s, served share {a['served_share']}, calm share "
        f"{a['calm_share']}, supply margin {a['supply_margin']}, queue {a['queue_dishes']} dishes "
        f"({a['queue_dishes_no_angry']} with no angry customer, {a['queue_dishes_thumbs']} for thumbs up).",
        "",
        "| sub-level | unlocks | limit | customers | dishes | goal | estimate | measured | share | design margin "
        "| target | side | T (needed) | mix | boosts |",
        "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|",
    ]
    labels = {u[0]: ", ".join(object_names(u)) for u in k.UNLOCKS}
    for b in built:
        r = b["row"]
        numbers = ",".join(str(n) for n in unlock_numbers(k, r["new"])) if r["new"] else ""
        unlock = f"{numbers} {labels[r['new']]}" if r["new"] else ""
        limit = f"{r['clock']} s" if r["clock"] else "customers"
        needed = "any: tutorial" if r["level"] == k.TUTORIAL_LEVEL else str(b["min_T"])
        mix = " ".join(f"{d[len(k.PREFIX):]}×{w}" for d, w in r["pool"].items())
        measured = "" if b["measured"] is None else b["measured"]
        lines.append(
            f"| {r['level']}-{r['sub']} | {unlock} | {limit} | {len(b['customers'])} | {b['dishes']} | {r['goal']} | "
            f"{b['estimate']:.1f} | {measured} | {r['share']:.2f} | +{round(100 / r['share'] - 100)}% | {b['target']} | "
            f"{r['side']} | {r['T']} ({needed}) | {mix} | "
            f"{', '.join(BOOST_NAMES[n] for n in recommended_boosts(r))} |"
        )
    return "\n".join(lines) + "\n"


def outputs(root, kitchens=None):
    built = build_all(root, kitchens)
    files = {
        GAME_DATA: game_data_text(shipped(built)),
        RECOMMENDED_BOOSTS: recommended_boosts_text(shipped(built)),
        EXPECTED_UPGRADES: expected_upgrades_text(upgrade_schedule.SCHEDULE),
    }
    for k, prices, kitchen, _ in built:
        files[k.UNLOCKS_HEADER] = unlocks_header_text(k, kitchen)
        files[k.CURVE_REPORT] = curve_report_text(k, prices, kitchen)
    worlds, gates = level_worlds(shipped(built))
    files[LEVEL_MAP] = levelmap.map_text(worlds, gates)
    return files


def trial_level_file(root, kitchens=None):
    """A level file with every kitchen's levels, waiting ones too, for trying a kitchen whose predecessor
    is not written yet; the missing levels in between are copies of the last level before them. Never
    shipped: the stand-ins are not designed levels."""
    built = build_all(root, kitchens)
    by_level = {}
    for k, _, kitchen, _ in built:
        for b in kitchen:
            by_level.setdefault(b["row"]["level"], []).append((k, b))
    filled, last = [], None
    for n in range(1, max(by_level) + 1):
        last = by_level.get(n, last)
        filled.append((n, last))
    stand_ins = []
    for n, subs in filled:
        for k, b in subs:
            copy = dict(b)
            copy["row"] = dict(b["row"], level=n)
            stand_ins.append((k, copy))
    groups = {}
    for k, b in stand_ins:
        groups.setdefault(k, []).append(b)
    return game_data_text([(k, None, bs) for k, bs in groups.items()])


def level_worlds(built):
    """The kitchen number of each level in level order, and the keys each kitchen's first level asks for."""
    worlds, gates = {}, {}
    for k, _, kitchen in built:
        for b in kitchen:
            worlds.setdefault(b["row"]["level"], k.GP_NUMBER)
        if k.GATE is not None and kitchen:
            gates[kitchen[0]["row"]["level"]] = k.GATE
    return [worlds[n] for n in sorted(worlds)], gates


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true", help="write nothing; exit 1 when an output is stale")
    parser.add_argument("--root", default=ROOT, help="repository root (default: this script's repository)")
    parser.add_argument("--trial", metavar="FILE",
                        help="also write a level file with the waiting kitchens' levels (stand-ins fill the gap)")
    args = parser.parse_args(argv)
    try:
        files = outputs(args.root)
        if args.trial:
            with open(args.trial, "w", encoding="utf-8") as f:
                f.write(trial_level_file(args.root))
    except (DesignError, levelmap.MapError) as e:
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
