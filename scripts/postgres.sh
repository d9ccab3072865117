#!/usr/bin/env bash
# A throwaway PostgreSQL cluster for tests and load runs, in a new folder of its own.
#   scripts/postgres.sh start PORT [FOLDER]   starts it and prints its URL
#   scripts/postgres.sh stop FOLDER           stops it and removes the folder
# As root it runs as the "postgres" user, which the server refuses to run as root. It keeps no data through a
# power cut (fsync is off) unless ZORVERS_POSTGRES_FSYNC=on.
set -euo pipefail

bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
[ -n "$bin" ] || { echo "PostgreSQL is not installed (the postgresql package)" >&2; exit 1; }
as=()
[ "$(id -u)" != 0 ] || as=(runuser -u postgres --)

case ${1:-} in
start)
    port=$2
    folder=${3:-$(mktemp -d /tmp/zorvers-postgres-XXXXXX)}
    mkdir -p "$folder"
    [ "$(id -u)" != 0 ] || chown postgres: "$folder"
    "${as[@]}" "$bin/initdb" -D "$folder/data" -U zorvers -A trust -E UTF8 --no-sync >"$folder/initdb.log" 2>&1 ||
        { cat "$folder/initdb.log" >&2; exit 1; }
    "${as[@]}" "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -s start \
        -o "-p $port -k $folder -c listen_addresses=127.0.0.1 -c fsync=${ZORVERS_POSTGRES_FSYNC:-off} -c max_connections=200" ||
        { cat "$folder/server.log" >&2; exit 1; }
    echo "postgresql://zorvers@127.0.0.1:$port/postgres $folder"
    ;;
stop)
    folder=$2
    "${as[@]}" "$bin/pg_ctl" -D "$folder/data" -w -s -m fast stop || true
    rm -rf "$folder"
    ;;
*)
    echo "usage: $0 start PORT [FOLDER] | stop FOLDER" >&2
    exit 2
    ;;
esac
