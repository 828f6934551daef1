#!/usr/bin/env bash
# Installs what is missing, builds everything and prepares build/work,
# the directory the program runs in (go.exe and the grammars side by side).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${QUORVELLA_BUILD_DIR:-$ROOT/build}"

"$ROOT/scripts/install-deps.sh"
LAUNCHER=()
# ccache, when present, lets several build folders share compiled objects.
if command -v ccache >/dev/null; then LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${LAUNCHER[@]}" >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
