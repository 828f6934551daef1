#!/usr/bin/env bash
# The package's tree, unpacked anywhere, started with a fresh home: the
# program makes ~/.local/share/quorvella with every grammar and go.exe, starts
# there (the base grammar installed as gram.pl), and the go.exe there
# analyses with its readings table; so does the workbench.
source "$(dirname "$0")/package_test_lib.sh"
tree=$SCRATCH/em/qualquer/lugar
HOME_DIR=$SCRATCH/casa
work=$HOME_DIR/.local/share/quorvella
mkdir -p "$tree"
unpack "$(package_file "$1")" "$tree"

start_program "$tree" "$HOME_DIR"
wait_until "a pasta de trabalho com gram.pl e resultado.pl" \
  test -f "$work/resultado.pl" -a -f "$work/gram.pl"

grammars=("$tree"/usr/share/quorvella/grammars/*.pl)
((${#grammars[@]} >= 12)) || fail "só ${#grammars[@]} gramáticas no pacote"
for grammar in "${grammars[@]}" "$tree/usr/share/quorvella/grammars/README.md"; do
  same_bytes "$grammar" "$work/$(basename "$grammar")"
done
same_bytes "$tree/usr/share/quorvella/grammars/gram_prim.pl" "$work/gram.pl"
[[ $(readlink "$work/go.exe") == "$tree/usr/lib/quorvella/go.exe" ]] ||
  fail "go.exe aponta para $(readlink "$work/go.exe")"

printf '?- s([o,menino,comeu,a,ma\xe7\xe3]).' >"$work/consulta.pl"
(cd "$work" && HOME=$HOME_DIR XDG_CACHE_HOME= ./go.exe --tempos) 2>"$SCRATCH/tempos.txt" || true
grep -q '^s,\[' "$work/resultado.pl" || fail "go.exe respondeu: $(cat "$work/resultado.pl")"
grep -q 'tabela sim' "$SCRATCH/tempos.txt" ||
  fail "go.exe não achou a tabela de leituras: $(cat "$SCRATCH/tempos.txt")"

# The workbench, from the same tree, over the person's grammars.
printf 'o menino comeu a ma\xc3\xa7\xc3\xa3\n' >"$SCRATCH/frases.txt"
(cd "$work" && HOME=$HOME_DIR XDG_CACHE_HOME= "$tree/usr/bin/bancada" -q -j 1 \
   -o "$SCRATCH/relatorio.tsv" "$SCRATCH/frases.txt" gram_prim.pl) >/dev/null ||
  fail "a bancada falhou"
grep -q $'\tanalisada\t' "$SCRATCH/relatorio.tsv" ||
  fail "a bancada não analisou: $(cat "$SCRATCH/relatorio.tsv")"

stop_program
echo "ok: $(ls "$work" | wc -l) arquivos em $work"
