#!/usr/bin/env bash
# The menu entry and the AppStream metadata as the package installs them:
# both valid, and the program and icon the entry names are in the tree, the
# icon as SVG and as PNGs of the sizes their folders say.
source "$(dirname "$0")/package_test_lib.sh"
tree=$SCRATCH/arvore
unpack "$(package_file "$1")" "$tree"
entries=("$tree"/usr/share/applications/*.desktop)
((${#entries[@]} == 1)) || fail "${#entries[@]} entradas de menu"
desktop-file-validate "${entries[0]}"
appstreamcli validate --no-net "$tree"/usr/share/metainfo/*.metainfo.xml
appstreamcli validate-tree --no-net "$tree"

program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "${entries[0]}")
[[ -x $tree/usr/bin/$program ]] || fail "a entrada abre $program, que não está em /usr/bin"
icon=$(sed -n 's/^Icon=//p' "${entries[0]}")
hicolor=$tree/usr/share/icons/hicolor
[[ -f $hicolor/scalable/apps/$icon.svg ]] || fail "falta o ícone $icon.svg"
sizes=0
for folder in "$hicolor"/*x*/; do
  size=$(basename "$folder")
  [[ $(identify -format '%wx%h' "$folder/apps/$icon.png") == "$size" ]] ||
    fail "o ícone de $size não tem $size"
  sizes=$((sizes + 1))
done
((sizes >= 4)) || fail "só $sizes tamanhos do ícone"
