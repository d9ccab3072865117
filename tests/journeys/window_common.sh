# What the window checks share: a home of their own that goes with them, and a wait that shows the logs when it
# gives up. Sourced; `log` may name one more log to show.
home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$home"' EXIT

await() {
    local what=$1
    shift
    for _ in $(seq 900); do
        "$@" && return
        sleep 0.1
    done
    echo "Waited in vain for $what." >&2
    cat "$home"/*.txt ${log:+"$log"} >&2
    exit 1
}
