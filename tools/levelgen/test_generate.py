#!/usr/bin/env python3
"""Checks of the level generator: the committed outputs match the table, and unfair rows are refused.

    python3 tools/levelgen/test_generate.py
"""

import io
import os
import sys
import unittest
from contextlib import redirect_stderr

sys.dont_write_bytecode = True  # keep the tools folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import generate  # noqa: E402
import table1  # noqa: E402


def replace_row(level, sub, **columns):
    """The design table with one row's columns replaced."""
    out = []
    for line in table1.TABLE.splitlines():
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


if __name__ == "__main__":
    unittest.main()
