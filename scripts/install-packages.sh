#!/usr/bin/env bash
# Installs whichever packages of packages.txt are missing. With --checks, also those that tests and CI need.
set -euo pipefail
cd "$(dirname "$0")/.."

list=$(grep -v '^#' packages.txt)
[ "${1:-}" = --checks ] || list=$(sed '/^\[checks\]/,$d' <<<"$list")

missing=()
for package in $(grep -v '^\[' <<<"$list"); do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
done
[ ${#missing[@]} -gt 0 ] || exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" = 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
