#!/usr/bin/env python3
"""Fails on an #include in src/ that goes up the layer order or sideways between kitchens or hosts.

The layers, lowest first (docs/ARCHITECTURE.md explains each). A file may include its own folder and any
folder below it. Inside the engine, the hosts (platform/sdl, platform/web) sit beside the engine core:
they include it, it never includes them, and neither host includes the other. Inside stations/, each
kitchen's folder includes only itself and the stations' shared files; the files directly in stations/
are the kitchens' list and may name every kitchen.

    tools/check_includes.py [SRC_DIR]
"""
import pathlib
import re
import sys

LAYERS = [
    "platform",
    "art",
    "state",
    "services",
    "kitchen",
    "stations",
    "boosts",
    "upgrades",
    "progression",
    "screens",
    "scenes",
    "app",
]
HOSTS = {"sdl", "web"}
STATIONS_SHARED = "shared"

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def place(path: str):
    """(layer, part) of a path below src/; part is the host or kitchen folder, or None."""
    parts = path.split("/")
    layer = parts[0]
    part = None
    if layer == "platform" and len(parts) > 2 and parts[1] in HOSTS:
        part = parts[1]
    elif layer == "stations" and len(parts) > 2:
        part = parts[1]
    return layer, part


def verdict(source: str, target: str):
    """None when `source` may include `target`, else the reason it may not."""
    src_layer, src_part = place(source)
    dst_layer, dst_part = place(target)
    if dst_layer not in LAYERS:
        return None  # not a folder of src/ (a generated header, a third-party one)
    if src_layer not in LAYERS:
        return f"{src_layer}/ is not in the layer order"
    if LAYERS.index(dst_layer) > LAYERS.index(src_layer):
        return f"{src_layer}/ is below {dst_layer}/"
    if src_layer != dst_layer or src_part == dst_part:
        return None
    if src_layer == "platform":
        if src_part is None:
            return f"the engine core does not know the {dst_part} host"
        if dst_part is not None:
            return f"the {src_part} host does not include the {dst_part} host"
        return None
    # stations/: a kitchen includes the shared files, never another kitchen
    if dst_part is None or dst_part == STATIONS_SHARED:
        return None
    if src_part is None:
        return None  # the kitchens' list
    return f"kitchen {src_part} does not include kitchen {dst_part}"


def main() -> int:
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent / "src")
    faults = []
    for file in sorted(src.rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        source = file.relative_to(src).as_posix()
        text = file.read_text(encoding="utf-8")
        for match in INCLUDE.finditer(text):
            reason = verdict(source, match.group(1))
            if reason:
                line = text.count("\n", 0, match.start()) + 1
                faults.append(f"src/{source}:{line}: includes {match.group(1)}: {reason}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
