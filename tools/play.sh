#!/usr/bin/env bash
# Builds the game (optimised) and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/bootstrap.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DSPICE_TESTS=OFF -DSPICE_BENCH=OFF >/dev/null
cmake --build build/release -j"$(nproc)" --target spice-street
exec build/release/spice-street "$@"
