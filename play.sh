#!/usr/bin/env bash
# Installs what is missing, builds the game and the server, and plays. Arguments go to the game: ./play.sh --profile second
# The tools (solver, monkey, bench and the rest) are left to ./test.sh, so that a first game waits only for these two.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh
[ -f build/release/build.ninja ] || cmake --preset release >/dev/null
cmake --build --preset release --target play

listening() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

wants_server=true
for argument in "$@"; do
    case $argument in -h | --help | --version | --route-host | --route-host=*) wants_server=false ;; esac
done

if $wants_server && ! listening 8089; then
    build/release/zorvers-server &
    server=$!
    trap 'kill "$server" 2>/dev/null && wait "$server" || true' EXIT
    until listening 8089 && listening 9939; do
        kill -0 "$server" 2>/dev/null || { echo "The local server did not start." >&2; exit 1; }
        sleep 0.05
    done
fi

build/release/zorvers "$@"
