#!/usr/bin/env bash
# Without a display the program says so in one line and exits non-zero,
# with no abort trace.
set -u
program=$1
check() {
    local what=$1; shift
    local err status
    err=$("$@" 2>&1 >/dev/null </dev/null)
    status=$?
    local lines
    lines=$(printf '%s' "$err" | grep -c '')
    if [[ $status -eq 0 || $status -gt 128 || $lines -ne 1 ]]; then
        printf '%s: exit status %d, %d lines:\n%s\n' "$what" "$status" "$lines" "$err"
        return 1
    fi
    printf '%s: %s\n' "$what" "$err"
}
failed=0
check "no display set" env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" || failed=1
check "display unreachable" env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:97 \
    XAUTHORITY=/nonexistent "$program" || failed=1
exit $failed
