# Helpers for the package tests: the package made by the fixture, a tree
# unpacked from it, the program started from a tree as the menu would start
# it (no arguments, a given HOME, no XDG_DATA_HOME), offscreen.
set -euo pipefail

fail() {
  echo "FALHA: $*" >&2
  exit 1
}

# The one .deb in the folder $1.
package_file() {
  local files=("$1"/quorvella_*.deb)
  [[ ${#files[@]} -eq 1 && -f ${files[0]} ]] || fail "nenhum pacote em $1"
  echo "${files[0]}"
}

# A fresh temporary folder, removed when the test ends (with the program).
SCRATCH=$(mktemp -d /tmp/quorvella-pacote-XXXXXX)
PROGRAM_PID=
cleanup() {
  if [[ -n $PROGRAM_PID ]]; then kill "$PROGRAM_PID" 2>/dev/null || true; fi
  rm -rf "$SCRATCH"
}
trap cleanup EXIT

# unpack DEB FOLDER
unpack() {
  dpkg-deb -x "$1" "$2"
}

# start_program TREE HOME: the tree's quorvella, in the background.
start_program() {
  local tree=$1 home=$2
  mkdir -p "$home"
  (cd "$home" && exec env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 \
     QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$home" \
     "$tree/usr/bin/quorvella" >"$home/saida.txt" 2>&1) &
  PROGRAM_PID=$!
}

# wait_until DESCRIPTION COMMAND...: up to 60 s, while the program runs.
wait_until() {
  local what=$1
  shift
  for _ in $(seq 600); do
    if "$@"; then return 0; fi
    if ! kill -0 "$PROGRAM_PID" 2>/dev/null; then
      fail "o programa terminou antes de: $what; a saída: $(cat "$HOME_DIR/saida.txt" 2>/dev/null)"
    fi
    sleep 0.1
  done
  fail "60 s sem: $what"
}

stop_program() {
  kill -0 "$PROGRAM_PID" 2>/dev/null || fail "o programa não estava mais aberto"
  kill "$PROGRAM_PID"
  wait "$PROGRAM_PID" 2>/dev/null || true
  PROGRAM_PID=
}

same_bytes() {
  cmp -s "$1" "$2" || fail "$1 e $2 diferem"
}
