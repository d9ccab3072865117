#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Arguments go to ctest: ./test.sh -L platform
set -euo pipefail
cd "$(dirname "$0")"

preset=${ZORVERS_PRESET:-release}
scripts/install-packages.sh --checks
cmake --preset "$preset" -DZORVERS_TESTS=ON >/dev/null
cmake --build --preset "$preset"
env -u DISPLAY -u WAYLAND_DISPLAY ctest --preset "$preset" -j "$(nproc)" "$@"
