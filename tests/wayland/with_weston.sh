#!/usr/bin/env bash
# Runs a command as a client of a private Weston compositor on its headless
# backend, then stops the compositor again, whatever the command did.
#   with_weston.sh <command> [args...]
# The command sees QT_QPA_PLATFORM=wayland and WAYLAND_DISPLAY set, and a
# private XDG_RUNTIME_DIR (mode 0700) that is removed afterwards. DISPLAY, the
# session bus and the variables that name a desktop environment are unset: a
# bare compositor is no desktop environment, so xdg-open and xdg-mime take
# their generic road through the freedesktop files.
set -uo pipefail

runtime=$(mktemp -d "${TMPDIR:-/tmp}/nuklidor-wayland.XXXXXX") || exit 1
chmod 700 "$runtime"
socket=nuklidor-test-$$
weston_pid=

stop() {
    if [[ -n $weston_pid ]]; then
        kill "$weston_pid" 2>/dev/null
        wait "$weston_pid" 2>/dev/null
    fi
    rm -rf "$runtime"
}
trap stop EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# No on-screen keyboard; the desktop shell is Weston's own.
printf '[input-method]\npath=\n' >"$runtime/weston.ini"

# The compositor dies with this script even if the script is killed outright.
XDG_RUNTIME_DIR=$runtime setpriv --pdeathsig KILL -- \
    weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
    --config="$runtime/weston.ini" --log="$runtime/weston.log" &
weston_pid=$!

# Ready when its socket is there.
for ((i = 0; i < 300; i++)); do
    [[ -S $runtime/$socket ]] && break
    if ! kill -0 "$weston_pid" 2>/dev/null; then
        echo "with_weston.sh: weston did not start:" >&2
        cat "$runtime/weston.log" >&2
        exit 1
    fi
    sleep 0.1
done
if [[ ! -S $runtime/$socket ]]; then
    echo "with_weston.sh: weston's socket did not appear" >&2
    exit 1
fi

# In a sanitized build leaks are traced with the slow unwinder, through the
# system libraries built without frame pointers, so that the suppressions can
# name the library that keeps the memory.
if [[ -n ${ASAN_OPTIONS:-} ]]; then
    export ASAN_OPTIONS=$ASAN_OPTIONS:fast_unwind_on_malloc=0
fi

XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland \
    env -u DISPLAY -u DBUS_SESSION_BUS_ADDRESS -u BROWSER \
    -u XDG_CURRENT_DESKTOP -u XDG_SESSION_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION \
    -u GNOME_DESKTOP_SESSION_ID -u MATE_DESKTOP_SESSION_ID -u LXQT_SESSION_CONFIG "$@"
status=$?
exit "$status"
