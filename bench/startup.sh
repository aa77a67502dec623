#!/usr/bin/env bash
# Start-up time (launch to main window shown) and peak memory of the
# calculator beside a bare Qt window of the same size, and beside the same
# bare window that also resolves the Chinese window font; all measured
# alternately in one run:  bench/startup.sh [build-dir] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-20}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
cmake --build "$build" --target startup_probe bare_window >/dev/null

measure() {
    NUKLIDOR_LAUNCH_US=$((${EPOCHREALTIME/./})) "$build/bench/$1" "${@:2}" 2>/dev/null
}
round() { measure startup_probe; measure bare_window; measure bare_window --with-font; }
for _ in 1 2 3; do round >/dev/null; done
for _ in $(seq "$runs"); do round; done | awk '
    { split($2, t, "="); split($3, m, "="); time[$1] += t[2]; if (m[2] > mem[$1]) mem[$1] = m[2]; n[$1]++ }
    END {
        printf "%-10s %11s %14s\n", "", "shown (ms)", "peak RSS (MB)"
        split("nuklidor bare bare+font", order, " ")
        for (i = 1; i <= 3; i++) { w = order[i]; avg[w] = time[w] / n[w]
            printf "%-10s %11.1f %14.1f\n", w, avg[w] / 1000, mem[w] / 1024 }
        printf "nuklidor vs bare:      %.2fx time, %.2fx memory\n", avg["nuklidor"] / avg["bare"], mem["nuklidor"] / mem["bare"]
        printf "nuklidor vs bare+font: %.2fx time, %.2fx memory\n", avg["nuklidor"] / avg["bare+font"], mem["nuklidor"] / mem["bare+font"]
    }'
