#!/usr/bin/env python3
"""Checks of the level generator: the committed outputs match the table, and unfair rows are refused.

    python3 tools/levelgen/test_generate.py
"""

import io
import json
import os
import sys
import tempfile
import types
import unittest
from contextlib import redirect_stderr

sys.dont_write_bytecode = True  # keep the tools folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import generate  # noqa: E402
import schedule_from_campaign  # noqa: E402
import levelmap  # noqa: E402
import table1  # noqa: E402
import table3  # noqa: E402


def replace_row(level, sub, table=None, **columns):
    """The design table (the first kitchen's unless given) with one row's columns replaced."""
    out = []
    for line in (table if table is not None else table1.TABLE).splitlines():
        fields = line.split()
        if fields and not line.lstrip().startswith("#") and fields[:2] == [str(level), str(sub)]:
            row = dict(zip(generate.COLUMNS, fields))
            row.update(columns)
            line = "  " + "  ".join(row[c] for c in generate.COLUMNS)
        out.append(line)
    return "\n".join(out)


class CommittedOutputs(unittest.TestCase):
    def test_the_committed_files_are_what_the_table_makes(self):
        stderr = io.StringIO()
        with redirect_stderr(stderr):
            code = generate.main(["--check"])
        self.assertEqual(code, 0, stderr.getvalue())


class RecommendedBoosts(unittest.TestCase):
    def test_each_sub_level_recommends_what_answers_its_side_target_and_goal(self):
        g = generate
        cases = [
            # side, goal, share, clock, biggest order -> boosts
            ("-", "coins", 0.60, 90, 2, []),
            ("angry", "coins", 0.60, 0, 2, [g.NO_ANGRY]),
            ("-", "thumbs", 0.66, 0, 2, [g.NO_ANGRY]),
            ("burn", "coins", 0.60, 90, 2, [g.NO_BURN]),
            ("trash", "dishes", 0.60, 90, 2, [g.INSTANT_COOK]),
            ("-", "coins", 0.70, 140, 3, []),
            ("-", "coins", 0.76, 140, 3, [g.DOUBLE_COINS]),
            ("angry", "coins", 0.80, 0, 3, [g.NO_ANGRY, g.DOUBLE_COINS, g.AUTO_SERVE]),
            ("-", "thumbs", 0.72, 0, 2, [g.NO_ANGRY]),
        ]
        for side, goal, share, clock, biggest, boosts in cases:
            row = {"side": side, "goal": goal, "share": share, "clock": clock, "sizes": {1: 1, biggest: 1}}
            with self.subTest(row=row):
                self.assertEqual(g.recommended_boosts(row), boosts)

    def test_the_header_lists_every_recommendation_by_sub_level(self):
        built = generate.build_all(generate.ROOT)
        text = generate.recommended_boosts_text(generate.shipped(built))
        expected = sum(len(generate.recommended_boosts(b["row"])) for _, _, kitchen, _ in built for b in kitchen)
        self.assertEqual(text.count("}, //"), expected)
        self.assertIn('{"8-2", 1}, // no burning', text)  # 8-2: nothing may burn


class UnfairRowsAreRefused(unittest.TestCase):
    def setUp(self):
        self.table = table1.TABLE

    def tearDown(self):
        table1.TABLE = self.table

    def test_each_fault_names_its_sub_level(self):
        cases = [
            # an order that needs an object no level has unlocked yet
            (replace_row(2, 2, pool="A1:1,A2:1"), "sub-level 2-2: T1_A2 needs roti"),
            # an unlock outside sub-level 1
            (replace_row(3, 2, new="roti"), "sub-level 3-2: only sub-level 1"),
            # the lone first customer of an unlock level must show the new item
            (replace_row(3, 1, first="A1"), "sub-level 3-1: the first order T1_A1 does not use roti"),
            # one-dish customers with too little patience for a full plate
            (replace_row(20, 1, T="30"), "sub-level 20-1: patience T=30"),
            # a no-angry-customer level with more than its customers need, but not twice that
            (replace_row(20, 3, T="90"), "sub-level 20-3: patience T=90 is below 2.0 x the 61"),
            # a thumbs-up level short of 1.6 times
            (replace_row(15, 2, T="100"), "sub-level 15-2: patience T=100 is below 1.6 x the 71"),
            # a clock level whose customers run out long before the clock
            (replace_row(17, 1, cust="5"), "sub-level 17-1: 8 dishes run out before the clock"),
            # the first-level tutorial never starts its clock
            (replace_row(1, 1, limit="60", cust="auto"), "sub-level 1-1: the first-level tutorial"),
        ]
        for text, fault in cases:
            with self.subTest(fault=fault):
                table1.TABLE = text
                with self.assertRaises(generate.DesignError) as caught:
                    generate.outputs(generate.ROOT)
                self.assertIn(fault, str(caught.exception))


