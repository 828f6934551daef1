#!/usr/bin/env bash
# Measures a grammar on a file of sentences (UTF-8, one a line; "#" lines,
# empty lines and anything after a TAB skipped): how many get at least one
# analysis, the slowest go.exe run (CPU seconds), and the sentences of up to 12 words with
# more than 5 analyses. With -v, one line per sentence:
#   parses<TAB>seconds<TAB>sentence   (parses 0: no analysis; "lim": a limit)
#   medir_conjunto.sh [-v] GO_EXE GRAMMAR SENTENCES
# The same query as the program's (see analisar_frase.sh); three runs at a time.
set -u -o pipefail
verbose=0
if [[ ${1-} == -v ]]; then verbose=1; shift; fi
if [[ $# -ne 3 ]]; then
  echo "usage: $0 [-v] GO_EXE GRAMMAR SENTENCES" >&2
  exit 2
fi
go=$(realpath "$1") grammar=$(realpath "$2") sentences=$3
# The query is made by the program's own rule (compor_consulta), found as
# analisar_frase.sh finds it.
COMPOR_CONSULTA=$(realpath -- "${COMPOR_CONSULTA:-$(dirname "$go")/../tools/compor_consulta}" 2>/dev/null)
if [[ ! -x $COMPOR_CONSULTA ]]; then
  echo "compor_consulta não encontrado (defina COMPOR_CONSULTA)" >&2
  exit 2
fi
export COMPOR_CONSULTA

one() {
  local go=$1 grammar=$2 sentence=$3 dir seconds status answer n more
  dir=$(mktemp -d)
  cp "$grammar" "$dir/gram.pl"
  "$COMPOR_CONSULTA" "$sentence" > "$dir/consulta.pl" || { rm -rf "$dir"; return 1; }
  # CPU time (user + system) of go.exe: other work on a busy machine would
  # only lengthen the wall time.
  # A run stopped by the wall-clock bound (status 3) after little CPU time
  # only met a busy machine: it runs again, up to three times.
  TIMEFORMAT='%U %S'
  for try in 1 2 3; do
    rm -f "$dir/resultado.pl"
    { time { (cd "$dir" && timeout 60 "$go" >/dev/null 2>&1); status=$?; }; } 2> "$dir/tempo"
    seconds=$(awk '{ print $1 + $2 }' "$dir/tempo")
    [[ $status -eq 3 ]] && awk -v s="$seconds" 'BEGIN { exit !(s < 1) }' || break
  done
  answer=$(iconv -f CP1252 -t UTF-8 "$dir/resultado.pl" 2>/dev/null | tr -d '\r')
  rm -rf "$dir"
  n=$(printf '%s\n' "$answer" | grep -cF '[')
  more=$(printf '%s\n' "$answer" | sed -n 's/^Há mais \([0-9]*\) análises.*/\1/p')
  [[ -n $more ]] && n=$((n + more))
  [[ $status -eq 3 ]] && n=lim
  printf '%s\t%.2f\t%s\n' "$n" "$seconds" "$sentence"
}
export -f one

grep -v '^#' "$sentences" | cut -f1 | grep -v '^[[:space:]]*$' |
  tr '\n' '\0' | xargs -0 -P3 -I{} bash -c 'one "$@"' _ "$go" "$grammar" {} |
  awk -F'\t' -v verbose=$verbose '
    { total++; if ($1 != "0" && $1 != "lim") parsed++; else failed[++nf] = $3
      if ($2 + 0 > slowest) slowest = $2 + 0
      if ($1 != "lim" && $1 + 0 > 5 && split($3, w, " ") <= 12) many[++nm] = $1 " análises: " $3
      if (verbose) print }
    END {
      for (i = 1; i <= nf; i++) print "sem análise: " failed[i]
      for (i = 1; i <= nm; i++) print "mais de 5: " many[i]
      printf "%d de %d analisadas (%.0f%%); execução mais lenta %.2f s de CPU; %d frases de até 12 palavras com mais de 5 análises\n",
        parsed, total, total ? 100 * parsed / total : 0, slowest, nm }'
