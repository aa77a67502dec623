#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the benchmarks need.
# Idempotent: silent and quick when everything is already present.
set -euo pipefail

packages=(
    cmake g++ ninja-build ccache
    qt6-base-dev qt6-qpa-plugins libgl-dev libicu-dev qt6-svg-dev qt6-translations-l10n
    libgtest-dev libbenchmark-dev
    fonts-wqy-zenhei
    cups cups-client cups-ipp-utils poppler-utils libcups2-dev
    clang clang-format libclang-rt-14-dev
    fp-utils python3-chm python3-mpmath
    desktop-file-utils appstream
    xvfb openbox xdotool dbus-daemon at-spi2-core gir1.2-atspi-2.0 python3-gi
    xdg-utils file shared-mime-info weston qt6-wayland lintian
    locales
)

# Locales the C library must know: the separator tests run again under a
# comma locale, and CI runs the whole suite again under a comma locale and
# a Chinese one.
locales=(de_DE.UTF-8 zh_CN.UTF-8)

sudo_cmd=()
[[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)

# "de_DE.UTF-8" is listed by locale -a as "de_DE.utf8".
missing_locales() {
    local known name
    known=$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | sed 's/utf-8/utf8/')
    for name in "${locales[@]}"; do
        local listed
        listed=$(tr '[:upper:]' '[:lower:]' <<<"$name" | sed 's/utf-8/utf8/')
        grep -qx "$listed" <<<"$known" || echo "$name"
    done
}

generate_locales() {
    local name
    for name in $(missing_locales); do
        echo "Generating the locale $name"
        "${sudo_cmd[@]}" localedef -i "${name%%.*}" -f "${name#*.}" "$name"
    done
}

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
if [[ ${#missing[@]} -eq 0 ]]; then
    generate_locales
    exit 0
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive

# The tests run a print server of their own; the machine's print service is
# left as it was, so keep package scripts from starting it.
policy=/usr/sbin/policy-rc.d
if [[ ! -e $policy ]]; then
    printf '#!/bin/sh\nexit 101\n' | "${sudo_cmd[@]}" tee "$policy" >/dev/null
    "${sudo_cmd[@]}" chmod +x "$policy"
    trap '"${sudo_cmd[@]}" rm -f "$policy"' EXIT
fi

"${sudo_cmd[@]}" apt-get update -qq -o DPkg::Lock::Timeout=600
"${sudo_cmd[@]}" apt-get install -y -qq -o DPkg::Lock::Timeout=600 --no-install-recommends \
    "${missing[@]}" >/dev/null
generate_locales
