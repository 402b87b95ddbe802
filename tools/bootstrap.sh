#!/usr/bin/env bash
# Installs, when missing, every Debian package the game needs to build, run and test.
# Usage: tools/bootstrap.sh [web|bench|package]
set -euo pipefail
packages=(build-essential cmake pkg-config python3
          libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
          nlohmann-json3-dev libsqlite3-dev libgtest-dev libbenchmark-dev
          fonts-noto-color-emoji fonts-comfortaa fonts-quicksand
          desktop-file-utils dpkg-dev)
# tools/bootstrap.sh bench: also what the benchmarks' windowed and disk measures need (Xvfb, strace).
if [ "${1:-}" = bench ]; then
  packages+=(xvfb strace)
fi
# tools/bootstrap.sh web: also what the browser build and its test need (Emscripten, Chromium).
if [ "${1:-}" = web ]; then
  packages+=(emscripten chromium)
  # npm for the test's browser driver (a Node.js from elsewhere may bring its own npm).
  command -v npm >/dev/null || packages+=(nodejs npm)
fi
# tools/bootstrap.sh package: also the checker the Debian package must pass.
[ "${1:-}" = package ] && packages+=(lintian)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
