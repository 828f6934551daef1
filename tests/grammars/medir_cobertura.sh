#!/usr/bin/env bash
# Measures how many sentences of a file (UTF-8, one a line; "#" lines and
# empty lines skipped) get at least one analysis, and lists the others.
#   medir_cobertura.sh GO_EXE GRAMMAR SENTENCES
# The queries come from compor_consulta, as analisar_frase.sh finds it.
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
  "$here/analisar_frase.sh" "$1" "$2" "$sentence" '*' >/dev/null
  case $? in
    0) parsed=$((parsed + 1)) ;;
    1) echo "sem análise: $sentence" ;;
    *) exit 2 ;;  # analisar_frase.sh said why
  esac
done < "$3"
if ((total > 0)); then
  echo "$parsed de $total frases analisadas ($((100 * parsed / total))%)"
fi
