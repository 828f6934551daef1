#!/usr/bin/env bash
# The menu entry and the AppStream metadata as the package installs them:
# both valid, and every icon and program they name is in the tree.
source "$(dirname "$0")/package_test_lib.sh"
tree=$SCRATCH/arvore
unpack "$(package_file "$1")" "$tree"
desktop-file-validate "$tree"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$tree"/usr/share/metainfo/*.metainfo.xml
appstreamcli validate-tree --no-net "$tree"
