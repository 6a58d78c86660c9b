#!/usr/bin/env bash
# Installs the Debian 12 packages a use of the source tree needs, and the
# Russian locale the programs and tests are run under. Quick when all is
# already there. Run as root, or by a user who may use sudo.
#   scripts/install-deps.sh [build|package|test]
# build:   building and running the programs (scripts/run.sh);
# package: that and the Debian package's tools (scripts/package.sh);
# test:    building and what CI tests with (scripts/test.sh), the default.
set -euo pipefail
use=${1:-test}

build=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev libqcustomplot-dev zlib1g-dev
  # The toolkit's own Russian texts (dialog buttons and labels).
  qt6-translations-l10n
  locales
)
package=(dpkg-dev file lintian)
test=(
  # The tests' and benchmarks' libraries, and a second workbook writer the
  # tests read back.
  libgtest-dev libbenchmark-dev libxlsxwriter-dev
  # The layout check (scripts/format.sh) and scripts/tidy.sh.
  clang-format clang-tidy
  # Windows looked at under a virtual display.
  xvfb xauth imagemagick xdotool
  # The peers of the comparison scripts.
  python3 python3-numpy python3-scipy python3-pandas python3-openpyxl python3-xlsxwriter xlsx2csv gnuplot-nox
  liborcus-dev libixion-dev
  # The sanitizer build and the fuzz targets.
  clang libclang-rt-14-dev
  # The install check: validators of desktop entries, AppStream and file
  # types, and man.
  desktop-file-utils appstream shared-mime-info man-db
)
case "$use" in
  build) packages=("${build[@]}") ;;
  package) packages=("${build[@]}" "${package[@]}") ;;
  test) packages=("${build[@]}" "${test[@]}") ;;
  *) echo "install-deps.sh: no such use \"$use\"; one of build, package, test" >&2; exit 2 ;;
esac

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
# environment). Where sudo is missing or may not be used, say in one line
# what to run as root.
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root_run="as root run: $(realpath "$0") $use"
  if ! command -v sudo >/dev/null 2>&1; then
    echo "install-deps.sh: neither root nor sudo; $as_root_run" >&2
    exit 1
  fi
  # Ask sudo first without a password: a user with NOPASSWD (as cloud images
  # set up their default user) passes here and is never prompted. Only where
  # sudo wants a password and a terminal is there to type it is one asked.
  if ! sudo -n true 2>/dev/null; then
    if [ ! -t 0 ] || ! sudo -v; then
      echo "install-deps.sh: sudo may not be used here; $as_root_run" >&2
      exit 1
    fi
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
