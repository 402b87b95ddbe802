#!/usr/bin/env bash
# Builds everything with the sanitizers and warnings as errors, then runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/bootstrap.sh web
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DSPICE_SANITIZE=ON -DSPICE_WERROR=ON >/dev/null
cmake --build build/test -j"${JOBS:-$(nproc)}"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build/test && ctest --output-on-failure -j"${JOBS:-$(nproc)}" --timeout 600)
# The whole test binary in one process, shuffled, three times over: no test may lean on what another left.
# It runs on one core beside the browser build and its test (ONE_PROCESS_REPEAT=1 for a quicker run); the
# level gate, which only replays levels with the bot, runs once under ctest and is left out of it.
(cd build/test && ./spice_tests --gtest_shuffle --gtest_repeat="${ONE_PROCESS_REPEAT:-3}" --gtest_brief=1 \
  --gtest_filter='-*LevelGate*' >one-process.log 2>&1) &
one_process=$!
trap 'kill "$one_process" 2>/dev/null || true' EXIT
# The browser build, and its test in headless Chromium (the desktop test binary draws its references).
SPICE_NATIVE=build/test/spice-street tools/web.sh
tools/web_test.sh build/test/spice-street
if ! wait "$one_process"; then
  grep -B5 -A30 -m3 'FAILED\|ERROR: AddressSanitizer\|runtime error' build/test/one-process.log || tail -50 build/test/one-process.log
  exit 1
fi
echo "one-process run: every test passed ${ONE_PROCESS_REPEAT:-3} time(s) in shuffled order"
