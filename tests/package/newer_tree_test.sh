#!/usr/bin/env bash
# A newer tree, somewhere else, started over the same home: the grammar the
# person changed is kept and the new one put beside it; a grammar the person
# left alone is replaced; go.exe follows the tree.
source "$(dirname "$0")/package_test_lib.sh"
old=$SCRATCH/antiga
new=$SCRATCH/nova
HOME_DIR=$SCRATCH/casa
work=$HOME_DIR/.local/share/quorvella
grammars=usr/share/quorvella/grammars
unpack "$(package_file "$1")" "$old"

start_program "$old" "$HOME_DIR"
wait_until "a primeira pasta de trabalho" test -f "$work/resultado.pl"
stop_program

printf '%% mudado por mim\r\n' >>"$work/gram_sv03.pl"
cp "$work/gram_sv03.pl" "$SCRATCH/minha_sv03.pl"

cp -a "$old" "$new"
rm -rf "$old"
printf '%% versão nova\r\n' >>"$new/$grammars/gram_sv03.pl"
printf '%% versão nova\r\n' >>"$new/$grammars/gram_sv01.pl"

start_program "$new" "$HOME_DIR"
wait_until "a nova versão posta ao lado" grep -q '^oferecido' "$work/.quorvella-manifesto"
same_bytes "$SCRATCH/minha_sv03.pl" "$work/gram_sv03.pl"
same_bytes "$new/$grammars/gram_sv03.pl" "$work/gram_sv03.nova.pl"
same_bytes "$new/$grammars/gram_sv01.pl" "$work/gram_sv01.pl"
[[ $(readlink "$work/go.exe") == "$new/usr/lib/quorvella/go.exe" ]] ||
  fail "go.exe aponta para $(readlink "$work/go.exe")"
stop_program

# Once told, not again: a third start puts no further copy.
rm "$work/resultado.pl"
start_program "$new" "$HOME_DIR"
wait_until "o programa aberto de novo" test -f "$work/resultado.pl"
stop_program
[[ ! -e $work/gram_sv03.nova-2.pl ]] || fail "a nova versão foi posta duas vezes"
same_bytes "$SCRATCH/minha_sv03.pl" "$work/gram_sv03.pl"
echo ok
