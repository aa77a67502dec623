#!/usr/bin/env bash
# Runs a window test program on the X platform, on a virtual display of its
# own that is stopped again however the run ends.
#   run_on_private_display.sh <test program> [arguments...]
# The screen is 1400x900, or the size NUKLIDOR_SCREEN names (e.g. 1366x768).
set -euo pipefail

fifo_dir=$(mktemp -d "${TMPDIR:-/tmp}/nuklidor-display.XXXXXX")
server=
stop() {
    if [[ -n $server ]]; then
        kill -TERM "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$fifo_dir"
}
trap stop EXIT

# The server picks a free display number and writes it to the pipe.
mkfifo "$fifo_dir/number"
Xvfb -displayfd 3 -screen 0 "${NUKLIDOR_SCREEN:-1400x900}x24" -nolisten tcp 3>"$fifo_dir/number" \
    >/dev/null 2>&1 &
server=$!
read -r -t 30 number <"$fifo_dir/number"

unset WAYLAND_DISPLAY
export DISPLAY=:$number QT_QPA_PLATFORM=xcb
# In a sanitized build: the X keyboard library copies strings of the X
# server's replies, which are not NUL-terminated, with strndup; strict
# string checks report that as an overflow in the library, not the program.
# Leaks are traced with the slow unwinder here, through the system
# libraries built without frame pointers, so that the suppressions can name
# the library that keeps the memory (the fast one stops after one frame).
if [[ -n ${ASAN_OPTIONS:-} ]]; then
    export ASAN_OPTIONS=$ASAN_OPTIONS:strict_string_checks=0:fast_unwind_on_malloc=0
fi
status=0
timeout --kill-after=10 120 "$@" || status=$?
exit "$status"
