#!/usr/bin/env bash
# Checks that building what ./play.sh builds makes the game and the server and none of the tools.
# Usage: play_targets.sh BUILD_FOLDER
set -euo pipefail

commands=$(ninja -C "$1" -t commands play)
for wanted in zorvers zorvers-server; do
    grep -qE -- "-o $wanted( |$)" <<<"$commands" || { echo "play does not build $wanted" >&2; exit 1; }
done
for tool in zorvers-bench zorvers-solver zorvers-monkey zorvers-sheet zorvers-screens zorvers-playtest \
    zorvers-server-load; do
    if grep -qE -- "-o $tool( |$)" <<<"$commands"; then
        echo "play builds the tool $tool" >&2
        exit 1
    fi
done
