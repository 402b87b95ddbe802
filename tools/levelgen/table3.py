"""Design table of the third kitchen (Table 3, "GP_NO" 2): levels 41 to 80, three sub-levels each.

Edit this file, then run `python3 tools/levelgen/generate.py` (see README.md). The generator checks
every row, works out the targets from the estimate below and writes assets/GameData.json,
src/stations/table3/Table3Unlocks.h and the readable result, tools/levelgen/table3_curve.md.
"""

NAME = "Table 3"
GP_NUMBER = 2
PREFIX = "T3_"  # of the kitchen's order ids; the table below leaves it out
UNLOCKS_HEADER = "src/stations/table3/Table3Unlocks.h"
HEADER_PREFIX = "kTable3"
CURVE_REPORT = "tools/levelgen/table3_curve.md"
# The third restaurant opens at level 41, after the second kitchen's 20 levels; until those are written
# the generator builds and checks this table but leaves its levels out of the shipped files.
FIRST_LEVEL = 41
# The way in: 28 keys, seven in ten of the 40 keys the first two kitchens hold.
GATE = 28

# ---------------------------------------------------------------------------------------------------
# Unlockable kitchen objects, in "Unlock Items" order (names are part of the stored unlock keys: never
# changed or moved; new ones at the end).
#   (short key used in the table below, object name or names, what it brings)
UNLOCKS = [
    ("juice", "Watermelon Juicer", "the juicer and its glasses: T3_E1"),
    ("soup", ["Soup Mixture Pot", "Chicken Steamer"], "soup mixture and the chicken steamer: T3_B1"),
    ("pie", "Pie Oven", "pie maker (pie holders show from progress 44): T3_D1"),
    ("icecream", "Ice Cream Machine", "ice cream maker (cups show from progress 45): T3_C1"),
    ("green", "Green Sauce Jar", "green sauce on the empanada plate: T3_A2"),
    ("cream", "Cream Bowl", "cream on a pie: T3_D2"),
    ("pista", "Pista Bowl", "pista on an ice cream: T3_C2"),
    ("corn", "Sweet Corn Basket", "corn soup: T3_B2"),
    ("red", "Red Sauce Jar", "red sauce on the empanada plate: T3_A3, T3_A4"),
    ("piemango", "Pie Mango Bowl", "mango on a pie: T3_D3"),
    ("mango", "Mango Cup", "mango on an ice cream: T3_C3"),
    ("piestraw", "Pie Strawberry Bowl", "strawberry on a pie: T3_D4"),
    ("cupcake", "Cup Cake Stand", "the cup cake stand, a second source of T3_D1"),
    ("tomato", "Soup Tomato Basket", "tomato soup: T3_B3"),
    ("strawberry", "Strawberry Cup", "strawberry on an ice cream: T3_C4"),
]

# Stations that show only once the stored progress ("LevelNumber") has reached a value, whatever was
# bought: soup stoves and bowls past 41, pie holders past 43, ice cream cups from 45. The generator
# refuses an order before its stations show.
PROGRESS_GATES = {"soup": 42, "pie": 44, "icecream": 45}

# The kitchen's first level: its customers walk through the empanada prompts; nothing burns there.
TUTORIAL_LEVEL = 41

