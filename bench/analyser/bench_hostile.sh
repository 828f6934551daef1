#!/usr/bin/env bash
# go.exe under the loads that a careless or hostile grammar brings:
#  - a 64 MB grammar of plain clauses: wall and processor time of the run,
#    peak memory, and the answer;
#  - gram.pl rewritten in place, with the same text, while go.exe consults
#    it, N times: how many answers were a (false) error;
#  - grammars that run away with memory: peak memory and the answer.
#
#   bench_hostile.sh GO_EXE [REWRITES]
set -euo pipefail
GO_EXE="$(realpath "$1")"
REWRITES="${2:-40}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
cd "$WORK"

# Runs go.exe here; prints "exit wall_s cpu_s peak_kB" and the answer's lines.
run() {
  /usr/bin/time -f "%x %e %U+%S %M" -o tempo "$GO_EXE" 2>/dev/null || true
  read -r code wall cpu peak < <(tail -n 1 tempo)
  echo "  saída $code, ${wall} s reais, ${cpu} s de CPU, pico ${peak} kB"
  iconv -f CP1252 -t UTF-8 resultado.pl 2>/dev/null | cut -c1-160 | sed 's/^/  | /' | head -3
}

lexicon() {  # a grammar of about $1 bytes of plain clauses
  python3 - "$1" <<'PY'
import sys
size = int(sys.argv[1])
out = [":- dynamic morfo/4.", ":- dynamic desconhecida/1.", "s(s(a)) --> [a]."]
total = sum(len(l) + 2 for l in out)
i = 0
while True:
    l = "lexico(palavra_%d, lema_%d, n, t(m, sg, 3, _))." % (i, i)
    if total + len(l) + 2 > size: break
    out.append(l); total += len(l) + 2; i += 1
open("gram.pl", "wb").write(("\r\n".join(out) + "\r\n").encode("latin-1"))
PY
}

printf '?- s([a]).' > consulta.pl
echo "Gramática de 64 MB de cláusulas simples:"
lexicon $((64 * 1024 * 1024))
run

echo "gram.pl regravado no lugar (o mesmo texto) durante a carga, $REWRITES vezes:"
lexicon $((2 * 1024 * 1024))
cp gram.pl original.pl
false_errors=0; answered=0; dropped=0
for _ in $(seq "$REWRITES"); do
  rm -f resultado.pl
  "$GO_EXE" 2>/dev/null & pid=$!
  sleep 0.05
  python3 - <<'PY'
import time
data = open("original.pl", "rb").read()
with open("gram.pl", "r+b") as f:      # in place: truncate, half, pause, rest
    f.truncate(0); f.write(data[:len(data)//2]); f.flush(); time.sleep(0.3)
    f.write(data[len(data)//2:])
PY
  code=0; wait "$pid" || code=$?
  if [ "$code" = 5 ]; then dropped=$((dropped + 1))
  elif grep -q "^Erro" resultado.pl 2>/dev/null; then false_errors=$((false_errors + 1))
  else answered=$((answered + 1)); fi
done
echo "  $false_errors erros falsos, $answered respostas da gramática, $dropped descartadas (pedido mudou)"

echo "Átomos sem fim (limite de memória do go.exe):"
printf '%s\r\n' "g(A) :- atom_concat(A, A, B), g(B)." \
  "s(x) --> [a], {format(atom(X), '~*c', [100000, 0'a]), length(L, 100), maplist(=(X), L), atomic_list_concat(L, A), g(A)}." > gram.pl
run
echo "Cláusulas sem fim:"
printf '%s\r\n' "s(x) --> [a], {enche(0)}." \
  "enche(N) :- format(atom(A), '~w ~*c', [N, 10000, 0'a]), assertz(f(A)), N1 is N+1, enche(N1)." > gram.pl
run
