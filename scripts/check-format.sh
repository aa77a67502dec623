#!/usr/bin/env bash
# Checks that every tracked C++ file is formatted with the committed
# .clang-format; lists the files that are not and exits non-zero.
#   scripts/check-format.sh [clang-format program]
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format=${1:-clang-format}

mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h' '*.hpp' '*.cc')
[[ ${#files[@]} -eq 0 ]] && exit 0

unformatted=()
for file in "${files[@]}"; do
    "$clang_format" --dry-run -Werror --style=file "$file" >/dev/null 2>&1 || unformatted+=("$file")
done
if [[ ${#unformatted[@]} -ne 0 ]]; then
    echo "Not formatted with .clang-format (run: clang-format -i <file>):" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
fi
echo "format: ${#files[@]} C++ files match .clang-format"
