#!/usr/bin/env bash
# nuklidor-cli from exec to exit, each form run alone many times beside
# /bin/true (what any process costs here); medians, quartiles and the
# slowest run, in milliseconds:  bench/cli.sh [build-dir] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-50}
cmake --build "$build" --target nuklidor-cli >/dev/null
cli=$build/cli/nuklidor-cli
export LC_ALL=C.UTF-8
names=$(mktemp)
trap 'rm -f "$names"' EXIT
# Every ground state's symbol name, one a line: a batch of 3,558.
"$cli" --table --format csv | awk -F, 'NR > 1 && $4 == "" { print $5 }' >"$names"

# Runs "$@" with standard input from $input, output thrown away; prints
# the wall-clock time of each run in microseconds.
time_runs() {
    local count=$1; shift
    for _ in $(seq 3); do "$@" <"$input" >/dev/null; done
    for _ in $(seq "$count"); do
        local start=${EPOCHREALTIME/./}
        "$@" <"$input" >/dev/null
        echo $((${EPOCHREALTIME/./} - start))
    done
}

summary() {
    sort -n | awk -v label="$1" '{ t[NR] = $1 }
        END { printf "%-38s %8.2f %8.2f %8.2f %8.2f\n", label, t[int(NR / 4) + 1] / 1000,
              t[int(NR / 2) + 1] / 1000, t[int(3 * NR / 4) + 1] / 1000, t[NR] / 1000 }'
}

printf "%-38s %8s %8s %8s %8s\n" "exec to exit (ms), $runs runs" "q1" "median" "q3" "max"
input=/dev/null
time_runs "$runs" /bin/true | summary "/bin/true"
time_runs "$runs" "$cli" --version | summary "--version"
time_runs "$runs" "$cli" Fe-56 | summary "Fe-56 (data sheet, text)"
time_runs "$runs" "$cli" --format json Tc-99m | summary "Tc-99m (json)"
time_runs "$runs" "$cli" --format csv U-238 | summary "U-238 (csv)"
time_runs "$runs" "$cli" 'd + t -> α + n' | summary "'d + t -> α + n' (ledger)"
time_runs "$runs" "$cli" 'U-238 α' | summary "'U-238 α' (ledger)"
time_runs "$runs" "$cli" --report Fe-56 | summary "--report Fe-56"
time_runs "$runs" "$cli" Xx-999 2>/dev/null | summary "Xx-999 (unknown name)" || true
table_runs=$(( runs < 10 ? runs : 10 ))
time_runs "$table_runs" "$cli" --table --format csv | summary "--table --format csv (5,641 rows)"
time_runs "$table_runs" "$cli" --table --format json | summary "--table --format json"
time_runs "$table_runs" "$cli" --table | summary "--table (text)"
input=$names
time_runs "$table_runs" "$cli" --format csv | summary "3,558 names on stdin (csv)"
time_runs "$table_runs" "$cli" --report --format csv | summary "3,558 names on stdin (--report csv)"
