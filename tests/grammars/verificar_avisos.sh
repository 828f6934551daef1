#!/usr/bin/env bash
# Every grammar loads in SWI-Prolog without an error or a warning. go.exe
# keeps a grammar's compiled form only after a load without any, so a
# warning (clauses of a predicate apart, a singleton variable) would also
# leave every run consulting the grammar from source.
#   verificar_avisos.sh GRAMMAR...
set -u
status=0
for grammar in "$@"; do
  messages=$(swipl -q -g "set_prolog_flag(encoding, iso_latin_1), consult('$grammar'), halt" -t 'halt(1)' 2>&1)
  if [[ -n $messages ]]; then
    echo "$(basename "$grammar"):"
    echo "$messages"
    status=1
  fi
done
exit $status
