"""Design table of the first kitchen (Table 1, "GP_NO" 0): levels 1 to 20, three sub-levels each.

Edit this file, then run `python3 tools/levelgen/generate.py` (see README.md). The generator checks
every row, works out the targets from the estimate below and writes assets/GameData.json,
src/stations/table1/Table1Unlocks.h and the readable result, tools/levelgen/table1_curve.md.
"""

NAME = "Table 1"
GP_NUMBER = 0
PREFIX = "T1_"  # of the kitchen's order ids; the table below leaves it out
UNLOCKS_HEADER = "src/stations/table1/Table1Unlocks.h"
HEADER_PREFIX = "kTable1"
CURVE_REPORT = "tools/levelgen/table1_curve.md"
# The first kitchen is open from the start: no world gate.
GATE = None

# ---------------------------------------------------------------------------------------------------
# Unlockable kitchen objects, in "Unlock Items" order. The kitchen scene builds objects with exactly
# these names in this order; each name is part of the stored unlock key ("Unlock_Item_Status" + name),
# so a name, once shipped, is never changed or moved. New objects go at the end. An unlock may switch on
# several objects (a list of names): each gets its own number and the level lists them all.
#   (short key used in the table below, object name or names, what it brings)
UNLOCKS = [
    ("juice", "Juice Station", "jug and juice glasses: T1_D1"),
    ("roti", "Roti Basket", "roti, 3rd add-on of the steak plate: T1_A2"),
    ("poori", "Poori Basket", "poori, 3rd add-on of the tikka plate: T1_B2"),
    ("lettuce", "Lettuce Bowl", "lettuce salad on the steak plate: T1_A3"),
    ("lassi", "Lassi Station", "lassi pot and lassi glasses: T1_C1"),
    ("tomato", "Tomato Bowl", "tomato salad on the tikka plate: T1_B3"),
    ("cake", "Cake Maker", "cake maker and cake holders, a second source of T1_C1"),
    ("brown", "Brown Sauce Bottle", "brown sauce on the steak plate: T1_A4"),
    ("red", "Red Sauce Bottle", "red sauce on the tikka plate: T1_B4"),
]

# Level whose every customer walks through the first-dish prompts (one at a time, never impatient,
# nothing burns there). The levels whose sub-level 1 unlocks an object carry the unlock-item prompt:
# the generator derives them from the table and writes both into Table1Unlocks.h.
TUTORIAL_LEVEL = 1

# ---------------------------------------------------------------------------------------------------
# Dishes: order id -> (products on it, unlock keys it needs; "|" means either will do).
# Steak and tikka with their plates and stoves are always in the kitchen.
DISHES = {
    "T1_A1": (["STEAK"], []),
    "T1_A2": (["STEAK", "ROTI"], ["roti"]),
    "T1_A3": (["STEAK", "ROTI", "LETTUCE"], ["roti", "lettuce"]),
    "T1_A4": (["STEAK", "ROTI", "BROWN"], ["roti", "brown"]),
    "T1_A5": (["STEAK", "ROTI", "LETTUCE", "BROWN"], ["roti", "lettuce", "brown"]),
    "T1_B1": (["TIKKA"], []),
    "T1_B2": (["TIKKA", "POORI"], ["poori"]),
    "T1_B3": (["TIKKA", "POORI", "TOMATO"], ["poori", "tomato"]),
    "T1_B4": (["TIKKA", "POORI", "RED"], ["poori", "red"]),
    "T1_B5": (["TIKKA", "POORI", "TOMATO", "RED"], ["poori", "tomato", "red"]),
    "T1_C1": (["CAKE"], ["lassi|cake"]),
    "T1_D1": (["JUICE"], ["juice"]),
}

