#!/usr/bin/env bash
# Runs the AT-SPI test against the program on a display, buses and a window
# manager of its own, and leaves nothing running however it ends.
#   run_atspi_test.sh <program> [test script, atspi_test.py by default]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
script=${2:-atspi_test.py}

# A private runtime directory, made before the session bus starts; it also
# serves as home, so no setting of the user's is read or written.
runtime=$(mktemp -d "${TMPDIR:-/tmp}/nuklidor-atspi.XXXXXX")
chmod 700 "$runtime"

# Whatever the run leaves (a process that escaped its group) still carries
# the runtime directory in its environment.
sweep() {
    local entry pid
    for entry in /proc/[0-9]*/environ; do
        pid=${entry#/proc/}
        pid=${pid%/environ}
        [[ $pid == "$$" ]] && continue
        if grep -qzxF "XDG_RUNTIME_DIR=$runtime" "$entry" 2>/dev/null; then
            kill -KILL "$pid" 2>/dev/null || true
        fi
    done
    rm -rf "$runtime"
}
trap sweep EXIT

unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$runtime
export HOME=$runtime
export XDG_CONFIG_HOME=$runtime/config XDG_CACHE_HOME=$runtime/cache XDG_DATA_HOME=$runtime/data
export GSETTINGS_BACKEND=memory
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# In a sanitized build: the X keyboard library copies strings of the X
# server's replies, which are not NUL-terminated, with strndup; strict
# string checks report that as an overflow in the library, not the program.
if [[ -n ${ASAN_OPTIONS:-} ]]; then
    export ASAN_OPTIONS=$ASAN_OPTIONS:strict_string_checks=0
fi

# Debian's own interpreter: the one its GObject bindings are built for.
status=0
timeout --kill-after=10 240 \
    dbus-run-session -- /usr/bin/python3 "$here/$script" "$program" || status=$?
exit "$status"
