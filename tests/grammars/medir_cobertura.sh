#!/usr/bin/env bash
# Measures how many sentences of a file (UTF-8, one a line; "#" lines and
# empty lines skipped) get at least one analysis, and lists the others.
#   medir_cobertura.sh GO_EXE GRAMMAR SENTENCES
set -u
if [[ $# -ne 3 ]]; then
  echo "usage: $0 GO_EXE GRAMMAR SENTENCES" >&2
  exit 2
fi
here=$(dirname "$0")
total=0 parsed=0
while IFS= read -r line || [[ -n $line ]]; do
  [[ -z $line || $line == \#* ]] && continue
  sentence=${line%%$'\t'*}
  total=$((total + 1))
  if "$here/analisar_frase.sh" "$1" "$2" "$sentence" '*' >/dev/null; then
    parsed=$((parsed + 1))
  else
    echo "sem análise: $sentence"
  fi
done < "$3"
if ((total > 0)); then
  echo "$parsed de $total frases analisadas ($((100 * parsed / total))%)"
fi
