#!/usr/bin/env bash
# scripts/install-deps.sh as a user who is not root: through sudo it keeps
# apt non-interactive and installs the list of the use asked for; where sudo
# is missing or may not be used it says in one line what to run as root.
# Everything it runs is a stand-in or a script of this test's own folder: no
# file outside it is touched.
set -euo pipefail
scripts=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Only stand-ins and scripts that pass on to the few real tools the script
# uses are on PATH: no package is installed, no locale exists, the user is
# not root.
mkdir -p "$tree/bin" "$tree/sudo"
for tool in grep realpath; do
  printf '#!/bin/sh\nexec %q "$@"\n' "$(command -v "$tool")" >"$tree/bin/$tool"
done
printf '#!/bin/sh\necho 1000\n' >"$tree/bin/id"
printf '#!/bin/sh\nexit 1\n' >"$tree/bin/dpkg-query"
printf '#!/bin/sh\nexit 0\n' >"$tree/bin/locale"
# sudo as a user who may use it (it logs what it is asked to run) and as one
# who may not (it refuses as sudo does).
printf '#!/bin/sh\necho "sudo $*" >>"%s/sudo.log"\n' "$tree" >"$tree/sudo/permitted"
printf '#!/bin/sh\necho "Sorry, user tester may not run sudo on this host." >&2\nexit 1\n' >"$tree/sudo/refused"
# sudo under Debian's default rule: a user of the sudo group who must type a
# password ("-n" fails, "-v" would ask one).
printf '#!/bin/sh\necho "sudo $*" >>"%s/sudo.log"\n[ "$1" = -n ] && { echo "sudo: a password is required" >&2; exit 1; }\nexit 0\n' "$tree" >"$tree/sudo/password"
chmod +x "$tree/bin/"* "$tree/sudo/"*
bash_path=$(command -v bash)
install_deps() { PATH="$tree/bin" "$bash_path" "$scripts/install-deps.sh" "$@"; }
with_sudo() { cp "$tree/sudo/$1" "$tree/bin/sudo"; }

# Without sudo, or with a sudo that refuses: one line naming the script and
# the use to run as root, after sudo's own words, and a failure.
for refusal in "none:neither root nor sudo" "refused:sudo may not be used here"; do
  sudo=${refusal%%:*}
  rm -f "$tree/bin/sudo"
  [ "$sudo" = none ] || with_sudo "$sudo"
  if err=$(install_deps build 2>&1 >/dev/null); then fail "$sudo: went on without root"; fi
  last=$(printf '%s\n' "$err" | grep -v '^Sorry')
  [ "$last" = "install-deps.sh: ${refusal#*:}; as root run: $scripts/install-deps.sh build" ] || fail "$sudo: $err"
done

# Through sudo: apt runs with DEBIAN_FRONTEND=noninteractive given to sudo,
# and a use installs its own list: building needs no peers, tests do.
with_sudo permitted
for use in build test; do
  rm -f "$tree/sudo.log"
  install_deps "$use" >/dev/null
  grep -q '^sudo env DEBIAN_FRONTEND=noninteractive apt-get update' "$tree/sudo.log" || fail "$use: update: $(cat "$tree/sudo.log")"
  installed=$(grep '^sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y' "$tree/sudo.log") || fail "$use: install: $(cat "$tree/sudo.log")"
  [[ " $installed " == *" qt6-base-dev "* ]] || fail "$use: no Qt: $installed"
  case "$use" in
    build) [[ " $installed " != *" clang "* && " $installed " != *" python3-numpy "* ]] || fail "build installs peers: $installed" ;;
    test) [[ " $installed " == *" clang "* && " $installed " == *" desktop-file-utils "* ]] || fail "test lacks its tools: $installed" ;;
  esac
done

# A user with passwordless sudo is never asked for a password: the probe
# is "sudo -n true", and "sudo -v" (which asks one under Debian's default
# rule) is not run.
with_sudo permitted
rm -f "$tree/sudo.log"
install_deps build >/dev/null </dev/null
grep -qx 'sudo -n true' "$tree/sudo.log" || fail "passwordless: no quiet probe: $(cat "$tree/sudo.log")"
if grep -q '^sudo -v' "$tree/sudo.log"; then fail "passwordless: asked for a password"; fi

# sudo that wants a password, with no terminal to type it on: refused in one
# line, without a prompt.
with_sudo password
rm -f "$tree/sudo.log"
if err=$(install_deps build 2>&1 >/dev/null </dev/null); then fail "password, no terminal: went on"; fi
[ "$err" = "install-deps.sh: sudo may not be used here; as root run: $scripts/install-deps.sh build" ] || fail "password, no terminal: $err"
if grep -q '^sudo -v' "$tree/sudo.log"; then fail "password, no terminal: prompted"; fi

if install_deps everything 2>/dev/null; then fail "an unknown use was taken"; fi
echo "install-deps.sh: all cases pass"
