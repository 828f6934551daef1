#!/usr/bin/env bash
# The parse alone, on a file of sentences as typed: the readings of each
# sentence are taken once from go.exe (a grammar that writes them), then
# analise_repetida.pl analyses them all PASSES times with GRAMMAR loaded as
# go.exe loads it, and prints one pass's CPU time and inferences. With
# INSTRUCOES=1 it also counts the instructions of one pass under callgrind
# (the difference between three passes and none, divided), which a busy
# machine does not inflate; the garbage collector runs in the analysing
# thread (analise_repetida.pl), so identical runs count the same.
#
#   bench_analise.sh GO_EXE GRAMMAR SENTENCES [PASSES]
# The queries come from compor_consulta ($COMPOR_CONSULTA, else
# build/tools/compor_consulta beside GO_EXE's folder).
set -euo pipefail
GO_EXE="$(realpath "$1")"
GRAMMAR="$(realpath "$2")"
SENTENCES="$3"
PASSES="${4:-10}"
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
LOADER="$HERE/../../analyser/quorvella_go.pl"
COMPOSE="${COMPOR_CONSULTA:-$(dirname "$GO_EXE")/../tools/compor_consulta}"
[[ -x $COMPOSE ]] || { echo "compor_consulta não encontrado em $COMPOSE (defina COMPOR_CONSULTA)" >&2; exit 1; }
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

# A grammar that writes the sentence's words and the facts go.exe asserted
# for them, as one term.
printf '%s\r\n' \
  ':- dynamic morfo/4, desconhecida/1, enclise/3.' \
  "s(x, Ws, []) :- findall(morfo(A, B, C, D), morfo(A, B, C, D), M), findall(desconhecida(E), desconhecida(E), U), findall(enclise(F, G, H), enclise(F, G, H), P), append([M, U, P], Fs), writeq(frase(Ws, Fs)), write('.'), nl." \
  > "$WORK/gram.pl"
readings="$WORK/leituras.pl"
: > "$readings"
while IFS= read -r sentence || [[ -n $sentence ]]; do
  [[ -z $sentence || $sentence == \#* ]] && continue
  "$COMPOSE" "$sentence" > "$WORK/consulta.pl" || continue
  # In UTF-8, which writeq/1 writes without escapes and the reader takes back.
  (cd "$WORK" && LANG=C.UTF-8 LC_ALL=C.UTF-8 "$GO_EXE" 2>/dev/null | grep '^frase(' >> "$readings") || true
done < <(cut -f1 "$SENTENCES")
[[ -s $readings ]] || { echo "go.exe não mostrou as leituras de nenhuma frase" >&2; exit 1; }

run() { swipl --no-packs -f none "$HERE/analise_repetida.pl" -- "$LOADER" "$GRAMMAR" "$readings" "$1"; }
run "$PASSES"
if [[ ${INSTRUCOES:-0} == 1 ]]; then
  command -v valgrind >/dev/null || { echo "valgrind não instalado" >&2; exit 1; }
  count() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null swipl --no-packs -f none \
      "$HERE/analise_repetida.pl" -- "$LOADER" "$GRAMMAR" "$readings" "$1" 2>&1 >/dev/null |
      sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
  }
  none=$(count 0)
  three=$(count 3)
  python3 -c "print('instruções de uma passada: %.1f M' % ((int('$three') - int('$none')) / 3 / 1e6))"
fi