# Where a product's price comes from: the base prices in src/state/GameEconomy.h (read at every run,
# so re-pricing the economy re-targets the levels). A plate is worth the sum of what is on it.
PRICE_CONSTANTS = {
    "STEAK": "priceOfTable1Steak",
    "TIKKA": "priceOfTable1Tikka",
    "ROTI": "priceOfTable1_Roti",
    "POORI": "priceOfTable1_Poori",
    "LETTUCE": "priceOfTable1SaladLettuce",
    "TOMATO": "priceOfTable1SaladTomato",
    "BROWN": "priceOfTable1SauceBrown",
    "RED": "priceOfTable1SauceRed",
    "JUICE": "priceOfTable1Juice",
    "CAKE": "priceOfTable1Cake",
}

# ---------------------------------------------------------------------------------------------------
# The estimate of what a good player earns, without boosts or upgrades (one stove, one plate, one
# glass of each kind). Re-tune these after the bot's measurements.
ASSUMPTIONS = {
    # Seconds of play a good player spends per dish, in flow: a plated dish is a tap on the raw item,
    # a tap on the cooked one, one tap per add-on and the serving tap, paced by the 5 s stoves; a drink
    # only needs its serving tap but waits on its 5 s pitcher; a cake needs the maker tap too.
    "plate_seconds": 5.0,
    "addon_seconds": 0.75,
    "drink_seconds": {"T1_C1": 4.5, "T1_D1": 4.0},
    # Clock levels: seconds lost at the start (the first customer walks in and the first dish cooks).
    "warmup_seconds": 10.0,
    # Share of all ordered dishes a good player serves when the level is limited by its customers.
    "served_share": 0.92,
    # Share of the customers a good player sends away calm (before half patience: a thumbs up).
    "calm_share": 0.75,
    # Clock levels carry this many times the dishes a good player can serve, so customers never run out.
    "supply_margin": 1.3,
    # Patience check, in dishes of the level's mean length a customer may have to wait behind others
    # besides its own dishes: an ordinary level, a no-angry-customer level, and for thumbs up (the
    # customer must be served within half its patience).
    "queue_dishes": 1.5,
    "queue_dishes_no_angry": 2.0,
    "queue_dishes_thumbs": 0.5,
}

# Re-tuning: a measured target is measured x share x TUNING (calibration.py: what the fast bot reaches
# with the expected upgrades); a sub-level not measured yet is estimate x share x TUNING x
# LEVEL_TUNING[level], the model's own correction (e.g. LEVEL_TUNING = {7: 0.9}).
TUNING = 1.0
# Set from `spice-street --validate-levels`: the bot beat these levels by more than +100%, mostly on
# clock levels, where the steak and tikka stoves work side by side faster than the estimate assumes.
LEVEL_TUNING = {1: 1.28, 2: 1.14, 3: 1.16, 4: 1.21, 5: 1.1, 6: 1.1, 7: 1.21, 8: 1.1, 10: 1.13, 12: 1.1, 15: 1.05, 18: 1.12}

# Changing this salt redraws every customer's orders (same mix, other order).
SEED_SALT = "spice-street-t1"

