#!/usr/bin/env bash
# TORVELL_setup: --help says what it does and creates nothing; an unknown
# argument is refused and creates nothing; without arguments it creates the
# options.
set -euo pipefail
setup=$1
export XDG_CONFIG_HOME
XDG_CONFIG_HOME=$(mktemp -d)
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
store="$XDG_CONFIG_HOME/SoftWare/Torvell System/values.conf"

"$setup" --help | grep -q "Usage: TORVELL_setup"
[ ! -e "$store" ] || { echo "--help created the store"; exit 1; }
if "$setup" --frobnicate 2>err.txt; then echo "an unknown argument was accepted"; exit 1; fi
grep -q 'unknown argument "--frobnicate"' err.txt
rm -f err.txt
[ ! -e "$store" ] || { echo "an unknown argument created the store"; exit 1; }
"$setup" >/dev/null
grep -q "^Languages=sz:" "$store"
