#!/usr/bin/env bash
# Writes the store-listing and review pictures (menu, map, upgrade window, shop, kitchen dialogs, the
# counter, a gift opening) as PNG files into DIR: the picture generators are disabled tests of the test
# binary, run here alone. Usage: tools/pictures.sh DIR
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:?usage: tools/pictures.sh DIR}"
mkdir -p "$dir"
dir="$(cd "$dir" && pwd)"
tools/bootstrap.sh
cmake -S . -B build/pictures -DCMAKE_BUILD_TYPE=Release -DSPICE_BENCH=OFF >/dev/null
cmake --build build/pictures -j"${JOBS:-$(nproc)}" --target spice_tests
cd build/pictures
SPICE_PICTURES_DIR="$dir" ./spice_tests --gtest_also_run_disabled_tests --gtest_filter='*.DISABLED_*' --gtest_brief=1
ls "$dir"/*.png | wc -l | xargs echo "pictures in $dir:"
