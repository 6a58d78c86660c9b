#!/usr/bin/env bash
# scripts/run.sh FILE takes a relative FILE from the caller's folder, says so
# when it does not exist, installs what building and running need and builds
# only the three programs and the options' set-up; without a display it says
# what to do before anything is installed or built.
set -euo pipefail
scripts=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

# A project tree of stand-ins: set-up and the options' set-up do nothing,
# cmake records its arguments, the program prints the file it was given.
mkdir -p "$tree/project/scripts" "$tree/project/build/bin" "$tree/project/examples" "$tree/stubs" "$tree/caller/data"
cp "$scripts/run.sh" "$tree/project/scripts/"
printf '#!/bin/sh\necho "$*" >>"%s/install-deps.log"\n' "$tree" >"$tree/project/scripts/install-deps.sh"
printf '#!/bin/sh\necho "$*" >>"%s/cmake.log"\n' "$tree" >"$tree/stubs/cmake"
printf '#!/bin/sh\necho "opened $1"\n' >"$tree/project/build/bin/TORVELL_system"
printf '#!/bin/sh\nexit 0\n' >"$tree/project/build/bin/TORVELL_setup"
touch "$tree/project/build/build.ninja" "$tree/caller/data/run.tsdb" "$tree/project/examples/oscillation.tsdb"
chmod +x "$tree/project/scripts/"*.sh "$tree/stubs/cmake" "$tree/project/build/bin/TORVELL_system" "$tree/project/build/bin/TORVELL_setup"
export PATH="$tree/stubs:$PATH" DISPLAY=:99
unset WAYLAND_DISPLAY

fail() { echo "FAIL: $*" >&2; exit 1; }

cd "$tree/caller"
out=$(bash "$tree/project/scripts/run.sh" data/run.tsdb)
[ "$out" = "opened $tree/caller/data/run.tsdb" ] || fail "relative file: $out"
grep -qx -- "--build build --parallel $(nproc) --target TORVELL_system TORVELL_converter Plot_studio TORVELL_setup torvell_compressed" "$tree/cmake.log" ||
  fail "build: $(cat "$tree/cmake.log")"
[ "$(cat "$tree/install-deps.log")" = build ] || fail "installs: $(cat "$tree/install-deps.log")"

out=$(bash "$tree/project/scripts/run.sh" "$tree/caller/data/run.tsdb")
[ "$out" = "opened $tree/caller/data/run.tsdb" ] || fail "absolute file: $out"

out=$(bash "$tree/project/scripts/run.sh")
[ "$out" = "opened $tree/project/examples/oscillation.tsdb" ] || fail "sample: $out"

rm "$tree/cmake.log"
if err=$(bash "$tree/project/scripts/run.sh" data/missing.tsdb 2>&1); then fail "a missing file started the program"; fi
[ "$err" = "run.sh: there is no file $tree/caller/data/missing.tsdb" ] || fail "missing file: $err"
[ ! -e "$tree/cmake.log" ] || fail "a missing file was built for"

# Without a display, X11 or Wayland: what to do instead, and nothing
# installed or built; with only a Wayland display it goes on.
rm -f "$tree/install-deps.log"
if err=$(env -u DISPLAY bash "$tree/project/scripts/run.sh" 2>&1); then fail "started without a display"; fi
[[ $err == "run.sh: there is no display"*"xvfb-run -a scripts/run.sh"*"--convert"* ]] || fail "no display: $err"
[ ! -e "$tree/install-deps.log" ] && [ ! -e "$tree/cmake.log" ] || fail "installed or built without a display"
out=$(env -u DISPLAY WAYLAND_DISPLAY=wayland-0 bash "$tree/project/scripts/run.sh")
[ "$out" = "opened $tree/project/examples/oscillation.tsdb" ] || fail "Wayland display: $out"
echo "run.sh: all cases pass"
