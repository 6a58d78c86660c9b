#!/usr/bin/env bash
# Installs the tree built in BUILD_DIR into a temporary DESTDIR and checks
# what a user gets: every file the layout names and nothing outside the
# prefix, commands that answer --version and --help, the analysis program
# rendering the installed sample project with no display, desktop entries
# and AppStream description that pass their validators, file types the
# desktop's database takes, and manual pages that man renders without a
# warning. CI runs it from scripts/test.sh.
#   scripts/install-check.sh [BUILD_DIR]
set -euo pipefail
build=$(realpath "${1:-build}")
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
fail() { echo "install-check.sh: FAIL: $*" >&2; exit 1; }

prefix=/usr
DESTDIR="$stage/root" cmake --install "$build" --prefix "$prefix" >"$stage/install.log" || fail "$(cat "$stage/install.log")"
P=$stage/root$prefix
outside=$(cd "$stage/root" && find . -mindepth 1 -not -path ".$prefix" -not -path ".$prefix/*" -not -path "./usr")
[ -z "$outside" ] || fail "installed outside the prefix: $outside"

layout=(
  bin/torvell-system bin/torvell-converter bin/plot-studio
  lib/torvell/TORVELL_system lib/torvell/TORVELL_converter lib/torvell/Plot_studio lib/torvell/TORVELL_setup
  lib/torvell/libtvcalc.so lib/torvell/Languages/Eng.ln lib/torvell/Languages/Rus.ln
  "lib/torvell/Help/Eng/TORVELL system help eng.htm" "lib/torvell/Help/Rus/TORVELL system help rus.htm"
  share/metainfo/org.torvell.System.metainfo.xml share/mime/packages/torvell.xml
  share/torvell/examples/oscillation.tsdb share/torvell/examples/oscillation.tsp share/torvell/examples/series.txt
  share/doc/torvell/copyright share/doc/torvell/changelog.gz
)
for app in System Converter PlotStudio; do
  layout+=("share/applications/org.torvell.$app.desktop" "share/icons/hicolor/scalable/apps/org.torvell.$app.svg"
    "share/icons/hicolor/48x48/apps/org.torvell.$app.png" "share/icons/hicolor/256x256/apps/org.torvell.$app.png")
done
for page in torvell-system TORVELL_system torvell-converter TORVELL_converter plot-studio Plot_studio; do
  layout+=("share/man/man1/$page.1.gz")
done
for file in "${layout[@]}"; do
  [ -f "$P/$file" ] || fail "not installed: $file"
done

# The commands, with a home of their own: the analysis program's command
# runs the set-up step first, which creates the user's options.
export HOME=$stage/home XDG_CONFIG_HOME=$stage/home/.config
mkdir -p "$HOME"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
for command in torvell-system torvell-converter plot-studio; do
  out=$("$P/bin/$command" --version 2>/dev/null) || fail "$command --version failed"
  [[ $out == *"$version"* ]] || fail "$command --version: \"$out\", not $version"
  "$P/bin/$command" --help 2>/dev/null | grep -q '^Usage' || fail "$command --help"
done
[ -f "$XDG_CONFIG_HOME/SoftWare/Torvell System/values.conf" ] || fail "torvell-system did not set up the options"
env -u DISPLAY -u WAYLAND_DISPLAY "$P/bin/torvell-system" --render "$P/share/torvell/examples/oscillation.tsp" "$stage/rendered" 2>/dev/null ||
  fail "the installed sample project did not render"
for name in graph phase pseudo-phase; do
  for file in "$name.png" "$name.csv"; do
    [ -s "$stage/rendered/$file" ] || fail "rendered no $file"
  done
done

for entry in "$P"/share/applications/*.desktop; do
  desktop-file-validate --no-hints "$entry" || fail "desktop-file-validate $entry"
done
appstreamcli validate --no-net --explain "$P/share/metainfo/org.torvell.System.metainfo.xml" >"$stage/appstream.log" ||
  fail "appstreamcli: $(cat "$stage/appstream.log")"
mkdir -p "$stage/mime/packages"
cp "$P/share/mime/packages/torvell.xml" "$stage/mime/packages/"
XDG_DATA_DIRS=$stage update-mime-database "$stage/mime" 2>"$stage/mime.log" && [ ! -s "$stage/mime.log" ] || fail "update-mime-database: $(cat "$stage/mime.log")"
for glob in tsdb:application/x-torvell-database tsp:application/x-torvell-project; do
  grep -q ":${glob#*:}:\*\.${glob%%:*}$" "$stage/mime/globs2" || fail "no file type for *.${glob%%:*}"
done

for page in "$P"/share/man/man1/*.1.gz; do
  warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || fail "man -l $page"
  [ -z "$warnings" ] || fail "man -l $(basename "$page"): $warnings"
done
echo "install-check.sh: the installed tree in $prefix passes (${#layout[@]} files of the layout)"
