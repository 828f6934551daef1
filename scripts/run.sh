#!/usr/bin/env bash
# Builds Quorvella and opens it in its working directory, build/work.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${QUORVELLA_BUILD_DIR:-$ROOT/build}"

"$ROOT/scripts/build.sh"

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "Quorvella: não há tela gráfica (DISPLAY não está definido)." >&2
  echo "Abra-o numa sessão gráfica, ou num servidor X virtual:" >&2
  echo "  xvfb-run -a $ROOT/scripts/run.sh" >&2
  exit 1
fi

cd "$BUILD/work"
exec "$BUILD/app/quorvella" --diretorio "$BUILD/work"
