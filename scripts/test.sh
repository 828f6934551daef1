#!/usr/bin/env bash
# Builds everything and runs every test: the whole suite with ctest, then
# core/ and its tests again under AddressSanitizer and UBSan.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${QUORVELLA_BUILD_DIR:-$ROOT/build}"
ASAN_BUILD="${BUILD}-asan"

"$ROOT/scripts/build.sh"

status=0
(cd "$BUILD" && ctest --output-on-failure -j"$(nproc)" --timeout 600) || status=1

SAN="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S "$ROOT" -B "$ASAN_BUILD" -DQUORVELLA_CORE_ONLY=ON -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="$SAN" -DCMAKE_EXE_LINKER_FLAGS="$SAN" >/dev/null
cmake --build "$ASAN_BUILD" -j"$(nproc)"
(cd "$ASAN_BUILD" && ctest --output-on-failure -j"$(nproc)" --timeout 600) || status=1

exit $status
