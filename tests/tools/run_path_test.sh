#!/usr/bin/env bash
# Fails when a program's run path (RPATH or RUNPATH) has an empty or a
# relative entry: the loader would take a library from the directory the
# program runs in, which for these programs is a folder of the user's.
#   run_path_test.sh PROGRAM...
set -euo pipefail
status=0
for program in "$@"; do
  [[ -n $program ]] || continue
  while IFS= read -r path; do
    if [[ -z $path ]] ||
       ! awk -F: '{ for (i = 1; i <= NF; i++) if ($i !~ /^\// && $i !~ /^\$ORIGIN/) exit 1 }
                  /:$/ { exit 1 }' <<< "$path"; then
      echo "FALHOU $program: caminho de bibliotecas com entrada vazia ou relativa: [$path]"
      status=1
    fi
  done < <(readelf -d "$program" | sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]$/\2/p')
done
exit "$status"
