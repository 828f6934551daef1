#!/usr/bin/env bash
# The word where every attempt fails, for the sentences of a table
# ("sentence<TAB>message"), under one grammar: the workbench gives go.exe's
# very answers; each line whose message differs is named.
#   verificar_diagnostico.sh BANCADA GRAMMAR TABLE
set -u
bancada=$1 grammar=$2 table=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
grep -v '^#' "$table" | grep -v '^$' | cut -f1 > "$work/frases.txt"
"$bancada" -q -j 1 -o "$work/r.tsv" "$work/frases.txt" "$grammar" > /dev/null
[[ -f $work/r.tsv ]] || { echo "a bancada não escreveu o relatório"; exit 1; }
status=0
while IFS=$'\t' read -r sentence expected; do
  [[ -z $sentence || $sentence == \#* ]] && continue
  got=$(awk -F'\t' -v s="$sentence" 'NR > 1 && $2 == s { print $9 }' "$work/r.tsv")
  if [[ $got != *"$expected"* ]]; then
    echo "FALHOU: \"$sentence\""
    echo "  esperado: $expected"
    echo "  resposta: $got"
    status=1
  fi
done < "$table"
exit $status
