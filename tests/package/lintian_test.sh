#!/usr/bin/env bash
# Builds the Debian package as a user would (the build's "package" target)
# and checks it with Debian's own checker: any error or warning fails.
# Informational tags are shown, and allowed.
#   lintian_test.sh <cmake> <build dir>
set -euo pipefail
cmake=$1
build=$2

# Quiet when it works; the build's own report (on standard output) when not.
if ! output=$("$cmake" --build "$build" --target package 2>&1); then
    printf '%s\n' "$output"
    echo "the package could not be built" >&2
    exit 1
fi
shopt -s nullglob
packages=("$build"/nuklidor_*.deb)
[[ ${#packages[@]} -gt 0 ]] || { echo "no package was made in $build" >&2; exit 1; }
package=$(ls -t "${packages[@]}" | head -n 1)
echo "checking $package"

# lintian warns that it runs as root, which the test command may do.
report=$(lintian --info --display-info "$package" 2> >(grep -v 'root privileges' >&2)) || true
printf '%s\n' "$report"
if grep -Eq '^[EW]: ' <<<"$report"; then
    echo "lintian reports errors or warnings" >&2
    exit 1
fi
