#!/usr/bin/env bash
# Wall time of one go.exe run against the two-process baseline: lt-proc
# (the morphology) and swipl (the same grammar, the same readings, the same
# query) started one after the other. Median of hyperfine runs, for a short
# and a ten-word sentence, the compiled forms kept in the user's cache by
# the warm-up runs; then where go.exe's own time goes (--tempos): with the
# readings table and the cache, without the table (--sem-tabela), and
# without the cache (--sem-cache: go.exe's own Prolog, the libraries and
# the grammar all loaded from source, neither from the form built into
# go.exe nor from the user's cache).
#
#   bench_go.sh GO_EXE GRAMMAR [RUNS]
# The queries come from compor_consulta ($COMPOR_CONSULTA, else
# build/tools/compor_consulta beside GO_EXE's folder).
set -euo pipefail
GO_EXE="$(realpath "$1")"
GRAMMAR="$(realpath "$2")"
RUNS="${3:-30}"
FST=/usr/share/apertium/apertium-por-cat/por-cat.automorf.bin
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
COMPOSE="${COMPOR_CONSULTA:-$(dirname "$GO_EXE")/../tools/compor_consulta}"
[[ -x $COMPOSE ]] || { echo "compor_consulta não encontrado em $COMPOSE (defina COMPOR_CONSULTA)" >&2; exit 1; }

command -v hyperfine >/dev/null || { echo "hyperfine não instalado" >&2; exit 1; }
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

# Sentences as typed; the files get them as the front end writes them.
declare -A SENTENCES=(
  [curta]="o menino dorme"
  [dez_palavras]="o menino não comeu a maçã na cozinha da casa"
)

median_ms() {  # hyperfine JSON -> median wall time in ms
  python3 -c 'import json,sys; print("%.1f" % (json.load(open(sys.argv[1]))["results"][0]["median"]*1000))' "$1"
}
cpu_ms() {  # hyperfine JSON -> mean user + system time in ms
  python3 -c 'import json,sys; r=json.load(open(sys.argv[1]))["results"][0]; print("%.1f" % ((r["user"]+r["system"])*1000))' "$1"
}

# Wall time is what the user waits for; CPU time shows the same comparison
# without the noise of a busy machine.
printf '%-14s %10s %12s %8s %12s %14s %8s\n' "frase" "go.exe ms" "baseline ms" "razão" \
  "go.exe CPU" "baseline CPU" "razão"
for name in curta dez_palavras; do
  dir="$WORK/$name"
  mkdir -p "$dir"
  words="${SENTENCES[$name]}"
  "$COMPOSE" "$words" > "$dir/consulta.pl"
  cp "$GRAMMAR" "$dir/gram.pl"
  # The query's words, blank-separated, for the baseline's two halves.
  { "$COMPOSE" --palavras "$words" | tr ',' ' '; echo; } > "$dir/frase.txt"
  { "$COMPOSE" --palavras --utf8 "$words" | tr ',' ' '; echo; } > "$dir/frase_utf8.txt"

  # The baseline's readings: the very facts go.exe asserts, dumped once by a
  # grammar that writes them to standard output (a grammar may not open
  # files), quoted so that they read back whatever the locale.
  dump="$dir/dump"
  mkdir -p "$dump"
  cp "$dir/consulta.pl" "$dump/"
  printf '%s\r\n' \
    ':- dynamic morfo/4, desconhecida/1.' \
    "s(x, _, []) :- forall(morfo(A, B, C, D), (writeq(morfo(A, B, C, D)), write('.'), nl)), forall(desconhecida(E), (writeq(desconhecida(E)), write('.'), nl))." \
    > "$dump/gram.pl"
  (cd "$dump" && LANG=C LC_ALL=C "$GO_EXE" > "$dir/fatos.pl" 2>/dev/null) || true
  if ! grep -q '^morfo(' "$dir/fatos.pl"; then
    echo "go.exe não mostrou as leituras da frase \"$words\"." >&2
    exit 1
  fi
  baseline="lt-proc $FST < frase_utf8.txt > /dev/null && swipl --no-packs -f none $HERE/baseline.pl < /dev/null > /dev/null"

  if ! (cd "$dir" && "$GO_EXE" >/dev/null 2>&1); then
    echo "go.exe não analisou \"$words\" com $GRAMMAR:" >&2
    iconv -f cp1252 -t utf-8 "$dir/resultado.pl" >&2
    exit 1
  fi
  (cd "$dir" && hyperfine -N --warmup 3 --runs "$RUNS" --export-json go.json "$GO_EXE" >/dev/null 2>&1)
  (cd "$dir" && hyperfine --warmup 3 --runs "$RUNS" --export-json base.json "$baseline" >/dev/null 2>&1)
  g="$(median_ms "$dir/go.json")"
  b="$(median_ms "$dir/base.json")"
  gc="$(cpu_ms "$dir/go.json")"
  bc="$(cpu_ms "$dir/base.json")"
  printf '%-14s %10s %12s %8s %12s %14s %8s\n' "$name" "$g" "$b" "$(python3 -c "print('%.2f' % ($g / $b))")" \
    "$gc" "$bc" "$(python3 -c "print('%.2f' % ($gc / $bc))")"
done

echo
echo "Onde vai o tempo do go.exe (mediana de $RUNS execuções, ms):"
for name in curta dez_palavras; do
  for mode in "" --sem-tabela --sem-cache; do
    (cd "$WORK/$name" && for _ in $(seq "$RUNS"); do "$GO_EXE" --tempos $mode 2>&1 >/dev/null | grep 'tempos'; done) |
      python3 -c '
import re, statistics, sys
rows = [dict(re.findall(r"(\w+) ([\d.]+)", l.split("(ms):")[1])) for l in sys.stdin if "(ms):" in l]
keys = ["motor", "bibliotecas", "gramática", "morfologia", "análise", "diagnóstico", "total"]
med = {k: statistics.median(float(r[k]) for r in rows) for k in keys if all(k in r for r in rows)}
print("  %-13s %-18s " % (sys.argv[1], sys.argv[2] or "com tabela e cache") + " ".join("%s %.1f" % (k, v) for k, v in med.items()))
' "$name" "$mode"
  done
done
