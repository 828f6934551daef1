#!/usr/bin/env bash
# Checks that each assembled grammar is what go.exe and the program expect:
# CP1252 (Latin-1 letters only, no 0x80-0x9F), every line ended by CR LF
# (no LF without CR, no CR without LF), no encoding directive, and the
# dynamic declarations of morfo/4, desconhecida/1 and enclise/3.
#   verificar_bytes.sh GRAMMAR...
set -u -o pipefail
status=0
for file in "$@"; do
  problem=$(od -An -v -tx1 "$file" | tr -s ' \n' '\n' | grep -v '^$' | awk '
    { b = $1; n = NR - 1 }
    function bad(text) { print text; failed = 1; exit }
    b == "0a" && prev != "0d" { bad("LF without CR at byte " n) }
    prev == "0d" && b != "0a" { bad("CR without LF at byte " n - 1) }
    b ~ /^[89]/ { bad("byte 0x" b " (not a Latin-1 letter) at " n) }
    prev == "c3" && b ~ /^[89ab]/ { bad("UTF-8 sequence at byte " n - 1) }
    { prev = b }
    END {
      if (failed) exit
      if (NR == 0) print "empty file"
      else if (prev != "0a") print "last line without CR LF"
    }')
  if [[ -z $problem ]] && LC_ALL=C grep -aq '^:- *encoding' "$file"; then
    problem="encoding directive"
  fi
  for declaration in ':- dynamic morfo/4.' ':- dynamic desconhecida/1.' ':- dynamic enclise/3.'; do
    if [[ -z $problem ]] && ! LC_ALL=C grep -aqF "$declaration" "$file"; then
      problem="missing '$declaration'"
    fi
  done
  if [[ -n $problem ]]; then
    echo "$file: $problem"
    status=1
  fi
done
exit $status
