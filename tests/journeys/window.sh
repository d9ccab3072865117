#!/usr/bin/env bash
# Starts the real server and the real game in a window, and checks that it gets into the game.
# Usage, under xvfb-run: window.sh BUILD_FOLDER
set -euo pipefail

# shellcheck source=window_common.sh
source "$(dirname "$0")/window_common.sh"

log=$home/zorvers/profiles/default/log.txt
"$1/zorvers-server" --data-dir "$home/server" --port 0 --http-port 0 >"$home/server.txt" 2>&1 &
await "the server" grep -qs 'route port' "$home/server.txt"
port=$(awk '/route port/ {print $NF}' "$home/server.txt")

XDG_DATA_HOME=$home "$1/zorvers" --geometry 960x540 --route-host "127.0.0.1:$port" >"$home/game.txt" 2>&1 &
game=$!
await "the first scene after the title" grep -qsE 'Scene (Castle|DefenseEditor)' "$log"
sleep 5
window=$(xdotool search --name Zorvers | head -1)
kill -0 $game

# The window shows the game: a picture of many colours, where a window that is stuck black or on one colour has few.
import -window "$window" "$home/window.png"
colours=$(convert "$home/window.png" -format %k info:)
size=$(convert "$home/window.png" -format %wx%h info:)
echo "The window, $size, shows $colours colours."
[ "$size" = 960x540 ]
[ "$colours" -gt 500 ] || { echo "The window looks blank." >&2; exit 1; }
[ -z "${ZORVERS_WINDOW_SHOT:-}" ] || cp "$home/window.png" "$ZORVERS_WINDOW_SHOT"

! grep -E '^error' "$home/game.txt" "$log"
