"""Design table of the second kitchen (Table 2, "GP_NO" 1): levels 21 to 40, three sub-levels each.

Edit this file, then run `python3 tools/levelgen/generate.py` (see README.md). The generator checks
every row, works out the targets from the estimate below and writes assets/GameData.json,
src/stations/table2/Table2Unlocks.h and the readable result, tools/levelgen/table2_curve.md.
"""

NAME = "Table 2"
GP_NUMBER = 1
PREFIX = "T2_"  # of the kitchen's order ids; the table below leaves it out
UNLOCKS_HEADER = "src/stations/table2/Table2Unlocks.h"
HEADER_PREFIX = "kTable2"
CURVE_REPORT = "tools/levelgen/table2_curve.md"
# The second restaurant opens to a player who kept most of the first one's 20 keys: 14 of them, so one
# who skipped a few key sub-levels still gets in, and one who only ever played sub-level 1 goes back.
GATE = 14

# ---------------------------------------------------------------------------------------------------
# Unlockable kitchen objects, in "Unlock Items" order (see table1.py: names are stored keys, never
# changed; new ones at the end). The octopus, lobster and mince are in the kitchen from the start: the
# first dish of level 21 needs mince, and that level shows no unlock prompt.
UNLOCKS = [
    ("juice", "Juice Bar", "jug and coconut-juice glasses: T2_D1"),
    ("cucumber", ["Cucumber Board", "Cucumber Tray"], "cucumber cut on its board, pieces on the tray: T2_A2"),
    ("sauce", "White Sauce Bowl", "white sauce on the lobster plate: T2_B2"),
    ("onion", "Onion Bowl", "onion salad on the octopus plate: T2_A3"),
    ("cups", "Veggie Cup Maker", "vegetable cup maker and cup holders: T2_C1"),
    ("pasta", "Pasta Basket", "pasta cooked on the corn stoves, under the lobster: T2_B3"),
]

# The first level of the kitchen: every customer walks through the first-dish prompts; nothing burns.
TUTORIAL_LEVEL = 21

# ---------------------------------------------------------------------------------------------------
# Dishes: order id -> (products on it, unlock keys it needs).
DISHES = {
    "T2_A1": (["OCTOPUS", "MINCE"], []),
    "T2_A2": (["OCTOPUS", "MINCE", "CUCUMBER"], ["cucumber"]),
    "T2_A3": (["OCTOPUS", "MINCE", "CUCUMBER", "ONION"], ["cucumber", "onion"]),
    "T2_B1": (["LOBSTER"], []),
    "T2_B2": (["LOBSTER", "SAUCE"], ["sauce"]),
    "T2_B3": (["LOBSTER", "SAUCE", "PASTA"], ["sauce", "pasta"]),
    "T2_C1": (["CUP"], ["cups"]),
    "T2_D1": (["JUICE"], ["juice"]),
}

PRICE_CONSTANTS = {
    "OCTOPUS": "priceOfTable2Octopus",
    "LOBSTER": "priceOfTable2Lobster",
    "MINCE": "priceOfTable2_Mince",
    "CUCUMBER": "priceOfTable2SaladCucumber",
    "ONION": "priceOfTable2SaladOnion",
    "SAUCE": "priceOfTable2SauceWhite",
    "PASTA": "priceOfTable2Pasta",
    "JUICE": "priceOfTable2Juice",
    "CUP": "priceOfTable2_VegiCup",
}

# ---------------------------------------------------------------------------------------------------
# The estimate of what a good player earns, without boosts or upgrades. A plated dish here is slower
# than in the first kitchen: the octopus is rolled out for a second before it cooks, the cucumber is
# cut (three pieces in 4.5 s) and the pasta cooks on its own stove.
ASSUMPTIONS = {
    "plate_seconds": 5.5,
    "addon_seconds": 1.0,
    "drink_seconds": {"T2_C1": 4.5, "T2_D1": 4.0},
    "warmup_seconds": 11.0,
    "served_share": 0.92,
    "calm_share": 0.75,
    "supply_margin": 1.3,
    "queue_dishes": 1.5,
    "queue_dishes_no_angry": 2.0,
    "queue_dishes_thumbs": 0.5,
}

