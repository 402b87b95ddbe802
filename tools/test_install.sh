#!/usr/bin/env bash
# Installs a build into a temporary prefix and starts the installed game from another directory, so the
# installed layout (binary, data, icons, menu entry) is proven rather than assumed.
# Usage: tools/test_install.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

prefix="$tmp/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
game="$prefix/bin/spice-street"
data="$prefix/share/spice-street"
for f in "$game" "$data/assets/GameData.json" "$data/icons/spice-street-128.png" \
         "$prefix/share/applications/spice-street.desktop"; do
  [ -s "$f" ] || fail "missing $f"
done
for size in 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/spice-street.png"
  [ -s "$icon" ] || fail "missing $icon"
  [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "$icon is not a PNG"
done
desktop-file-validate "$prefix/share/applications/spice-street.desktop" || fail "the desktop entry does not validate"

# Started from elsewhere, the installed game draws its first scene.
mkdir "$tmp/elsewhere"
cd "$tmp/elsewhere"
"$game" --headless --seconds 1 --data-dir "$tmp/save" --screenshot "$tmp/shot.png" >/dev/null 2>&1 \
  || fail "the installed game did not start"
[ "$(head -c 8 "$tmp/shot.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "no screenshot"

# It reads the installed level file: a broken one is reported by its installed path.
cp "$data/assets/GameData.json" "$tmp/GameData.json"
echo '{' > "$data/assets/GameData.json"
set +e
out=$("$game" --headless --seconds 0.1 --data-dir "$tmp/save" 2>&1)
rc=$?
set -e
[ "$rc" -eq 2 ] || fail "a broken installed level file gave exit code $rc, not 2"
grep -qF "$data/assets/GameData.json" <<<"$out" || fail "the error does not name the installed file: $out"

# Without any data, one line says where the game looked.
rm -rf "$data/assets"
set +e
out=$("$game" --headless --seconds 0.1 --data-dir "$tmp/save" 2>&1)
rc=$?
set -e
[ "$rc" -eq 2 ] || fail "missing data gave exit code $rc, not 2"
[ "$(wc -l <<<"$out")" -eq 1 ] || fail "missing data should be one line: $out"
grep -qF "looked in $data" <<<"$out" || fail "the line does not name the installed data folder: $out"
echo "install test: installed layout works"
