#!/usr/bin/env bash
# Starts the game in a window of the screen's full size under a window manager, and checks that the window with
# its frame lies within the screen when it opens and again after going full screen and back with F11.
# Usage, under xvfb-run with a 1280x720 screen: window_place.sh BUILD_FOLDER
set -euo pipefail

# shellcheck source=window_common.sh
source "$(dirname "$0")/window_common.sh"

openbox >"$home/openbox.txt" 2>&1 &
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
await "the window manager" wm_ready
read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ {split($2, s, "x"); print s[1], s[2]}')

XDG_DATA_HOME=$home "$1/zorvers" --geometry "${screen_w}x${screen_h}" --route-host 127.0.0.1:9 >"$home/game.txt" 2>&1 &
game=$!
window=
find_window() { window=$(xdotool search --onlyvisible --name Zorvers 2>/dev/null | head -1) && [ -n "$window" ]; }
await "the window" find_window

# The frame's outer rectangle: the window's own place widened by what the window manager adds on each side.
check_inside() {
    local when=$1
    sleep 2
    kill -0 $game
    local x y w h left right top bottom X Y WIDTH HEIGHT
    read -r X Y WIDTH HEIGHT < <(xwininfo -id "$window" |
        awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF}
             END {print x, y, w, h}')
    read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    x=$((X - left)) y=$((Y - top)) w=$((WIDTH + left + right)) h=$((HEIGHT + top + bottom))
    echo "$when: the frame spans ${w}x${h} at $x,$y on a ${screen_w}x${screen_h} screen."
    if ((x < 0 || y < 0 || x + w > screen_w || y + h > screen_h)); then
        echo "$when, the window reaches beyond the screen." >&2
        exit 1
    fi
}
check_inside "On opening"
xdotool key --window "$window" F11
sleep 2
xdotool key --window "$window" F11
check_inside "After full screen and back"
