#!/usr/bin/env bash
# The fresh-machine check of the Debian package: in a new Debian 12 chroot
# (debootstrap, minbase) installs build/torvell_*.deb with its dependencies
# and checks that the commands answer, that the analysis program opens the
# installed sample project, that a desktop's databases take the entries and
# file types, that "man TORVELL_system" reads, and that removing the package
# leaves none of its files. As root, with the Debian mirror reachable.
#   scripts/package-check.sh [PACKAGE.deb]     (scripts/package.sh makes it)
set -euo pipefail
if [ $# -gt 0 ]; then
  package=$(realpath "$1")
else
  package=$(realpath "$(dirname "$0")"/../build/torvell_*_amd64.deb | tail -n 1)
fi
[ -f "$package" ] || { echo "package-check.sh: there is no package $package (scripts/package.sh makes it)" >&2; exit 1; }
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
[ "$(id -u)" -eq 0 ] || { echo "package-check.sh: makes a chroot, so needs root; as root run: $(realpath "$0")" >&2; exit 1; }
command -v debootstrap >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap >/dev/null

root=$(mktemp -d /var/tmp/torvell-fresh.XXXXXX)
log=$root.log
cleanup() {
  umount "$root/dev/pts" "$root/dev" "$root/proc" 2>/dev/null || true
  rm -rf --one-file-system "$root" "$log"
}
trap cleanup EXIT
fail() { echo "FAIL: $*; the last lines of $log:" >&2; tail -n 15 "$log" >&2; exit 1; }
step() { printf '%s [%3ds] %s\n' "$(date +%T)" "$SECONDS" "$*"; }
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }
# apt and dpkg say much; what they say is kept in the log, shown on failure.
quietly() { "$@" >>"$log" 2>&1; }

step "debootstrap bookworm (minbase) into $root"
quietly debootstrap --variant=minbase bookworm "$root" "$mirror" || fail "debootstrap"
# The system's own users (man, _apt) must reach into it too.
chmod 755 "$root"
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$package" "$root/tmp/"
deb=/tmp/$(basename "$package")
# shellcheck disable=SC2016 # the format is dpkg-query's, not the shell's
packages() { in_root dpkg-query -W -f='${Package}\n' | wc -l; }
before=$(packages)

step "apt-get install $deb"
quietly in_root apt-get update
quietly in_root apt-get install -y "$deb" || fail "apt-get install $deb"
step "installed with $(( $(packages) - before - 1 )) dependencies"

version=$(in_root torvell-system --version 2>/dev/null)
echo "  torvell-system --version: $version"
[ -n "$version" ] || fail "torvell-system --version said nothing"
for command in torvell-converter plot-studio; do
  in_root "$command" --version >/dev/null || fail "$command --version"
done
quietly in_root torvell-system --render /usr/share/torvell/examples/oscillation.tsp /tmp/rendered ||
  fail "the installed sample project did not render"
# Every picture and its points are install-check.sh's to check; here the
# graph shows the sample project was opened and drawn.
[ -s "$root/tmp/rendered/graph.png" ] || fail "the sample project rendered no graph"
step "the commands answer; the sample project renders"

step "a desktop's databases and man: shared-mime-info, desktop-file-utils, xdg-utils, man-db"
quietly in_root apt-get install -y shared-mime-info desktop-file-utils xdg-utils man-db || fail "desktop tools"
# Installed again, its maintainer script now finds the tools to run.
quietly in_root apt-get install -y --reinstall "$deb" || fail "reinstalling $deb"
touch "$root/tmp/table.tsdb" "$root/tmp/project.tsp"
for file in table.tsdb:application/x-torvell-database project.tsp:application/x-torvell-project; do
  type=$(in_root xdg-mime query filetype "/tmp/${file%%:*}")
  [ "$type" = "${file#*:}" ] || fail "${file%%:*} is of type \"$type\""
  opener=$(in_root xdg-mime query default "$type")
  [ "$opener" = org.torvell.System.desktop ] || fail "$type opens with \"$opener\""
  echo "  ${file%%:*}: $type, opened by $opener"
done
in_root man -P cat TORVELL_system 2>/dev/null | grep -q 'analysis of measured series' || fail "man TORVELL_system"
step "file types known, opened by the analysis program; man TORVELL_system reads"

in_root dpkg-query -L torvell >"$root/tmp/installed"
quietly in_root apt-get remove -y torvell || fail "apt-get remove torvell"
left=()
while read -r path; do
  [ -e "$root$path" ] && [ ! -d "$root$path" ] && left+=("$path")
done <"$root/tmp/installed"
[ ${#left[@]} -eq 0 ] || fail "left after apt-get remove: ${left[*]}"
[ ! -e "$root/usr/lib/torvell" ] || fail "left after apt-get remove: /usr/lib/torvell"
step "apt-get remove left none of the $(wc -l <"$root/tmp/installed") paths"
echo "package-check.sh: $(basename "$package") passes on a fresh Debian 12"