TUNING = 1.0
# Set from `spice-street --validate-levels`: the bot beat these levels by more than +95%, mostly the
# introductions, where the new dish comes alone and the kitchen's two plates work side by side.
LEVEL_TUNING = {21: 1.28, 22: 1.18, 24: 1.05, 26: 1.1, 27: 1.19, 28: 1.06, 29: 1.07, 30: 1.12, 33: 1.03, 36: 1.11}

SEED_SALT = "spice-street-t2"

# ---------------------------------------------------------------------------------------------------
# One row per sub-level; the columns are those of table1.py.
#
# The curve: the kitchen opens with its two plain dishes (21, the tutorial), then brings one thing per
# level from 22 to 27 in the order the tutorial prompts teach them: juice (22, an easy one), cucumber
# (23), white sauce (24), onion (25, the full octopus plate), vegetable cups (26, easy again) and pasta
# (27, the full lobster plate). 28 is a breather with everything in the kitchen; three-dish customers
# come from 29 on, side targets from 24 (trash), 26 (burn) and 29 (angry); the last levels ask for the
# full plates in a rising share.
# How the targets rise and breathe over the kitchen (copied into the curve report).
CURVE = """
## The curve

As in the first kitchen, the design margin is the margin of a good player with the expected upgrades.
Level 21 is the kitchen's tutorial (+100 %); 22 to 25 introduce the juice bar, cucumber, white sauce and
onion at +75 to +95 %. The rise runs from share 0.62 at 26 to 0.76 at 39 (+60 % to +32 %), with breathers
at 26, 31 and 36 after the peaks at 25, 30 (pasta) and 35. No-angry levels (29-2, 32-2, 34-3, 38-3, 40-3)
give twice the patience their customers need and thumbs-up levels 1.6 times, so the walls are the
player's own. The finale is levels 39 and 40, with about a third more customers and longer clocks than
the levels before them (0.72 to 0.80, +39 % to +25 %), so the kitchen's upgrade list (44k) is bought
over its last four levels.
"""

