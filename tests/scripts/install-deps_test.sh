#!/usr/bin/env bash
# scripts/install-deps.sh as a user who is not root: through sudo it keeps
# apt non-interactive; without sudo it says in one line what to run as root.
set -euo pipefail
scripts=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Only stand-ins and the few real tools the script uses are on PATH: no
# package is installed, no locale exists, the user is not root.
mkdir -p "$tree/bin"
for tool in bash sh grep env realpath cat; do ln -s "$(command -v $tool)" "$tree/bin/$tool"; done
printf '#!/bin/sh\necho 1000\n' >"$tree/bin/id"
printf '#!/bin/sh\nexit 1\n' >"$tree/bin/dpkg-query"
printf '#!/bin/sh\nexit 0\n' >"$tree/bin/locale"
printf '#!/bin/sh\necho "sudo $*" >>"%s/sudo.log"\n' "$tree" >"$tree/sudo"
chmod +x "$tree/bin/"* "$tree/sudo"
bash_path=$(command -v bash)

# Without sudo: one line naming the script to run as root, and a failure.
if err=$(PATH="$tree/bin" "$bash_path" "$scripts/install-deps.sh" 2>&1 >/dev/null); then fail "went on without root or sudo"; fi
[ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "more than one line: $err"
[ "$err" = "install-deps.sh: neither root nor sudo; as root run: $scripts/install-deps.sh" ] || fail "message: $err"

# Through sudo: apt runs with DEBIAN_FRONTEND=noninteractive given to sudo.
mv "$tree/sudo" "$tree/bin/sudo"
PATH="$tree/bin" "$bash_path" "$scripts/install-deps.sh" >/dev/null
grep -q '^sudo env DEBIAN_FRONTEND=noninteractive apt-get update' "$tree/sudo.log" || fail "update: $(cat "$tree/sudo.log")"
grep -q '^sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y' "$tree/sudo.log" || fail "install: $(cat "$tree/sudo.log")"
echo "install-deps.sh: all cases pass"