# ---------------------------------------------------------------------------------------------------
# Dishes: order id -> (products on it, unlock keys it needs; "|" means either will do).
# The empanada, its fryer and its plates are always in the kitchen.
DISHES = {
    "T3_A1": (["EMPANADA"], []),
    "T3_A2": (["EMPANADA", "GREEN"], ["green"]),
    "T3_A3": (["EMPANADA", "RED"], ["red"]),
    "T3_A4": (["EMPANADA", "GREEN", "RED"], ["green", "red"]),
    "T3_B1": (["SOUP", "CHICKEN"], ["soup"]),
    "T3_B2": (["SOUP", "CORN"], ["soup", "corn"]),
    "T3_B3": (["SOUP", "TOMATO"], ["soup", "tomato"]),
    "T3_C1": (["ICECREAM"], ["icecream"]),
    "T3_C2": (["ICECREAM", "PISTA"], ["icecream", "pista"]),
    "T3_C3": (["ICECREAM", "MANGO"], ["icecream", "mango"]),
    "T3_C4": (["ICECREAM", "STRAWBERRY"], ["icecream", "strawberry"]),
    "T3_D1": (["PIE"], ["pie|cupcake"]),
    "T3_D2": (["PIE", "CREAM"], ["pie", "cream"]),
    "T3_D3": (["PIE", "PIEMANGO"], ["pie", "piemango"]),
    "T3_D4": (["PIE", "PIESTRAW"], ["pie", "piestraw"]),
    "T3_D5": (["PIE", "CREAM", "PIEMANGO"], ["pie", "cream", "piemango"]),
    "T3_D6": (["PIE", "CREAM", "PIESTRAW"], ["pie", "cream", "piestraw"]),
    "T3_D7": (["PIE", "PIEMANGO", "PIESTRAW"], ["pie", "piemango", "piestraw"]),
    "T3_D8": (["PIE", "CREAM", "PIEMANGO", "PIESTRAW"], ["pie", "cream", "piemango", "piestraw"]),
    "T3_E1": (["JUICE"], ["juice"]),
}

# Base prices in src/state/GameEconomy.h. A soup pays its mixture and its add-in; an ice cream or a
# pie its own price and its toppings.
PRICE_CONSTANTS = {
    "EMPANADA": "priceOfTable3_Empanada",
    "GREEN": "priceOfTable3GreenSauce",
    "RED": "priceOfTable3_Red_Sauce",
    "SOUP": "priceOfTable3_Soup",
    "CHICKEN": "priceOfTable3_Chicken",
    "CORN": "priceOfTable3_Corn",
    "TOMATO": "priceOfTable3_Tomato",
    "ICECREAM": "priceOfTable3IceCream",
    "PISTA": "priceOfTable3Pista",
    "MANGO": "priceOfTable3Mango",
    "STRAWBERRY": "priceOfTable3Strawberry",
    "PIE": "priceOfTable3_Pie",
    "CREAM": "priceOfTable3_Cream",
    "PIEMANGO": "priceOfTable3_PieMango",
    "PIESTRAW": "priceOfTable3_PieStrawberry",
    "JUICE": "priceOfTable3Juice",
}

# ---------------------------------------------------------------------------------------------------
# The estimate of what a good player earns without boosts or upgrades: one fryer, one soup stove, one
# chicken at a time, one cup, one pie holder and one juice glass. Every station here takes 8 s (the
# soup 4 s per stage), but they run side by side, so in flow a dish costs less than its station's time.
ASSUMPTIONS = {
    "plate_seconds": 6.0,
    "addon_seconds": 0.75,
    # The juice makes itself; soups need the mixture, the chicken or add-in, and the bowl tap.
    "drink_seconds": {"T3_E1": 4.5},
    "dish_seconds": {"T3_B1": 7.0, "T3_B2": 6.5, "T3_B3": 6.5, "T3_C1": 5.5, "T3_D1": 5.5},
    "warmup_seconds": 12.0,
    "served_share": 0.90,
    "calm_share": 0.72,
    "supply_margin": 1.3,
    "queue_dishes": 1.5,
    "queue_dishes_no_angry": 2.0,
    "queue_dishes_thumbs": 0.5,
}

TUNING = 1.0
# Set from `spice-street --validate-levels`: the early levels, where every station stands free, the bot
# beat by far more than the estimate; two late levels it only just reached.
LEVEL_TUNING = {43: 1.14, 44: 1.16, 45: 1.19, 46: 1.12, 47: 1.09, 49: 1.13, 50: 1.09, 53: 1.08, 69: 0.93, 73: 0.93}

