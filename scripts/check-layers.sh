#!/usr/bin/env bash
# The linker catches a call into the wrong layer; this catches a header-only leak, which it cannot see.
set -uo pipefail
cd "$(dirname "$0")/.."

status=0
forbid() {
    local what=$1 pattern=$2
    shift 2
    if grep -rnE "^#include [<\"]($pattern)" "$@"; then
        echo "error: $what" >&2
        status=1
    fi
}

game='core|net|land|run|castle|rewards|shop_social|tutorial|app'
forbid "game code includes a device library" 'SDL|GLES|EGL|bullet|bt[A-Z]|AL/|asio|httplib|sqlite' \
    src --exclude-dir=platform --exclude-dir=server
forbid "the engine includes game code" "($game|rules|server)/" src/platform
forbid "the rules include another layer" "($game|platform|server)/" src/rules
forbid "the server includes the client" "($game)/|platform/[^l]" src/server
forbid "the client includes the server" 'server/' src --exclude-dir=server
exit $status
