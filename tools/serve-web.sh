#!/usr/bin/env bash
# Serves the browser build (made by tools/web.sh) on this machine: open http://127.0.0.1:8080/ in a browser.
# Usage: tools/serve-web.sh [PORT]
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/web/site/index.html ] || { echo "build it first: tools/web.sh" >&2; exit 1; }
exec python3 -m http.server --bind 127.0.0.1 --directory build/web/site "${1:-8080}"
