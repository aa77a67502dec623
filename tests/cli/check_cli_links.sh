#!/usr/bin/env bash
# nuklidor-cli starts without Qt: neither it nor any library it loads is
# one of Qt's.
#   check_cli_links.sh <nuklidor-cli>
set -euo pipefail
program=$1
needed=$(readelf -d "$program" | grep '(NEEDED)')
loaded=$(ldd "$program")
# The listings must have worked: the C library is always there.
grep -q 'libc\.so' <<<"$needed" || { echo "readelf listed no libc: $needed"; exit 1; }
grep -q 'libc\.so' <<<"$loaded" || { echo "ldd listed no libc: $loaded"; exit 1; }
if grep -i 'libQt' <<<"$needed$loaded"; then
    echo "nuklidor-cli loads Qt"
    exit 1
fi
echo "nuklidor-cli needs: $(awk -F'[][]' '{print $2}' <<<"$needed" | tr '\n' ' ')"