SEED_SALT = "spice-street-t3"

# ---------------------------------------------------------------------------------------------------
# One row per sub-level; the columns are those of table1.py.
#
# The curve: the empanada alone on the tutorial level 41; then a new thing on almost every level up to
# 65, in the order the tutorial ids fix. The juicer comes at 42: it makes juice by itself, so the second
# level adds a dish that asks only for a serving tap while the player is still learning the fryer, before
# the two-stage soup at 43. The cup cake stand comes at 62, between the strawberry pie (61) and the tomato
# soup (63): by then pies carry up to three toppings, and a stand that hands out plain pies at a tap is a
# breather in the densest stretch of introductions. After 65 the full menu ramps up: the three-topping pie
# from 66, customers with three dishes from 73, side targets throughout (trash, burn, no angry customer).
# Level 80 is the finale: the whole menu, the most customers, the longest clock, the highest shares and a
# side target on every sub-level.
# How the targets rise and breathe over the kitchen (copied into the curve report).
CURVE = """
## The curve

The third kitchen is the longest: 40 levels, half of them after its last new item (65). Level 41 is the
tutorial (+100 %); 42 to 45 bring the juicer, soups and the pie oven at +75 to +95 %. The share climbs
slowly from 0.62 at 46 to 0.76 at 79 (+60 % to +32 %), breathing every fifth level (46, 51, ... 76, 0.07
looser) after a peak (45, 50, ... 75). From 66 the menu is complete and the levels take turns with a
theme instead of one pool: the full menu (66, 71, 77, 79), the pie shop (67, 72, 76), the soup kitchen
(68, 73), the ice-cream parlour (69, 74), a rush of single drinks and desserts with half again as many
customers (70, 75), and soups with ice creams (78). Levels 66 to 76 carry a tenth fewer customers than
before and 77 to 79 a fifth more, so the last, dearest upgrades are bought in the finale: level 80, the
whole menu, the most customers and the longest clock, at +32 % to +25 %.
"""