# ---------------------------------------------------------------------------------------------------
# One row per sub-level.
#   lvl sub   level and sub-level (1-based)
#   new       unlock key the sub-level switches on ("-": none); only sub-level 1 of a level unlocks
#   first     the first customer's single order ("-": drawn like the rest); on an unlock level it
#             shows the new item, since that customer walks through the item's prompts alone
#   limit     clock seconds, or "cust" when the customers are the limit
#   cust      number of customers, or "auto" on clock levels (enough for supply_margin)
#   sizes     dishes per customer as shares, e.g. 1:3,2:1 = three one-dish customers to one two-dish
#   pool      the dish mix as weights (ids without "T1_"); the dishes of the sub-level are dealt
#             from a shuffled deck in exactly these proportions, every listed dish at least once
#   goal      coins, dishes or thumbs (thumbs up)
#   share     target as a share of what the fast bot reaches there with the expected upgrades (its
#             design margin is 1 / share - 1): 0.50 on the tutorial, rising to 0.80 (see CURVE)
#   T         "Customer Time": patience of a 3-dish customer; 2 dishes get T/2, one dish T/3
#   side      - (none), angry (no customer may run out of patience), burn, trash
#
# The curve: a new item every level from 1 to 10 (juice, lassi and cake are the easy ones, at 2, 6
# and 8, each after a harder one), the full plates at 11 and 13 with a breather after each, side
# targets from 6 on (trash first, burn from 8, angry from 11), thumbs-up levels from 4, clock and
# customer limits alternating, and the three sub-levels of a level rising in share and length.
# The add-on introductions follow the upgrade screen: the roti, poori, lettuce, tomato, brown sauce
# and red sauce tiles open after levels 2, 3, 4, 6, 8 and 9, the level before their item arrives,
# and the cake-maker (progress 6) and juicer (progress 7) tiles find their items in the kitchen.
# How the targets rise and breathe over the kitchen (copied into the curve report).
CURVE = """
## The curve

Targets are shares of what the fast bot reaches with the upgrades a player is expected to own by then
(`calibration.py`, `upgrade_schedule.py`), so the "design margin" column is the margin a good, upgraded
player has. Level 1 is the tutorial (+100 %). Levels 2 to 5 teach the kitchen, one new item a level, at
+75 to +95 %. From there it rises: the share climbs by about 0.01 a level, from 0.62 at level 6 to 0.76 at
level 19 (margins +60 % down to +32 %), and within a level sub-level 3, the key, is 0.06 tighter than
sub-level 1. It breathes at 6, 11 and 16 (0.07 looser than the level before), right after the peaks at 5,
10 and 15, where the full plates and sauces arrive. Thumbs-up goals sit 0.12 looser: calm customers are
what a relaxed player finds hardest. The finale is level 20: the most customers and the biggest orders of
the kitchen, shares 0.76, 0.78 and 0.80 (+32 % to +25 %) and a no-angry-customer 20-3 whose patience is
twice what its customers need. Coins: the upgrade list (41k) is bought by levels 19 and 20.
"""

