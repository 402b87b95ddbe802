#!/usr/bin/env bash
# Builds the browser version of the game into build/web/site: a folder any static web server can serve
# (tools/serve-web.sh serves it on this machine). Needs the desktop binary for the art it bakes; set
# SPICE_NATIVE to use one already built, otherwise build/release is built.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/bootstrap.sh web
export NODE_PATH=/usr/share/nodejs # Debian's emscripten finds its JavaScript helpers (acorn) there
jobs="${JOBS:-$(nproc)}"

native="${SPICE_NATIVE:-}"
if [ -z "$native" ]; then
  cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DSPICE_TESTS=OFF -DSPICE_BENCH=OFF >/dev/null
  cmake --build build/release -j"$jobs" --target spice-street
  native=build/release/spice-street
fi

# Emscripten's prebuilt system libraries live in its cache, which it writes to; a user who cannot write
# the system's gets a private copy.
if [ -z "${EM_CACHE:-}" ] && [ ! -w /usr/share/emscripten/cache ]; then
  export EM_CACHE="$PWD/build/em-cache"
  [ -d "$EM_CACHE/sysroot" ] || { mkdir -p "$EM_CACHE"; cp -a /usr/share/emscripten/cache/. "$EM_CACHE/"; }
fi
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
emcmake cmake -S . -B build/web -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >/dev/null
cmake --build build/web -j"$jobs"

site=build/web/site
rm -rf "$site.new"
mkdir -p "$site.new/fonts"
"$native" --export-web-art "$site.new"
cp build/web/spice-street.js build/web/spice-street.wasm build/web/spice-street.data "$site.new/"
cp src/platform/web/page/{index.html,game.js,audio-worklet.js,manifest.webmanifest} "$site.new/"
# The game's catalogs, for the page's own texts, and the list of their codes.
mkdir -p "$site.new/lang"
cp assets/lang/*.po "$site.new/lang/"
# One installed-app manifest per language, its description from the catalog.
python3 - "$site.new" <<'PY'
import json, pathlib, re, sys
site = pathlib.Path(sys.argv[1])
manifest = json.loads(pathlib.Path("src/platform/web/page/manifest.webmanifest").read_text())
codes = ["en"]
for po in sorted(pathlib.Path("assets/lang").glob("*.po")):
    entries = dict(re.findall(r'^msgid (".*")\nmsgstr (".*")$', po.read_text(), re.M))
    found = entries.get(json.dumps(manifest["description"], ensure_ascii=False))
    local = dict(manifest, description=json.loads(found)) if found and found != '""' else manifest
    (site / f"manifest-{po.stem}.webmanifest").write_text(json.dumps(local, ensure_ascii=False, indent=2))
    codes.append(po.stem)
(site / "lang" / "index.json").write_text(json.dumps(codes))
PY
for font in Quicksand-Bold Quicksand-Medium; do
  cp "/usr/share/fonts/truetype/quicksand/$font.ttf" "$site.new/fonts/"
done
# The offline copy: every file of this build with its SHA-256 (the page itself as "./"), under a version
# made from them.
python3 - "$site.new" <<'PY'
import hashlib, json, os, sys
site = sys.argv[1]
files = sorted(os.path.relpath(os.path.join(d, f), site) for d, _, fs in os.walk(site) for f in fs)
digest = hashlib.sha256()
sums = {}
for f in files:
    with open(os.path.join(site, f), "rb") as h:
        sums["./" if f == "index.html" else f] = hashlib.sha256(h.read()).hexdigest()
    digest.update(f.encode() + b"\0" + bytes.fromhex(sums["./" if f == "index.html" else f]))
template = open("src/platform/web/page/sw.js").read()
sw = template.replace("'@VERSION@'", json.dumps(digest.hexdigest()[:16])).replace("@FILES@", json.dumps(sums, indent=0))
open(os.path.join(site, "sw.js"), "w").write(sw)
PY
rm -rf "$site"
mv "$site.new" "$site"
python3 tools/web_size.py "$site"
