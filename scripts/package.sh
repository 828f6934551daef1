#!/usr/bin/env bash
# Builds Quorvella and makes its Debian package with CPack:
# build/pacote/quorvella_<versão>_<arquitetura>.deb; then checks it with lintian.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${QUORVELLA_BUILD_DIR:-$ROOT/build}"
OUT="$BUILD/pacote"

"$ROOT/scripts/build.sh"

rm -rf "$OUT"
cpack --config "$BUILD/CPackConfig.cmake" -B "$OUT"
rm -rf "$OUT/_CPack_Packages"
deb=$(echo "$OUT"/quorvella_*.deb)

status=0
report=$(lintian --fail-on error "$deb" 2>&1) || status=$?
echo "lintian:"
grep -v "running with root privileges" <<<"$report" || echo "  nada a relatar"
if ((status != 0)); then
  echo "lintian encontrou erros no pacote" >&2
  exit 1
fi
echo "Pacote: $deb"
echo "Para instalar: sudo apt-get install $deb"