class PurchaseModel(unittest.TestCase):
    def test_a_step_is_expected_from_the_latest_campaign_that_bought_it_and_only_if_all_did(self):
        logs = {
            "fast.txt": ["bought STOVE step 1 before 3-1 for 900 coins", "bought PLATES step 1 before 4-2 for 800 coins",
                         "bought NoAngryCustomerBoost step 1 before 5-1 for 35 gems", "bought CAKE step 1 before 9-3 for 1200 coins"],
            "slow.txt": ["level 3-1: complete", "bought STOVE step 1 before 3-2 for 900 coins",
                         "bought PLATES step 1 before 4-1 for 800 coins"],
        }
        with tempfile.TemporaryDirectory() as d:
            paths = []
            for name, lines in logs.items():
                paths.append(os.path.join(d, name))
                with open(paths[-1], "w", encoding="utf-8") as f:
                    f.write("\n".join(lines) + "\n")
            self.assertEqual(schedule_from_campaign.schedule(paths), [(3, 2, "STOVE", 1), (4, 2, "PLATES", 1)])


def second_kitchen(**changes):
    """A copy of the first kitchen's design as a later kitchen, with some members replaced."""
    members = {name: getattr(table1, name) for name in dir(table1) if name.isupper()}
    members.update(NAME="Test kitchen", GP_NUMBER=1, HEADER_PREFIX="kTest", GATE=5,
                   UNLOCKS_HEADER="test/TestUnlocks.h", CURVE_REPORT="test/test_curve.md")
    members["UNLOCKS"] = [(key, "Test " + name, what) for key, name, what in table1.UNLOCKS]
    members.update(changes)
    module = types.SimpleNamespace(**members)
    module.__name__ = "test_kitchen"
    # Its levels follow the first kitchen's.
    last = max(int(line.split()[0]) for line in table1.TABLE.splitlines() if line.split() and line.split()[0].isdigit())
    rows = []
    for line in members["TABLE"].splitlines():
        fields = line.split()
        if fields and fields[0].isdigit():
            fields[0] = str(int(fields[0]) + last)
            line = "  " + "  ".join(fields)
        rows.append(line)
    module.TABLE = "\n".join(rows)
    module.TUTORIAL_LEVEL = table1.TUTORIAL_LEVEL + last
    module.LEVEL_TUNING = {level + last: f for level, f in table1.LEVEL_TUNING.items()}
    return module


class SeveralKitchens(unittest.TestCase):
    def test_a_later_kitchen_follows_on_with_its_own_header_and_gate(self):
        files = generate.outputs(generate.ROOT, [table1, second_kitchen()])
        levels = json.loads(files[generate.GAME_DATA])[0]
        self.assertEqual(len(levels), 41)
        self.assertEqual(levels[20][0][0]["GP_NO"], 0)
        self.assertEqual(levels[21][0][0]["GP_NO"], 1)
        header = files["test/TestUnlocks.h"]
        self.assertIn('"Test Juice Station",', header)
        self.assertIn("kTestFirstLevel = 21;", header)
        self.assertIn("kTestGateKeys = 5;", header)

    def test_an_unlock_of_several_objects_lists_each_of_their_numbers(self):
        unlocks = [("juice", ["Test Jug", "Test Glasses"], "")] + [
            (key, "Test " + name, what) for key, name, what in table1.UNLOCKS[1:]
        ]
        files = generate.outputs(generate.ROOT, [table1, second_kitchen(UNLOCKS=unlocks)])
        levels = json.loads(files[generate.GAME_DATA])[0]
        self.assertEqual(levels[22][0][0]["Unlock Items"], [0, 1])  # the juice level
        self.assertEqual(levels[23][0][0]["Unlock Items"], [2])  # the next unlock counts on
        self.assertRegex(files["test/TestUnlocks.h"], r'"Test Glasses", +// 1\n')

    def test_object_names_are_unique_across_kitchens(self):
        with self.assertRaises(generate.DesignError) as caught:
            generate.outputs(generate.ROOT, [table1, second_kitchen(UNLOCKS=table1.UNLOCKS)])
        self.assertIn("'Juice Station' is already an object of Table 1", str(caught.exception))


