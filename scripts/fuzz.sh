#!/usr/bin/env bash
# Builds the number text fuzzer with clang's sanitizers in its own build
# folder and runs it for a bounded time on a copy of the seed corpus, so the
# repository is never written. Exits non-zero on any finding.
#   NUKLIDOR_FUZZ_BUILD_DIR  build folder (default build-fuzz)
#   NUKLIDOR_FUZZ_SECONDS    run time in seconds (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${NUKLIDOR_FUZZ_BUILD_DIR:-build-fuzz}
seconds=${NUKLIDOR_FUZZ_SECONDS:-60}
target=number_text_fuzzer

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja \
    -DNUKLIDOR_BUILD_APP=OFF -DNUKLIDOR_BUILD_TESTS=OFF -DNUKLIDOR_BUILD_BENCHMARKS=OFF \
    -DNUKLIDOR_BUILD_FUZZERS=ON >/dev/null
cmake --build "$build" --target "$target"

# A fresh copy each run: the fuzzer adds what it finds to its corpus folder.
run="$build/fuzz-run/$target"
rm -rf "$run"
mkdir -p "$run/corpus" "$run/findings"
cp fuzz/corpus/* "$run/corpus/"
log="$run/fuzz.log"

status=0
"$build/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -dict=fuzz/number_text.dict -artifact_prefix="$run/findings/" \
    -print_final_stats=1 "$run/corpus" >"$log" 2>&1 || status=$?

findings=$(find "$run/findings" -type f | wc -l)
done_line=$(grep -E '^Done [0-9]+ runs in [0-9]+ second' "$log" | tail -n 1 || true)
if [[ $status -ne 0 || $findings -ne 0 || -z $done_line ]]; then
    # From the first report on; the progress lines before it say little.
    first=$(grep -n -m 1 -E '^\*\*\*|^==[0-9]+==|runtime error|^ALARM|out-of-memory' "$log" | cut -d: -f1 || true)
    if [[ -n $first ]]; then
        tail -n +"$first" "$log" | grep -v -E '^    #[0-9]+ 0x' | head -n 60 >&2
    else
        tail -n 40 "$log" >&2
    fi
    echo "fuzz: $target FAILED (exit $status, $findings finding(s) in $run/findings)" >&2
    for f in "$run"/findings/*; do
        [[ -f $f ]] && { echo "--- $f" >&2; od -An -c "$f" | head -n 20 >&2; }
    done
    echo "reproduce: $build/fuzz/$target <finding file>" >&2
    exit 1
fi

runs=$(sed -E 's/^Done ([0-9]+) runs in ([0-9]+) second.*/\1/' <<<"$done_line")
secs=$(sed -E 's/^Done ([0-9]+) runs in ([0-9]+) second.*/\2/' <<<"$done_line")
echo "fuzz: $target: $runs runs in $secs s ($(( runs / (secs > 0 ? secs : 1) ))/s)," \
     "corpus $(find "$run/corpus" -type f | wc -l) inputs, no findings"