TABLE = """
# lvl sub new        first limit cust  sizes        pool                                         goal   share  T   side
  41  1   -          -     cust  4     1:1          A1:1                                         coins  0.50   72  -
  41  2   -          -     cust  6     1:2,2:1      A1:1                                         coins  0.50   72  -
  41  3   -          -     cust  8     1:2,2:1      A1:1                                         coins  0.50   72  -
  42  1   juice      E1    cust  6     1:3,2:1      A1:2,E1:3                                    coins  0.49   66  -
  42  2   -          -     cust  7     1:1,2:1      A1:2,E1:2                                    dishes 0.52   66  -
  42  3   -          -     112   auto  1:1,2:1      A1:2,E1:2                                    coins  0.55   66  -
  43  1   soup       B1    cust  6     1:3,2:1      A1:2,E1:2,B1:3                               coins  0.49   66  -
  43  2   -          -     114   auto  1:1,2:1      A1:2,E1:2,B1:2                               coins  0.52   66  -
  43  3   -          -     cust  8     1:1,2:1      A1:2,E1:2,B1:2                               coins  0.55   66  -
  44  1   -          -     cust  6     1:1,2:1      A1:2,E1:2,B1:2                               coins  0.50   66  -
  44  2   -          -     cust  7     1:1,2:1      A1:2,E1:2,B1:2                               coins  0.53   66  -
  44  3   -          -     116   auto  1:1,2:1      A1:2,E1:2,B1:2                               coins  0.56   66  trash
  45  1   pie        D1    cust  6     1:3,2:1      A1:1,E1:2,B1:2,D1:3                          coins  0.53   66  -
  45  2   -          -     118   auto  1:1,2:1      A1:1,E1:2,B1:2,D1:2                          dishes 0.56   66  burn
  45  3   -          -     cust  9     1:1,2:1      A1:1,E1:2,B1:2,D1:2                          thumbs 0.47   105 -
  46  1   icecream   C1    cust  7     1:3,2:1      A1:1,E1:1,B1:2,D1:2,C1:3                     coins  0.49   66  -
  46  2   -          -     cust  8     1:1,2:1      A1:1,E1:1,B1:2,D1:2,C1:2                     coins  0.52   66  -
  46  3   -          -     120   auto  1:1,2:1      A1:1,E1:1,B1:2,D1:2,C1:2                     coins  0.55   66  -
  47  1   -          -     cust  7     1:1,2:1      A1:1,E1:1,B1:2,D1:2,C1:2                     coins  0.56   66  trash
  47  2   -          -     122   auto  1:1,2:1      A1:1,E1:1,B1:2,D1:2,C1:2                     coins  0.59   66  -
  47  3   -          -     cust  9     1:1,2:1      A1:1,E1:1,B1:2,D1:2,C1:2                     coins  0.62   66  burn
  48  1   green      A2    cust  7     1:3,2:1      A1:1,E1:1,B1:1,D1:2,C1:2,A2:3                coins  0.57   66  -
  48  2   -          -     cust  8     1:1,2:1      A1:1,E1:1,B1:1,D1:2,C1:2,A2:2                dishes 0.60   66  -
  48  3   -          -     124   auto  1:1,2:1      A1:1,E1:1,B1:1,D1:2,C1:2,A2:2                coins  0.63   66  -
  49  1   cream      D2    cust  7     1:3,2:1      A1:1,E1:1,B1:1,D1:1,C1:2,A2:2,D2:3           coins  0.57   66  -
  49  2   -          -     126   auto  1:1,2:1      A1:1,E1:1,B1:1,D1:1,C1:2,A2:2,D2:2           coins  0.60   66  trash
  49  3   -          -     cust  10    1:1,2:1      A1:1,E1:1,B1:1,D1:1,C1:2,A2:2,D2:2           thumbs 0.51   113 -
  50  1   -          -     cust  7     1:1,2:1      A1:1,E1:1,B1:1,D1:1,C1:2,A2:2,D2:2           coins  0.61   66  burn
  50  2   -          -     cust  9     1:1,2:1      A1:1,E1:1,B1:1,D1:1,C1:2,A2:2,D2:2           coins  0.64   66  -
  50  3   -          -     128   auto  1:1,2:1      A1:1,E1:1,B1:1,D1:1,C1:2,A2:2,D2:2           coins  0.67   93  burn
  51  1   pista      C2    cust  8     1:3,2:1      A1:1,E1:1,B1:1,D1:1,C1:1,A2:2,D2:2,C2:3      coins  0.51   66  -
  51  2   -          -     130   auto  1:1,2:2      A1:1,E1:1,B1:1,D1:1,C1:1,A2:2,D2:2,C2:2      dishes 0.54   66  -
  51  3   -          -     cust  10    1:1,2:2      A1:1,E1:1,B1:1,D1:1,C1:1,A2:2,D2:2,C2:2      coins  0.57   66  trash
  52  1   -          -     cust  8     1:1,2:2      A1:1,E1:1,B1:1,D1:1,C1:1,A2:2,D2:2,C2:2      coins  0.59   66  -
  52  2   -          -     cust  9     1:1,2:2      A1:1,E1:1,B1:1,D1:1,C1:1,A2:2,D2:2,C2:2      coins  0.62   66  burn
  52  3   -          -     132   auto  1:1,2:2      A1:1,E1:1,B1:1,D1:1,C1:1,A2:2,D2:2,C2:2      coins  0.65   66  -
  53  1   corn       B2    cust  8     1:3,2:1      B2:3,C2:2,D2:2,A2:1,C1:1,D1:1,B1:1,E1:1      coins  0.59   66  -
  53  2   -          -     134   auto  1:1,2:2      B2:2,C2:2,D2:2,A2:1,C1:1,D1:1,B1:1,E1:1      coins  0.62   66  -
  53  3   -          -     cust  11    1:1,2:2      B2:2,C2:2,D2:2,A2:1,C1:1,D1:1,B1:1,E1:1      thumbs 0.53   113 -
  54  1   -          -     cust  8     1:1,2:2      B2:2,C2:2,D2:2,A2:1,C1:1,D1:1,B1:1,E1:1      coins  0.60   66  trash
  54  2   -          -     cust  10    1:1,2:2      B2:2,C2:2,D2:2,A2:1,C1:1,D1:1,B1:1,E1:1      dishes 0.63   66  -
  54  3   -          -     136   auto  1:1,2:2      B2:2,C2:2,D2:2,A2:1,C1:1,D1:1,B1:1,E1:1      coins  0.66   66  burn
  55  1   red        A3    cust  8     1:3,2:1      A3:3,B2:2,C2:2,D2:1,A2:1,C1:1,D1:1,B1:1      coins  0.63   66  -
  55  2   -          -     138   auto  1:1,2:2      A3:2,B2:2,C2:2,D2:1,A2:1,C1:1,D1:1,B1:1      coins  0.66   96  burn
  55  3   -          -     cust  11    1:1,2:2      A3:2,B2:2,C2:2,D2:1,A2:1,C1:1,D1:1,B1:1      coins  0.69   66  -
  56  1   -          -     cust  9     1:1,2:2      E1:1,B1:1,A2:1,D2:1,C2:1,B2:2,A3:2,A4:2      coins  0.54   66  -
  56  2   -          -     cust  10    1:1,2:2      E1:1,B1:1,A2:1,D2:1,C2:1,B2:2,A3:2,A4:2      coins  0.57   66  trash
  56  3   -          -     140   auto  1:1,2:2      E1:1,B1:1,A2:1,D2:1,C2:1,B2:2,A3:2,A4:2      coins  0.60   66  -
  57  1   piemango   D3    cust  9     1:3,2:1      D3:3,A4:2,A3:2,B2:1,C2:1,D2:1,A2:1,B1:1      coins  0.61   66  -
  57  2   -          -     142   auto  1:1,2:2      D3:2,A4:2,A3:2,B2:1,C2:1,D2:1,A2:1,B1:1      dishes 0.64   66  -
  57  3   -          -     cust  12    1:1,2:2      D3:2,A4:2,A3:2,B2:1,C2:1,D2:1,A2:1,B1:1      thumbs 0.55   150 angry
  58  1   -          -     cust  9     1:1,2:2      D5:2,D3:2,A4:2,A3:1,B2:1,C2:1,D2:1,A2:1      coins  0.62   66  -
  58  2   -          -     cust  11    1:1,2:2      D5:2,D3:2,A4:2,A3:1,B2:1,C2:1,D2:1,A2:1      coins  0.65   66  -
  58  3   -          -     144   auto  1:1,2:2      D5:2,D3:2,A4:2,A3:1,B2:1,C2:1,D2:1,A2:1      coins  0.68   66  trash
  59  1   mango      C3    cust  9     1:3,2:1      C3:3,D5:2,D3:2,A4:1,A3:1,B2:1,C2:1,D2:1      coins  0.62   66  -
  59  2   -          -     146   auto  1:1,2:2      C3:2,D5:2,D3:2,A4:1,A3:1,B2:1,C2:1,D2:1      coins  0.65   66  burn
  59  3   -          -     cust  12    1:1,2:2      C3:2,D5:2,D3:2,A4:1,A3:1,B2:1,C2:1,D2:1      coins  0.68   66  -
  60  1   -          -     cust  9     1:1,2:2      C3:2,D5:2,D3:2,A4:1,A3:1,B2:1,C2:1,D2:1      coins  0.66   135 angry
  60  2   -          -     cust  11    1:1,2:2      C3:2,D5:2,D3:2,A4:1,A3:1,B2:1,C2:1,D2:1      dishes 0.69   66  -
  60  3   -          -     148   auto  1:1,2:2      C3:2,D5:2,D3:2,A4:1,A3:1,B2:1,C2:1,D2:1      coins  0.72   66  -
  61  1   piestraw   D4    cust  10    1:3,2:1      D4:3,C3:2,D5:2,D3:1,A4:1,A3:1,B2:1,C2:1      coins  0.56   66  -
  61  2   -          -     150   auto  1:1,2:2,3:1  D4:2,C3:2,D5:2,D3:1,A4:1,A3:1,B2:1,C2:1      coins  0.59   66  -
  61  3   -          -     cust  13    1:1,2:2,3:1  D4:2,C3:2,D5:2,D3:1,A4:1,A3:1,B2:1,C2:1      thumbs 0.50   120 burn
  62  1   cupcake    D1    cust  10    1:3,2:1      D1:3,D6:2,D4:2,C3:2,D5:1,D3:1,A4:1,A3:1      coins  0.64   66  -
  62  2   -          -     cust  12    1:1,2:2,3:1  D6:2,D4:2,C3:2,D5:1,D3:1,A4:1,A3:1,B2:1      coins  0.67   137 angry
  62  3   -          -     152   auto  1:1,2:2,3:1  D6:2,D4:2,C3:2,D5:1,D3:1,A4:1,A3:1,B2:1      coins  0.70   66  -
  63  1   tomato     B3    cust  10    1:3,2:1      B3:3,D6:2,D4:2,C3:1,D5:1,D3:1,A4:1,A3:1      coins  0.64   66  -
  63  2   -          -     154   auto  1:1,2:2,3:1  B3:2,D6:2,D4:2,C3:1,D5:1,D3:1,A4:1,A3:1      dishes 0.67   66  trash
  63  3   -          -     cust  13    1:1,2:2,3:1  B3:2,D6:2,D4:2,C3:1,D5:1,D3:1,A4:1,A3:1      coins  0.70   66  -
  64  1   -          -     cust  10    1:1,2:2,3:1  D7:2,B3:2,D6:2,D4:1,C3:1,D5:1,D3:1,A4:1      coins  0.65   66  burn
  64  2   -          -     cust  12    1:1,2:2,3:1  D7:2,B3:2,D6:2,D4:1,C3:1,D5:1,D3:1,A4:1      coins  0.68   66  -
  64  3   -          -     156   auto  1:1,2:2,3:1  D7:2,B3:2,D6:2,D4:1,C3:1,D5:1,D3:1,A4:1      coins  0.71   139 angry
  65  1   strawberry C4    cust  10    1:3,2:1      C4:3,D7:2,B3:2,D6:1,D4:1,C3:1,D5:1,D3:1      coins  0.68   66  -
  65  2   -          -     158   auto  1:1,2:2,3:1  C4:2,D7:2,B3:2,D6:1,D4:1,C3:1,D5:1,D3:1      coins  0.71   66  -
  65  3   -          -     cust  14    1:1,2:2,3:1  C4:2,D7:2,B3:2,D6:1,D4:1,C3:1,D5:1,D3:1      thumbs 0.62   120 trash
  66    1   -          -     cust  10    1:1,2:2,3:1  D8:2,C4:2,D7:2,B3:1,D6:1,D4:1,C3:1,D5:1      coins  0.59   72  -
  66    2   -          -     cust  12    1:1,2:2,3:1  D8:2,C4:2,D7:2,B3:1,D6:1,D4:1,C3:1,D5:1      dishes 0.62   72  burn
  66    3   -          -     160   auto  1:1,2:2,3:1  D8:2,C4:2,D7:2,B3:1,D6:1,D4:1,C3:1,D5:1      coins  0.65   72  -
  67    1   -          -     cust  10    1:1,2:2,3:1  D8:2,D7:2,D6:2,D5:1,D4:1,D3:1,D1:1,E1:1      coins  0.66   145 angry
  67    2   -          -     162   auto  1:1,2:2,3:1  D8:2,D7:2,D6:2,D5:1,D4:1,D3:1,D1:1,E1:1      coins  0.69   72  -
  67    3   -          -     cust  13    1:1,2:2,3:1  D8:2,D7:2,D6:2,D5:1,D4:1,D3:1,D1:1,E1:1      coins  0.72   72  -
  68    1   -          -     cust  10    1:1,2:2,3:1  B3:2,B2:2,B1:2,A4:2,A3:1,A2:1,E1:1           coins  0.67   69  trash
  68    2   -          -     cust  12    1:1,2:2,3:1  B3:2,B2:2,B1:2,A4:2,A3:1,A2:1,E1:1           coins  0.70   66  -
  68    3   -          -     164   auto  1:1,2:2,3:1  B3:2,B2:2,B1:2,A4:2,A3:1,A2:1,E1:1           coins  0.73   69  burn
  69    1   -          -     cust  10    1:1,2:2,3:1  C4:2,C3:2,C2:2,C1:1,D2:1,A4:1,E1:1           coins  0.67   69  -
  69    2   -          -     166   auto  1:1,2:2,3:1  C4:2,C3:2,C2:2,C1:1,D2:1,A4:1,E1:1           dishes 0.70   139 angry
  69    3   -          -     cust  14    1:1,2:2,3:1  C4:2,C3:2,C2:2,C1:1,D2:1,A4:1,E1:1           thumbs 0.61   132 -
  70    1   -          -     cust  15    1:3,2:2      A4:1,B3:1,C4:1,D8:1,E1:2,D1:1,C1:1           coins  0.71   72  -
  70    2   -          -     cust  19    1:3,2:2      A4:1,B3:1,C4:1,D8:1,E1:2,D1:1,C1:1           coins  0.74   69  trash
  70    3   -          -     168   auto  1:3,2:2      A4:1,B3:1,C4:1,D8:1,E1:2,D1:1,C1:1           coins  0.77   72  -
  71    1   -          -     cust  11    1:1,2:2,3:1  D8:2,C4:2,D7:2,B3:1,D6:1,D4:1,C3:1,D5:1      coins  0.61   69  burn
  71    2   -          -     170   auto  1:1,2:2,3:1  D8:2,C4:2,D7:2,B3:1,D6:1,D4:1,C3:1,D5:1      coins  0.64   72  -
  71    3   -          -     cust  14    1:1,2:2,3:1  D8:2,C4:2,D7:2,B3:1,D6:1,D4:1,C3:1,D5:1      coins  0.67   138 trash
  72    1   -          -     cust  11    1:1,2:2,3:1  D8:2,D7:2,D6:2,D5:1,D4:1,D3:1,D1:1,E1:1      coins  0.69   69  -
  72    2   -          -     cust  13    1:1,2:2,3:1  D8:2,D7:2,D6:2,D5:1,D4:1,D3:1,D1:1,E1:1      dishes 0.72   69  -
  72    3   -          -     172   auto  1:1,2:2,3:1  D8:2,D7:2,D6:2,D5:1,D4:1,D3:1,D1:1,E1:1      coins  0.75   69  trash
  73    1   -          -     cust  11    1:1,2:2,3:2  B3:2,B2:2,B1:2,A4:2,A3:1,A2:1,E1:1           coins  0.69   66  -
  73    2   -          -     174   auto  1:1,2:2,3:2  B3:2,B2:2,B1:2,A4:2,A3:1,A2:1,E1:1           coins  0.72   72  burn
  73    3   -          -     cust  14    1:1,2:2,3:2  B3:2,B2:2,B1:2,A4:2,A3:1,A2:1,E1:1           thumbs 0.63   126 -
  74    1   -          -     cust  11    1:1,2:2,3:2  C4:2,C3:2,C2:2,C1:1,D2:1,A4:1,E1:1           coins  0.70   145 angry
  74    2   -          -     cust  14    1:1,2:2,3:2  C4:2,C3:2,C2:2,C1:1,D2:1,A4:1,E1:1           coins  0.73   72  -
  74    3   -          -     176   auto  1:1,2:2,3:2  C4:2,C3:2,C2:2,C1:1,D2:1,A4:1,E1:1           coins  0.76   72  -
  75    1   -          -     cust  16    1:3,2:2      A4:1,B3:1,C4:1,D8:1,E1:2,D1:1,C1:1           coins  0.73   66  trash
  75    2   -          -     178   auto  1:3,2:2      A4:1,B3:1,C4:1,D8:1,E1:2,D1:1,C1:1           dishes 0.76   69  -
  75    3   -          -     cust  22    1:3,2:2      A4:1,B3:1,C4:1,D8:1,E1:2,D1:1,C1:1           coins  0.79   69  burn
  76    1   -          -     cust  12    1:1,2:2,3:2  D8:2,D7:2,D6:2,D5:1,D4:1,D3:1,D1:1,E1:1      coins  0.64   69  -
  76    2   -          -     cust  14    1:1,2:2,3:2  D8:2,D7:2,D6:2,D5:1,D4:1,D3:1,D1:1,E1:1      coins  0.67   145 angry
  76    3   -          -     180   auto  1:1,2:2,3:2  D8:2,D7:2,D6:2,D5:1,D4:1,D3:1,D1:1,E1:1      coins  0.70   69  -
  77    1   -          -     cust  16    1:1,2:2,3:2  D8:2,C4:2,D7:2,B3:1,D6:1,D4:1,C3:1,D5:1      coins  0.71   72  -
  77    2   -          -     204   auto  1:1,2:2,3:2  D8:2,C4:2,D7:2,B3:1,D6:1,D4:1,C3:1,D5:1      coins  0.74   69  trash
  77    3   -          -     cust  19    1:1,2:2,3:2  D8:2,C4:2,D7:2,B3:1,D6:1,D4:1,C3:1,D5:1      thumbs 0.65   132 -
  78    1   -          -     cust  16    1:1,2:2,3:2  B3:2,C4:2,B2:1,C3:1,A4:2,D8:1,E1:1           coins  0.72   72  burn
  78    2   -          -     cust  18    1:1,2:2,3:2  B3:2,C4:2,B2:1,C3:1,A4:2,D8:1,E1:1           dishes 0.75   72  -
  78    3   -          -     206   auto  1:1,2:2,3:2  B3:2,C4:2,B2:1,C3:1,A4:2,D8:1,E1:1           coins  0.78   145 angry
  79    1   -          -     cust  16    1:1,2:2,3:2  D8:2,C4:2,D7:2,B3:1,D6:1,D4:1,C3:1,D5:1      coins  0.72   72  -
  79    2   -          -     208   auto  1:1,2:2,3:2  D8:2,C4:2,D7:2,B3:1,D6:1,D4:1,C3:1,D5:1      coins  0.75   72  -
  79    3   -          -     cust  19    1:1,2:2,3:2  D8:2,C4:2,D7:2,B3:1,D6:1,D4:1,C3:1,D5:1      coins  0.78   69  trash
  80    1   -          -     cust  18    1:1,2:2,3:2  A4:2,B1:1,B2:1,B3:1,C3:1,C4:1,D7:1,D8:2,E1:1 coins  0.76   72  -
  80    2   -          -     224   auto  1:1,2:2,3:2  A4:2,B1:1,B2:1,B3:1,C3:1,C4:1,D7:1,D8:2,E1:1 coins  0.78   69  burn
  80    3   -          -     cust  21    1:1,2:2,3:2  A4:2,B1:1,B2:1,B3:1,C3:1,C4:1,D7:1,D8:2,E1:1 coins  0.80   135 burn
"""
