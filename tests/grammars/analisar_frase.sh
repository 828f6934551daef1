#!/usr/bin/env bash
# Analyses one sentence with the real go.exe and a grammar, in a fresh
# temporary working directory, and compares the answer with the expected one.
#   analisar_frase.sh GO_EXE GRAMMAR SENTENCE EXPECTED
# SENTENCE is UTF-8; it becomes the query the way the program builds it
# (lower case, words joined by commas) in CP1252.
# EXPECTED is "-" (no parse), "*" (at least one parse) or the trees in the
# answer format, separated by " | " (order does not matter).
set -u -o pipefail
if [[ $# -ne 4 ]]; then
  echo "usage: $0 GO_EXE GRAMMAR SENTENCE EXPECTED" >&2
  exit 2
fi
go=$1 grammar=$2 sentence=$3 expected=$4

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp "$grammar" "$dir/gram.pl" || exit 2
# In CP1252 bytes: capitals (accented ones too) lowered, then everything but
# word characters and blanks dropped.
words=$(printf '%s' "$sentence" | iconv -f UTF-8 -t CP1252 |
  LC_ALL=C tr 'A-Z\300-\326\330-\336' 'a-z\340-\366\370-\376' |
  LC_ALL=C tr -cd '_ a-z\340\341\342\343\347\351\352\355\363\364\365\372\374' |
  LC_ALL=C tr -s ' ' | LC_ALL=C sed 's/^ //; s/ $//; s/ /,/g') || exit 2
printf '?- s([%s]).' "$words" > "$dir/consulta.pl" || exit 2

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
