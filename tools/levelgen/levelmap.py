"""The level map beside the level file: where each level's stone sits on the scrolling path, the keys
that open it, and the boost the target screen recommends.

The map is a horizontal strip as wide as its stones need; the game scrolls it (0 = left end, 1 = right
end) and reads each stone's "Scroll" to bring that stone into view. One stone per level of the level
file, so a longer level file gives a longer map with no change to the game.

Keys. Every level carries one key, earned on the sub-level the key spinner picks, so a player who
plays all three sub-levels of each level owns L - 1 keys on reaching level L. A gate stone (every
GATE_EVERY levels, and the first level of each new kitchen) asks for GATE_SHARE of the keys that the
levels before it hold; the stones after a gate ask for the same number until the next gate. A player
may therefore skip a few sub-levels; one who plays only the first sub-level of every level finds a
third of the keys and goes back for the rest at the gates.
"""

import json
import math

CANVAS_WIDTH = 1280
MARGIN = 300          # from the map's ends to the first and last stone
SPACING = 170         # between two stones along the strip
WORLD_GAP = 220       # extra room before the first stone of a new kitchen (its gate landmark)
PATH_MID_Y = 420      # canvas height the path winds around (the top bar takes the upper 110 units)
PATH_SWING = 130, 45  # two sine swings of the path, in canvas units

GATE_EVERY = 5        # a key gate opens levels 6, 11, 16, ...
GATE_SHARE = 0.7      # of the keys the earlier levels hold
NO_BOOST = -1         # the recommended-boost slot until boosts are tuned per level


class MapError(Exception):
    pass


def stone_y(i):
    return round(PATH_MID_Y + PATH_SWING[0] * math.sin(i * 0.85) + PATH_SWING[1] * math.sin(i * 2.1 + 1.0))


def required_keys(level, worlds, gates=None):
    """Keys that open `level` (1-based); `worlds` is the kitchen number of each level, in order; `gates`
    the keys a kitchen's design asks for at its first level, which take the place of the share there."""
    gates = gates or {}
    gate = 1
    for n in range(2, level + 1):
        new_world = worlds[n - 1] != worlds[n - 2]
        if new_world or (n - 1) % GATE_EVERY == 0:
            gate = n
    return gates[gate] if gate in gates else int(GATE_SHARE * (gate - 1))


def is_gate(level, worlds):
    return level > 1 and (worlds[level - 1] != worlds[level - 2] or (level - 1) % GATE_EVERY == 0)


def build_map(worlds, gates=None):
    """`worlds`: the kitchen number ("GP_NO") of each level in level order; `gates`: {first level of a
    kitchen: keys its design asks for}."""
    if not worlds:
        raise MapError("the level file has no levels")
    xs = []
    x = MARGIN
    for i, w in enumerate(worlds):
        if i > 0:
            x += SPACING + (WORLD_GAP if w != worlds[i - 1] else 0)
        xs.append(x)
    width = max(CANVAS_WIDTH, xs[-1] + MARGIN)
    span = width - CANVAS_WIDTH
    levels = []
    for i, w in enumerate(worlds):
        n = i + 1
        scroll = 0.0 if span <= 0 else min(1.0, max(0.0, (xs[i] - CANVAS_WIDTH / 2) / span))
        need = required_keys(n, worlds, gates)
        levels.append({
            "Level": n,
            "World": w,
            "X": xs[i],
            "Y": stone_y(i),
            "Scroll": round(scroll, 4),
            "Required Keys": need,
            "Slot Keys": need if is_gate(n, worlds) else 0,
            "Auto Key": 0,
            "Recommended Boosts": [NO_BOOST, NO_BOOST, NO_BOOST],
        })
    check_gates(levels)
    return {"Map Width": width, "Levels": levels}


def check_gates(levels):
    """A player who plays every sub-level must always hold the keys of the next stone."""
    for s in levels:
        held = s["Level"] - 1
        if s["Required Keys"] > held:
            raise MapError(f"level {s['Level']}: needs {s['Required Keys']} keys, only {held} can be held there")


def map_text(worlds, gates=None):
    data = build_map(worlds, gates)
    out = ["{", f'  "Map Width": {data["Map Width"]},', '  "Levels": [']
    for i, s in enumerate(data["Levels"]):
        comma = "," if i + 1 < len(data["Levels"]) else ""
        out.append("    " + json.dumps(s) + comma)
    out += ["  ]", "}"]
    return "\n".join(out) + "\n"
