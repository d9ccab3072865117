#!/usr/bin/env bash
# Formats every C++ file. With --check, changes nothing and fails on a file that would change.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[ "${1:-}" != --check ] || mode=(--dry-run --Werror)
find src tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -P "$(nproc)" -n 40 clang-format "${mode[@]}"
