"""What the pair benchmarks share: the bare SDL programs they are measured against (built here from
bench/floor_*.c), their common command line, and the median of each pair's ratio."""
import argparse, os, statistics, subprocess, sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)


def build_floor(name, out_dir):
    """Builds bench/<name>.c (floor_start or floor_frame) into out_dir and returns its path."""
    exe = os.path.join(out_dir, name)
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "sdl2"], capture_output=True, text=True,
                           check=True).stdout.split()
    subprocess.run(["cc", "-O2", os.path.join(HERE, name + ".c"), *flags, "-o", exe], check=True)
    return exe


def parser(doc, program="spice-street", build="release"):
    """--game (the program measured, in build/<build> by default), --pairs and --cores."""
    ap = argparse.ArgumentParser(description=doc, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--game", default=os.path.join(ROOT, "build", build, program))
    ap.add_argument("--pairs", type=int, default=7)
    ap.add_argument("--cores", default="", help="run everything on these cores only (taskset -c)")
    return ap


def check(args, display=False):
    if display and not os.environ.get("DISPLAY"):
        sys.exit("needs a display: for example `Xvfb :57 &` and DISPLAY=:57")
    if not os.path.exists(args.game):
        sys.exit(f"nothing at {args.game}: build it first (see the README's benchmark section)")


def pinned(cmd, cores):
    return ["taskset", "-c", cores, *cmd] if cores else cmd


def ratio(pairs):
    """The median of game / bare over the pairs, and each pair's ratio as text."""
    return statistics.median(g / b for g, b in pairs), " ".join("%.2f" % (g / b) for g, b in pairs)
