#!/usr/bin/env bash
# Builds the fuzz targets with clang's sanitizers in their own build folder
# and runs each for a bounded share of the time on a copy of its seed
# corpus, so the repository is never written. Exits non-zero on any finding.
#   NUKLIDOR_FUZZ_BUILD_DIR  build folder (default build-fuzz)
#   NUKLIDOR_FUZZ_SECONDS    run time in seconds, shared by the targets (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${NUKLIDOR_FUZZ_BUILD_DIR:-build-fuzz}
seconds=${NUKLIDOR_FUZZ_SECONDS:-60}
# Target, its seed corpus and its dictionary ("" for none).
targets=(
    "number_text_fuzzer fuzz/corpus fuzz/number_text.dict"
    "nuclide_lookup_fuzzer fuzz/nuclide_corpus "
    "reaction_reader_fuzzer fuzz/reaction_corpus fuzz/reaction.dict"
    "decay_input_fuzzer fuzz/decay_corpus "
)
share=$(( seconds / ${#targets[@]} ))
(( share > 0 )) || share=1

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja \
    -DNUKLIDOR_BUILD_APP=OFF -DNUKLIDOR_BUILD_TESTS=OFF -DNUKLIDOR_BUILD_BENCHMARKS=OFF \
    -DNUKLIDOR_BUILD_FUZZERS=ON >/dev/null

run_target() {
    local target=$1 corpus=$2 dict=$3
    cmake --build "$build" --target "$target" || return 1

    # A fresh copy each run: the fuzzer adds what it finds to its corpus folder.
    local run="$build/fuzz-run/$target"
    rm -rf "$run"
    mkdir -p "$run/corpus" "$run/findings"
    cp "$corpus"/* "$run/corpus/"
    local log="$run/fuzz.log"
    local dict_option=()
    [[ -n $dict ]] && dict_option=(-dict="$dict")

    local status=0
    "$build/fuzz/$target" \
        -max_total_time="$share" -timeout=10 -rss_limit_mb=2048 \
        "${dict_option[@]}" -artifact_prefix="$run/findings/" \
        -print_final_stats=1 "$run/corpus" >"$log" 2>&1 || status=$?

    local findings done_line
    findings=$(find "$run/findings" -type f | wc -l)
    done_line=$(grep -E '^Done [0-9]+ runs in [0-9]+ second' "$log" | tail -n 1 || true)
    if [[ $status -ne 0 || $findings -ne 0 || -z $done_line ]]; then
        # From the first report on; the progress lines before it say little.
        local first
        first=$(grep -n -m 1 -E '^\*\*\*|^==[0-9]+==|runtime error|^ALARM|out-of-memory|^nuclide lookup:|^reaction reader:' "$log" | cut -d: -f1 || true)
        if [[ -n $first ]]; then
            tail -n +"$first" "$log" | grep -v -E '^    #[0-9]+ 0x' | head -n 60 >&2
        else
            tail -n 40 "$log" >&2
        fi
        echo "fuzz: $target FAILED (exit $status, $findings finding(s) in $run/findings)" >&2
        local f
        for f in "$run"/findings/*; do
            [[ -f $f ]] && { echo "--- $f" >&2; od -An -c "$f" | head -n 20 >&2; }
        done
        echo "reproduce: $build/fuzz/$target <finding file>" >&2
        return 1
    fi

    local runs secs
    runs=$(sed -E 's/^Done ([0-9]+) runs in ([0-9]+) second.*/\1/' <<<"$done_line")
    secs=$(sed -E 's/^Done ([0-9]+) runs in ([0-9]+) second.*/\2/' <<<"$done_line")
    echo "fuzz: $target: $runs runs in $secs s ($(( runs / (secs > 0 ? secs : 1) ))/s)," \
         "corpus $(find "$run/corpus" -type f | wc -l) inputs, no findings"
}

failed=0
for entry in "${targets[@]}"; do
    read -r target corpus dict <<<"$entry"
    run_target "$target" "$corpus" "${dict:-}" || failed=1
done
exit $failed
