#!/usr/bin/env bash
# Builds everything with the sanitizers and warnings as errors, then runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/bootstrap.sh
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DSPICE_SANITIZE=ON -DSPICE_WERROR=ON >/dev/null
cmake --build build/test -j"${JOBS:-$(nproc)}"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd build/test
ctest --output-on-failure -j"${JOBS:-$(nproc)}" --timeout 600