TABLE = """
# lvl sub new     first limit cust  sizes        pool                                           goal   share  T   side
  1   1   -       A1    cust  4     1:1          A1:1,B1:1                                      coins  0.50   72  -
  1   2   -       -     cust  6     1:2,2:1      A1:1,B1:1                                      coins  0.50   72  -
  1   3   -       -     75    auto  1:2,2:1      A1:1,B1:1                                      dishes 0.50   72  -
  2   1   juice   D1    cust  6     1:4,2:1      A1:2,B1:2,D1:2                                 coins  0.49   72  -
  2   2   -       -     cust  7     1:2,2:1      A1:2,B1:2,D1:1                                 coins  0.52   69  -
  2   3   -       -     90    auto  1:1,2:1      A1:2,B1:2,D1:1                                 coins  0.55   69  -
  3   1   roti    A2    cust  6     1:3,2:1      A1:1,A2:3,B1:2,D1:1                            coins  0.50   69  -
  3   2   -       -     cust  8     1:1,2:1      A1:1,A2:2,B1:2,D1:1                            coins  0.53   66  -
  3   3   -       -     95    auto  1:1,2:1      A1:1,A2:2,B1:2,D1:1                            dishes 0.56   66  -
  4   1   poori   B2    cust  7     1:3,2:1      A1:1,A2:2,B1:1,B2:3,D1:1                       coins  0.51   66  -
  4   2   -       -     cust  8     1:1,2:2      A1:1,A2:2,B1:1,B2:2,D1:1                       thumbs 0.47   96  -
  4   3   -       -     100   auto  1:1,2:1      A1:1,A2:2,B1:1,B2:2,D1:1                       coins  0.57   66  -
  5   1   lettuce A3    cust  7     1:3,2:1      A2:1,A3:3,B1:1,B2:2,D1:1                       coins  0.55   66  -
  5   2   -       -     105   auto  1:1,2:1      A1:1,A2:1,A3:2,B2:2,D1:1                       dishes 0.58   63  -
  5   3   -       -     cust  9     1:1,2:2      A2:1,A3:2,B1:1,B2:2,D1:1                       coins  0.61   63  -
  6   1   lassi   C1    cust  7     1:3,2:1      A2:1,A3:2,B2:2,C1:3,D1:1                       coins  0.51   66  -
  6   2   -       -     cust  8     1:1,2:2      A2:1,A3:2,B1:1,B2:2,C1:2,D1:1                  coins  0.54   63  trash
  6   3   -       -     105   auto  1:1,2:1      A2:1,A3:2,B2:2,C1:2,D1:1                       coins  0.57   63  -
  7   1   tomato  B3    cust  7     1:3,2:1      A2:1,A3:2,B2:1,B3:3,C1:1,D1:1                  coins  0.59   66  -
  7   2   -       -     110   auto  1:1,2:1      A2:1,A3:2,B2:1,B3:2,C1:1,D1:1                  dishes 0.62   63  trash
  7   3   -       -     cust  9     1:1,2:2      A2:1,A3:2,B2:1,B3:2,C1:1,D1:1                  thumbs 0.53   108 -
  8   1   cake    C1    cust  8     1:3,2:1      A3:2,B2:1,B3:2,C1:3,D1:1                       coins  0.60   63  -
  8   2   -       -     cust  9     1:1,2:2      A2:1,A3:2,B2:1,B3:2,C1:2,D1:1                  coins  0.63   63  burn
  8   3   -       -     115   auto  1:1,2:1      A2:1,A3:2,B2:1,B3:2,C1:2,D1:1                  coins  0.66   60  -
  9   1   brown   A4    cust  8     1:3,2:1      A2:1,A3:1,A4:3,B3:2,C1:1,D1:1                  coins  0.61   63  -
  9   2   -       -     120   auto  1:1,2:1      A3:2,A4:2,B2:1,B3:2,C1:1,D1:1                  dishes 0.64   60  trash
  9   3   -       -     cust  10    1:1,2:2      A3:2,A4:2,B2:1,B3:2,C1:1,D1:1                  coins  0.67   60  burn
  10  1   red     B4    cust  8     1:3,2:1      A3:1,A4:2,B3:1,B4:3,C1:1,D1:1                  coins  0.65   63  -
  10  2   -       -     cust  10    1:1,2:2      A3:2,A4:2,B3:2,B4:2,C1:1,D1:1                  thumbs 0.56   108 -
  10  3   -       -     125   auto  1:1,2:1      A3:2,A4:2,B3:2,B4:2,C1:2,D1:1                  coins  0.71   60  burn
  11  1   -       A5    cust  8     1:2,2:1      A3:1,A4:1,A5:3,B3:2,B4:1,C1:1,D1:1             coins  0.57   63  -
  11  2   -       -     cust  9     1:1,2:2      A3:1,A4:1,A5:2,B3:2,B4:2,C1:1,D1:1             coins  0.60   118 angry
  11  3   -       -     125   auto  1:1,2:1,3:1  A3:1,A4:1,A5:2,B3:2,B4:2,C1:2,D1:1             coins  0.63   60  -
  12  1   -       -     cust  9     1:1,2:1      A2:1,A3:2,A4:1,B2:1,B3:2,B4:1,C1:2,D1:1        coins  0.65   63  -
  12  2   -       -     120   auto  1:1,2:1      A3:2,A4:2,A5:1,B3:2,B4:2,C1:1,D1:1             dishes 0.68   60  trash
  12  3   -       -     cust  10    1:1,2:2,3:1  A3:2,A4:1,A5:1,B3:2,B4:2,C1:1,D1:1             thumbs 0.59   110 -
  13  1   -       B5    cust  9     1:2,2:1      A3:1,A5:2,B3:1,B4:1,B5:3,C1:1,D1:1             coins  0.66   63  -
  13  2   -       -     135   auto  1:1,2:1,3:1  A4:1,A5:2,B3:1,B4:1,B5:2,C1:1,D1:1             coins  0.69   60  burn
  13  3   -       -     cust  11    1:1,2:2,3:1  A3:1,A4:1,A5:2,B3:1,B4:1,B5:2,C1:1,D1:1        coins  0.72   60  trash
  14  1   -       -     cust  9     1:1,2:1      A3:2,A4:1,A5:1,B3:2,B4:1,B5:1,C1:1,D1:1        coins  0.67   63  -
  14  2   -       -     cust  10    1:1,2:2,3:1  A3:1,A4:1,A5:2,B3:1,B4:1,B5:2,C1:1,D1:1        dishes 0.70   122 angry
  14  3   -       -     135   auto  1:1,2:1,3:1  A4:1,A5:2,B4:1,B5:2,C1:2,D1:1                  coins  0.73   57  -
  15  1   -       -     130   auto  1:1,2:2      A3:1,A4:1,A5:2,B3:1,B4:1,B5:2,C1:1,D1:1        coins  0.71   60  -
  15  2   -       -     cust  11    1:1,2:2,3:1  A3:1,A4:1,A5:2,B3:1,B4:1,B5:2,C1:1,D1:1        thumbs 0.62   120 -
  15  3   -       -     145   auto  1:1,2:2,3:1  A4:1,A5:2,B4:1,B5:2,C1:1,D1:1                  dishes 0.77   57  burn
  16  1   -       -     cust  10    1:1,2:2      A3:1,A4:1,A5:2,B3:1,B4:1,B5:2,C1:1,D1:1        coins  0.62   60  -
  16  2   -       -     145   auto  1:1,2:2,3:1  A4:1,A5:2,B4:1,B5:2,C1:2,D1:1                  coins  0.65   57  trash
  16  3   -       -     cust  12    1:1,2:2,3:1  A3:1,A4:1,A5:2,B3:1,B4:1,B5:2,C1:1,D1:1        coins  0.68   126 angry
  17  1   -       -     140   auto  1:1,2:2      A3:1,A4:1,A5:2,B3:1,B4:1,B5:2,C1:1,D1:1        dishes 0.70   57  -
  17  2   -       -     cust  12    1:1,2:2,3:1  A4:1,A5:2,B4:1,B5:2,C1:1,D1:1                  coins  0.73   57  burn
  17  3   -       -     155   auto  1:1,2:2,3:1  A4:1,A5:3,B4:1,B5:3,C1:2,D1:1                  coins  0.76   57  -
  18  1   -       -     cust  11    1:1,2:2,3:1  A3:1,A4:1,A5:2,B3:1,B4:1,B5:2,C1:1,D1:1        coins  0.71   57  -
  18  2   -       -     150   auto  1:1,2:2,3:1  A4:1,A5:2,B4:1,B5:2,C1:1,D1:1                  thumbs 0.62   120 -
  18  3   -       -     cust  13    1:1,2:2,3:2  A4:1,A5:3,B4:1,B5:3,C1:1,D1:1                  coins  0.77   57  trash
  19  1   -       -     150   auto  1:1,2:2,3:1  A3:1,A4:1,A5:2,B3:1,B4:1,B5:2,C1:1,D1:1        coins  0.72   57  -
  19  2   -       -     cust  13    1:1,2:2,3:2  A4:1,A5:3,B4:1,B5:3,C1:1,D1:1                  dishes 0.75   57  burn
  19  3   -       -     165   auto  1:1,2:2,3:1  A4:1,A5:3,B4:1,B5:3,C1:2,D1:1                  coins  0.78   57  trash
  20  1   -       -     cust  12    1:1,2:2,3:1  A3:1,A4:1,A5:2,B3:1,B4:1,B5:2,C1:1,D1:1        coins  0.76   57  -
  20  2   -       -     160   auto  1:1,2:2,3:2  A4:1,A5:3,B4:1,B5:3,C1:2,D1:1                  coins  0.78   57  burn
  20  3   -       -     cust  14    1:1,2:2,3:2  A4:1,A5:3,B4:1,B5:3,C1:1,D1:1                  coins  0.80   129 angry
"""
