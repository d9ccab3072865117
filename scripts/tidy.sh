#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the sources of the dev build, three files at a time.
# Arguments narrow the files (regular expressions on their paths): scripts/tidy.sh src/castle/ tests/castle/
# ZORVERS_TIDY_JOBS sets how many files run at once; --fix applies the fixes that the checks suggest.
set -euo pipefail
cd "$(dirname "$0")/.."

tidy=$(command -v clang-tidy-19 || true)
[ -n "$tidy" ] || { echo "clang-tidy-19 is missing: apt-get install clang-tidy-19" >&2; exit 1; }
fix=()
[ "${1:-}" != --fix ] || { fix=(-fix); shift; }

cmake --preset dev >/dev/null
# The build precompiles the standard headers for GCC; clang reads the same headers from source instead.
run-clang-tidy-19 -p build/dev -j "${ZORVERS_TIDY_JOBS:-3}" -quiet "${fix[@]}" \
    -extra-arg=-Wno-unknown-warning-option -extra-arg=-Wno-ignored-gch "${@:-^$PWD/(src|tools|tests)/}" \
    >build/dev/tidy.log 2>&1 || status=$?
grep -E '(warning|error):' build/dev/tidy.log | sort -u || true
if [ "${status:-0}" != 0 ]; then
    echo "clang-tidy found problems (all output in build/dev/tidy.log)" >&2
    exit "$status"
fi
echo "clang-tidy: no problems"