TABLE = """
# lvl sub new      first limit cust  sizes        pool                                  goal   share  T   side
  21  1   -        A1    cust  4     1:1          A1:1,B1:1                             coins  0.50   75  -
  21  2   -        -     cust  6     1:2,2:1      A1:1,B1:1                             coins  0.50   75  -
  21  3   -        -     80    auto  1:2,2:1      A1:1,B1:1                             dishes 0.50   75  -
  22  1   juice    D1    cust  6     1:4,2:1      A1:2,B1:2,D1:2                        coins  0.49   75  -
  22  2   -        -     cust  7     1:2,2:1      A1:2,B1:2,D1:1                        coins  0.52   72  -
  22  3   -        -     95    auto  1:1,2:1      A1:2,B1:2,D1:1                        coins  0.55   72  -
  23  1   cucumber A2    cust  6     1:3,2:1      A1:1,A2:3,B1:2,D1:1                   coins  0.50   75  -
  23  2   -        -     cust  8     1:1,2:1      A1:1,A2:2,B1:2,D1:1                   coins  0.53   72  -
  23  3   -        -     100   auto  1:1,2:1      A1:1,A2:2,B1:2,D1:1                   dishes 0.56   72  -
  24  1   sauce    B2    cust  7     1:3,2:1      A1:1,A2:2,B1:1,B2:3,D1:1              coins  0.51   72  -
  24  2   -        -     cust  8     1:1,2:2      A1:1,A2:2,B1:1,B2:2,D1:1              thumbs 0.47   116 -
  24  3   -        -     105   auto  1:1,2:1      A1:1,A2:2,B1:1,B2:2,D1:1              coins  0.57   72  trash
  25  1   onion    A3    cust  7     1:3,2:1      A2:1,A3:3,B1:1,B2:2,D1:1              coins  0.55   72  -
  25  2   -        -     110   auto  1:1,2:1      A1:1,A2:1,A3:2,B2:2,D1:1              dishes 0.58   69  -
  25  3   -        -     cust  9     1:1,2:2      A2:1,A3:2,B1:1,B2:2,D1:1              coins  0.55   69  trash
  26  1   cups     C1    cust  7     1:3,2:1      A2:1,A3:2,B2:2,C1:3,D1:1              coins  0.51   72  -
  26  2   -        -     cust  8     1:1,2:2      A2:1,A3:2,B1:1,B2:2,C1:2,D1:1         coins  0.54   69  burn
  26  3   -        -     110   auto  1:1,2:1      A2:1,A3:2,B2:2,C1:2,D1:1              coins  0.57   69  -
  27  1   pasta    B3    cust  7     1:3,2:1      A2:1,A3:2,B2:1,B3:3,C1:1,D1:1         coins  0.59   72  -
  27  2   -        -     115   auto  1:1,2:1      A2:1,A3:2,B2:1,B3:2,C1:1,D1:1         dishes 0.62   69  trash
  27  3   -        -     cust  9     1:1,2:2      A2:1,A3:2,B2:1,B3:2,C1:1,D1:1         thumbs 0.53   132 -
  28  1   -        -     cust  8     1:2,2:1      A1:1,A2:1,B1:1,B2:1,C1:1,D1:1         coins  0.60   72  -
  28  2   -        -     cust  9     1:1,2:2      A2:1,A3:2,B2:1,B3:2,C1:2,D1:1         coins  0.63   69  burn
  28  3   -        -     120   auto  1:1,2:1      A2:1,A3:2,B2:1,B3:2,C1:2,D1:1         coins  0.66   66  -
  29  1   -        -     cust  8     1:2,2:1      A2:1,A3:2,B2:1,B3:2,C1:1,D1:1         coins  0.61   69  -
  29  2   -        -     cust  9     1:1,2:2      A2:1,A3:2,B2:1,B3:2,C1:1,D1:1         coins  0.64   141 angry
  29  3   -        -     125   auto  1:1,2:1,3:1  A2:1,A3:2,B2:1,B3:2,C1:2,D1:1         coins  0.67   66  -
  30  1   -        -     cust  9     1:1,2:1      A1:1,A2:1,A3:2,B2:1,B3:2,C1:2,D1:1    coins  0.65   69  -
  30  2   -        -     125   auto  1:1,2:1      A2:1,A3:2,B2:1,B3:2,C1:1,D1:1         dishes 0.68   66  trash
  30  3   -        -     cust  10    1:1,2:2,3:1  A2:1,A3:2,B2:1,B3:2,C1:1,D1:1         thumbs 0.59   132 -
  31  1   -        -     cust  9     1:2,2:1      A2:1,A3:2,B2:1,B3:2,C1:1,D1:1         coins  0.57   69  -
  31  2   -        -     135   auto  1:1,2:1,3:1  A2:1,A3:2,B2:1,B3:2,C1:1,D1:1         coins  0.60   66  burn
  31  3   -        -     cust  11    1:1,2:2,3:1  A2:1,A3:2,B2:1,B3:2,C1:1,D1:1         coins  0.63   66  trash
  32  1   -        -     cust  9     1:1,2:1      A1:1,A2:1,A3:1,B1:1,B2:1,B3:1,C1:1,D1:1  coins  0.65   69  -
  32  2   -        -     cust  10    1:1,2:2,3:1  A2:1,A3:2,B2:1,B3:2,C1:1,D1:1         dishes 0.68   126 angry
  32  3   -        -     135   auto  1:1,2:1,3:1  A3:2,B3:2,C1:1,D1:1                   coins  0.71   63  -
  33  1   -        -     130   auto  1:1,2:2      A2:1,A3:2,B2:1,B3:2,C1:1,D1:1         coins  0.66   66  -
  33  2   -        -     cust  11    1:1,2:2,3:1  A2:1,A3:2,B2:1,B3:2,C1:1,D1:1         thumbs 0.57   132 -
  33  3   -        -     145   auto  1:1,2:2,3:1  A3:2,B3:2,C1:1,D1:1                   dishes 0.72   63  burn
  34  1   -        -     cust  10    1:1,2:2      A2:1,A3:2,B2:1,B3:2,C1:1,D1:1         coins  0.67   66  -
  34  2   -        -     145   auto  1:1,2:2,3:1  A3:2,B3:2,C1:2,D1:1                   coins  0.70   63  trash
  34  3   -        -     cust  12    1:1,2:2,3:1  A2:1,A3:2,B2:1,B3:2,C1:1,D1:1         coins  0.73   135 angry
  35  1   -        -     140   auto  1:1,2:2      A2:1,A3:2,B2:1,B3:2,C1:1,D1:1         dishes 0.71   63  -
  35  2   -        -     cust  12    1:1,2:2,3:1  A3:2,B3:2,C1:1,D1:1                   coins  0.74   63  burn
  35  3   -        -     155   auto  1:1,2:2,3:1  A3:3,B3:3,C1:2,D1:1                   coins  0.77   63  -
  36  1   -        -     cust  11    1:1,2:2,3:1  A2:1,A3:2,B2:1,B3:2,C1:1,D1:1         coins  0.62   63  -
  36  2   -        -     150   auto  1:1,2:2,3:1  A3:2,B3:2,C1:1,D1:1                   thumbs 0.53   132 -
  36  3   -        -     cust  13    1:1,2:2,3:2  A3:3,B3:3,C1:1,D1:1                   coins  0.68   63  trash
  37  1   -        -     150   auto  1:1,2:2,3:1  A2:1,A3:2,B2:1,B3:2,C1:1,D1:1         coins  0.70   63  -
  37  2   -        -     cust  13    1:1,2:2,3:2  A3:3,B3:3,C1:1,D1:1                   dishes 0.73   63  burn
  37  3   -        -     165   auto  1:1,2:2,3:1  A3:3,B3:3,C1:2,D1:1                   coins  0.76   63  trash
  38  1   -        -     cust  12    1:1,2:2,3:1  A2:1,A3:2,B2:1,B3:2,C1:1,D1:1         coins  0.71   63  -
  38  2   -        -     160   auto  1:1,2:2,3:2  A3:3,B3:3,C1:2,D1:1                   coins  0.74   63  burn
  38  3   -        -     cust  14    1:1,2:2,3:2  A3:3,B3:3,C1:1,D1:1                   coins  0.77   143 angry
  39  1   -        -     190   auto  1:1,2:2,3:1  A2:1,A3:2,B2:1,B3:2,C1:1,D1:1         coins  0.72   63  -
  39  2   -        -     cust  18    1:1,2:2,3:2  A3:3,B3:3,C1:1,D1:1                   dishes 0.75   63  burn
  39  3   -        -     200   auto  1:1,2:2,3:2  A3:3,B3:3,C1:2,D1:1                   coins  0.78   63  trash
  40  1   -        -     cust  17    1:1,2:2,3:1  A2:1,A3:2,B2:1,B3:2,C1:1,D1:1         coins  0.76   63  -
  40  2   -        -     205   auto  1:1,2:2,3:2  A3:3,B3:3,C1:2,D1:1                   coins  0.78   63  burn
  40  3   -        -     cust  19    1:1,2:2,3:2  A3:3,B3:3,C1:1,D1:1                   coins  0.80   143 angry
"""
