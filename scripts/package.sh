#!/usr/bin/env bash
# Builds the Debian package build/torvell_VERSION_amd64.deb: the three
# programs, the set-up step and the numeric library built into build/,
# installed under /usr as packaging/CMakeLists.txt lays them out, with the
# dependencies dpkg-shlibdeps finds in the linked libraries.
#   scripts/package.sh
# scripts/package-check.sh then installs it on a fresh Debian 12.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DTORVELL_TESTS=OFF -DTORVELL_BENCHMARKS=OFF
cmake --build build --parallel "$(nproc)" --target TORVELL_system TORVELL_converter Plot_studio TORVELL_setup \
  torvell_resources torvell_compressed
(cd build && cpack -G DEB)
