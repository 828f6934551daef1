#!/usr/bin/env bash
# Assembles small grammars with montar_gramatica.cmake and checks the bytes:
# UTF-8 LF parts become one CP1252 CR LF file; a part with a stray CR or
# with a character outside Latin-1 stops the build and leaves the old file
# whole.
#   testar_montagem.sh CMAKE SCRIPT ICONV
set -u -o pipefail
cmake=$1 script=$2 iconv=$3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
check() { # description, condition result
  if [[ $2 -ne 0 ]]; then echo "FAIL: $1"; failures=$((failures + 1)); fi
}
assemble() { # output, parts...
  local output=$1; shift
  local IFS='|'
  "$cmake" -DSAIDA="$output" -DPARTES="$*" -DICONV="$iconv" -P "$script" >/dev/null 2>&1
}

printf 'a(maçã).\n' > "$dir/um.pl"
printf '%% fim sem LF\nb.' > "$dir/dois.pl"
assemble "$dir/g.pl" "$dir/um.pl" "$dir/dois.pl"
check "two parts assemble" $?
expected=$(printf 'a(ma\xe7\xe3).\r\n\r\n%% fim sem LF\r\nb.\r\n' | od -An -tx1)
[[ $(od -An -tx1 "$dir/g.pl") == "$expected" ]]
check "CP1252 bytes, CR LF, a blank line between parts, a final CR LF" $?
assemble "$dir/g2.pl" "$dir/um.pl" "$dir/dois.pl" && cmp -s "$dir/g.pl" "$dir/g2.pl"
check "the same parts give the same bytes" $?

printf 'a(maçã).\r\n' > "$dir/crlf.pl"
assemble "$dir/g3.pl" "$dir/crlf.pl" && [[ $(od -An -tx1 "$dir/g3.pl") == $(printf 'a(ma\xe7\xe3).\r\n' | od -An -tx1) ]]
check "a part with CR LF line ends is read as LF" $?

cp "$dir/g.pl" "$dir/antes.pl"
printf 'a.\rb.\n' > "$dir/cr.pl"
assemble "$dir/g.pl" "$dir/cr.pl"
[[ $? -ne 0 ]]; check "a stray CR is refused" $?
cmp -s "$dir/g.pl" "$dir/antes.pl"
check "the old file stays after a refused part" $?

printf 'a. %% travessão \xe2\x80\x94\n' > "$dir/fora.pl"
assemble "$dir/g.pl" "$dir/um.pl" "$dir/fora.pl"
[[ $? -ne 0 ]]; check "a character outside Latin-1 is refused" $?
cmp -s "$dir/g.pl" "$dir/antes.pl"
check "the old file stays after a character outside Latin-1" $?
[[ -z $(find "$dir" -name '*.tmp') ]]
check "no temporary file is left behind" $?

assemble "$dir/novo.pl" "$dir/um.pl" "$dir/nao_existe.pl"
[[ $? -ne 0 && ! -e $dir/novo.pl ]]
check "a missing part fails and writes nothing" $?
exit $((failures > 0))
