#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and looking at the
# programs need, and the Russian locale the tests run under. Quick when all
# is already there. Run as root, or by a user who may use sudo.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev libqcustomplot-dev liborcus-dev libxlsxwriter-dev
  libgtest-dev libbenchmark-dev
  qt6-translations-l10n
  xvfb xauth imagemagick xdotool locales
  python3 python3-numpy python3-scipy python3-pandas python3-openpyxl python3-xlsxwriter xlsx2csv gnuplot-nox
  zlib1g-dev libixion-dev
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
locale_missing=0
locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$' || locale_missing=1
if [ ${#missing[@]} -eq 0 ] && [ "$locale_missing" -eq 0 ]; then
  exit 0
fi

# As root the commands run as they are; otherwise through sudo, which must be
# told to keep the non-interactive setting for apt (it resets the
# environment). Without either, say what to run as root.
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "install-deps.sh: neither root nor sudo; as root run: $(realpath "$0")" >&2
    exit 1
  fi
  as_root=(sudo)
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ "$locale_missing" -eq 1 ]; then
  "${as_root[@]}" sed -i 's/^# *\(ru_RU.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^ru_RU.UTF-8 UTF-8' /etc/locale.gen || echo 'ru_RU.UTF-8 UTF-8' | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
  "${as_root[@]}" locale-gen >/dev/null
fi
