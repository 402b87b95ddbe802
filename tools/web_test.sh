#!/usr/bin/env bash
# The browser build's test (tests/web/browser_test.mjs) in headless Chromium, on the site tools/web.sh made.
# Usage: tools/web_test.sh [NATIVE_BINARY]   (default build/release/spice-street; it draws the references
# and plays the native bot whose result lines the page must match)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/bootstrap.sh web
native="${1:-build/release/spice-street}"
[ -f build/web/site/index.html ] || { echo "build it first: tools/web.sh" >&2; exit 1; }
# The browser driver from the npm registry, at the versions package-lock.json names; the browser is Debian's.
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
exec node tests/web/browser_test.mjs build/web/site "$native" build/web/test-out
