#!/usr/bin/env bash
# Builds the optimised game and packs it as a Debian package (build/release/spice-street_*.deb), which must
# pass lintian with no error.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/bootstrap.sh package
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DSPICE_TESTS=OFF -DSPICE_BENCH=OFF >/dev/null
cmake --build build/release -j"${JOBS:-$(nproc)}" --target spice-street
(cd build/release && cpack -G DEB >/dev/null)
deb=$(ls build/release/spice-street_*.deb)
lintian --fail-on error "$deb"
echo "$deb"