class ThirdKitchen(unittest.TestCase):
    def setUp(self):
        self.table = table3.TABLE

    def tearDown(self):
        table3.TABLE = self.table

    def test_a_kitchen_whose_first_level_is_not_reached_waits_and_the_trial_file_fills_the_gap(self):
        files = generate.outputs(generate.ROOT, [table1, table3])
        self.assertEqual(len(json.loads(files[generate.GAME_DATA])[0]), 21)  # levels 1-20 only
        self.assertIn("kTable3FirstLevel = 41;", files[table3.UNLOCKS_HEADER])
        levels = json.loads(generate.trial_level_file(generate.ROOT, [table1, table3]))[0]
        self.assertEqual(len(levels), 81)
        self.assertEqual([levels[n][0][0]["GP_NO"] for n in (20, 21, 40, 41, 80)], [0, 0, 0, 2, 2])
        self.assertEqual(levels[21], levels[20])  # a stand-in is a copy of the last level before it

    def test_an_order_before_its_stations_show_is_refused(self):
        cases = [
            # soup stoves and bowls show once "LevelNumber" passes 41: not on the first sub-level of 42
            (replace_row(42, 1, table3.TABLE, new="soup", first="B1", pool="A1:1,B1:1"),
             "sub-level 42-1: T3_B1 needs soup, whose stations show once \"LevelNumber\" reaches 42 (it is 41"),
            # pie holders show once "LevelNumber" passes 43: a pie level at 44 comes too early
            (replace_row(44, 1, table3.TABLE, new="pie", first="D1", pool="A1:1,D1:1"),
             "sub-level 44-1: T3_D1 needs pie|cupcake, whose stations show once \"LevelNumber\" reaches 44 (it is 43"),
        ]
        for text, fault in cases:
            with self.subTest(fault=fault):
                table3.TABLE = text
                with self.assertRaises(generate.DesignError) as caught:
                    generate.outputs(generate.ROOT, [table1, table3])
                self.assertIn(fault, str(caught.exception))


class LevelMap(unittest.TestCase):
    def test_gates_stones_and_scroll_follow_the_levels(self):
        # (kitchen of each level, gate levels expected)
        cases = [
            ([0] * 20, [6, 11, 16]),
            ([0] * 20 + [1] * 20 + [2] * 40, [6, 11, 16, 21, 26, 31, 36, 41, 46, 51, 56, 61, 66, 71, 76]),
            ([0] * 3 + [1] * 4, [4, 6]),  # a new kitchen is a gate of its own
        ]
        for worlds, gates in cases:
            with self.subTest(levels=len(worlds)):
                stones = levelmap.build_map(worlds)["Levels"]
                self.assertEqual(len(stones), len(worlds))
                self.assertEqual([s["Level"] for s in stones if s["Slot Keys"] > 0], gates)
                for before, after in zip(stones, stones[1:]):
                    self.assertGreater(after["X"], before["X"])
                    self.assertGreaterEqual(after["Scroll"], before["Scroll"])
                    self.assertGreaterEqual(after["Required Keys"], before["Required Keys"])
                    # keys held after playing every sub-level of the earlier levels
                    self.assertLessEqual(after["Required Keys"], after["Level"] - 1)
                self.assertEqual((stones[0]["Scroll"], stones[-1]["Scroll"]), (0.0, 1.0))
                self.assertEqual(stones[0]["Required Keys"], 0)

    def test_a_kitchens_own_gate_takes_the_place_of_the_share(self):
        stones = levelmap.build_map([0] * 20 + [1] * 5, {21: 12})["Levels"]
        self.assertEqual([s["Required Keys"] for s in stones[20:]], [12] * 5)
        self.assertEqual(stones[20]["Slot Keys"], 12)
        with self.assertRaises(levelmap.MapError):
            levelmap.build_map([0] * 20 + [1] * 5, {21: 21})

    def test_a_gate_no_player_can_open_is_refused(self):
        stones = levelmap.build_map([0] * 8)["Levels"]
        stones[6]["Required Keys"] = 7
        with self.assertRaises(levelmap.MapError) as caught:
            levelmap.check_gates(stones)
        self.assertIn("level 7: needs 7 keys", str(caught.exception))


if __name__ == "__main__":
    unittest.main()
