#!/usr/bin/env python3
"""Prints the size of the browser build as a web server sends it (gzip), by part, and fails above the limit.

Usage: tools/web_size.py SITE_DIR [--limit-mb 5]
"""
import argparse
import gzip
import os
import sys

PARTS = [
    ("wasm", lambda f: f.endswith(".wasm")),
    ("art", lambda f: f.endswith(".png") or f.startswith("emoji")),
    ("fonts", lambda f: f.startswith("fonts/")),
    ("script", lambda f: f.endswith(".js")),
    ("data", lambda f: f.endswith(".data")),
    ("page", lambda f: True),
]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("--limit-mb", type=float, default=5.0)
    args = parser.parse_args()
    totals = {name: [0, 0] for name, _ in PARTS}
    for d, _, names in os.walk(args.site):
        for n in names:
            path = os.path.join(d, n)
            rel = os.path.relpath(path, args.site)
            raw = open(path, "rb").read()
            sent = len(gzip.compress(raw, compresslevel=9))
            part = next(name for name, match in PARTS if match(rel))
            totals[part][0] += len(raw)
            totals[part][1] += sent
    raw_total = sum(t[0] for t in totals.values())
    sent_total = sum(t[1] for t in totals.values())
    for name, (raw, sent) in totals.items():
        print(f"  {name:7s} {raw / 1024:9.1f} KiB  {sent / 1024:9.1f} KiB gzip")
    print(f"  {'total':7s} {raw_total / 1024:9.1f} KiB  {sent_total / 1024:9.1f} KiB gzip (limit {args.limit_mb} MB)")
    if sent_total > args.limit_mb * 1000 * 1000:
        print(f"web build too large: {sent_total} bytes compressed, limit {args.limit_mb} MB", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
