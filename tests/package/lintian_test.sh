#!/usr/bin/env bash
# lintian reports no error on the package; its full report is shown.
source "$(dirname "$0")/package_test_lib.sh"
deb=$(package_file "$1")
status=0
lintian --fail-on error --display-info "$deb" || status=$?
((status == 0)) || fail "lintian encontrou erros em $deb"
