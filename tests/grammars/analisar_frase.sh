#!/usr/bin/env bash
# Analyses one sentence with the real go.exe and a grammar, in a fresh
# temporary working directory, and compares the answer with the expected one.
#   analisar_frase.sh GO_EXE GRAMMAR SENTENCE EXPECTED
# SENTENCE is UTF-8; compor_consulta turns it into the query the program
# would write. It is found through $COMPOR_CONSULTA, else in the build tree
# beside GO_EXE's folder (build/work/go.exe -> build/tools/compor_consulta).
# EXPECTED is "-" (no parse), "*" (at least one parse) or the trees in the
# answer format, separated by " | " (order does not matter).
set -u -o pipefail
if [[ $# -ne 4 ]]; then
  echo "usage: $0 GO_EXE GRAMMAR SENTENCE EXPECTED" >&2
  exit 2
fi
# go.exe runs in a folder of its own: a relative path would not reach it.
go=$(realpath -- "$1") grammar=$2 sentence=$3 expected=$4
compose=${COMPOR_CONSULTA:-$(dirname "$go")/../tools/compor_consulta}
if [[ ! -x $compose ]]; then
  echo "compor_consulta não encontrado em $compose (defina COMPOR_CONSULTA)" >&2
  exit 2
fi

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp "$grammar" "$dir/gram.pl" || exit 2
"$compose" "$sentence" > "$dir/consulta.pl" || exit 2

(cd "$dir" && timeout 60 "$go" 2>/dev/null)
status=$?
if [[ ! -f $dir/resultado.pl ]]; then
  echo "go.exe (status $status) wrote no resultado.pl"
  exit 1
fi
answer=$(iconv -f CP1252 -t UTF-8 "$dir/resultado.pl" | tr -d '\r') || exit 1
trees=$(printf '%s\n' "$answer" | grep -F '[' | sort)
others=$(printf '%s\n' "$answer" | grep -vF '[' | grep -v '^$')

fail() {
  echo "sentence: $sentence"
  echo "expected: $expected"
  echo "go.exe status $status, answer:"
  printf '%s\n' "$answer"
  exit 1
}

case $expected in
  -)
    [[ $status -eq 1 && -z $trees ]] || fail ;;
  '*')
    [[ $status -eq 0 && -n $trees && -z $others ]] || fail ;;
  *)
    wanted=$(printf '%s\n' "$expected" | sed 's/ | /\n/g' | sort)
    [[ $status -eq 0 && -z $others && $trees == "$wanted" ]] || fail ;;
esac
exit 0
