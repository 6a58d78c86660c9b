#!/usr/bin/env bash
# Builds the libFuzzer targets of the file readers (projects, the settings
# store and language files among them), the formula evaluator (and its
# compiled steps against its text rewriting), the axis calibration and the
# date-time texts
# with clang (address, undefined-behaviour and leak sanitizers on) and runs
# each for a while on its seeds and the corpus that earlier runs grew.
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]   (all targets by default;
#                                                      0 seconds only builds)
#   scripts/fuzz.sh --check    whether clang and its fuzzer runtime are there
# More libFuzzer options may come in FUZZ_OPTIONS (e.g. "-fork=1
# -ignore_crashes=1"). Corpora, logs and findings stay in build-fuzz/<target>.*
# and the script fails when a target finds a fault.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build-fuzz

# The code the targets link, in pieces each built once into an archive:
#   piece | sources | pkg-config modules
pieces='
common     | common/*.cpp tvcalc/*.cpp                 | Qt6Core
columns    | analysis/core/ColumnExtraction.cpp analysis/core/ColumnGap.cpp analysis/core/SeriesBreaks.cpp |
workbook   | common/workbook/*.cpp                     | zlib
plotstudio | plotstudio/mymath/*.cpp plotstudio/core/*.cpp | Qt6Gui
analysis   | analysis/core/*.cpp                       |
'
# target | pieces (users before what they use) | seeds (files or folders) | libFuzzer options
targets='
DataBaseFileFuzz    | columns common    | examples fuzz/seeds/DataBaseFileFuzz     |
TextFileFuzz        | columns common    | examples fuzz/seeds/TextFileFuzz         |
DelimitedTextFuzz   | common            | fuzz/seeds/DelimitedTextFuzz             |
NumberTextFuzz      | common            | examples                                 |
WorkbookPackageFuzz | workbook common   | fuzz/seeds/WorkbookPackageFuzz tests/common/workbook/fixtures/openpyxl.xlsx tests/common/workbook/fixtures/sheet.ods |
WorkbookPartsFuzz   | workbook common   | fuzz/seeds/WorkbookPartsFuzz             | -dict=fuzz/seeds/workbook.dict
XlsFileFuzz         | workbook common   | tests/common/workbook/fixtures/*.xls tests/common/workbook/fixtures/hostile |
CompoundFileFuzz    | workbook common   | fuzz/seeds/CompoundFileFuzz tests/common/workbook/fixtures/small.xls tests/common/workbook/fixtures/formulas.xls tests/common/workbook/fixtures/encrypted.xlsx |
FormulaFuzz         | plotstudio common | fuzz/seeds/FormulaFuzz                   |
CompiledFormulaFuzz | plotstudio common | fuzz/seeds/CompiledFormulaFuzz fuzz/seeds/FormulaFuzz |
BitmapFuzz          | plotstudio common | fuzz/seeds/BitmapFuzz                    |
ProjectFileFuzz     | analysis common   | examples/*.tsp fuzz/seeds/ProjectFileFuzz |
SettingsStoreFuzz   | common            | fuzz/seeds/SettingsStoreFuzz             |
LanguageFileFuzz    | analysis common   | resources/Languages fuzz/seeds/LanguageFileFuzz |
AxisCalibrationFuzz | plotstudio common | fuzz/seeds/AxisCalibrationFuzz           |
PictureFileFuzz     | plotstudio common | fuzz/seeds/PictureFileFuzz tests/plotstudio/fixtures/curve.gif |
DateTimeTextFuzz    | common            | fuzz/seeds/DateTimeTextFuzz              |
'

field() { # field TABLE KEY COLUMN: one cell of a table, trimmed
  awk -F'|' -v key="$2" -v column="$3" '{ gsub(/^ +| +$/, "", $1) } $1 == key { gsub(/^ +| +$/, "", $column); print $column }' <<<"$1"
}

# shellcheck disable=SC2054 # one flag names two sanitizers
compiler=(clang++ -std=c++20 -O1 -g -fPIC -fsanitize=address,undefined -fno-sanitize-recover=undefined)

if [ "${1:-}" = --check ]; then
  mkdir -p "$out"
  echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$out/probe.cpp"
  exec "${compiler[@]}" -fsanitize=fuzzer "$out/probe.cpp" -o "$out/probe" 2>/dev/null
fi

seconds=${1:-60}
shift || true
selected=("$@")
[ ${#selected[@]} -gt 0 ] || read -ra selected <<<"$(awk -F'|' 'NF > 1 { printf "%s ", $1 }' <<<"$targets")"

# The source folders of all pieces: every target finds the headers of each.
read -ra folders <<<"$(awk -F'|' 'NF > 1 { print $2 }' <<<"$pieces" | xargs -n1 dirname | sort -u | xargs)"
# The version header that CMake writes from the top-level version, written
# here the same way.
mkdir -p "$out/include"
version=$(sed -n 's/^project(TORVELL VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
sed "s/@PROJECT_VERSION@/$version/" packaging/TorvellVersion.h.in >"$out/include/TorvellVersion.h.new"
cmp -s "$out/include/TorvellVersion.h.new" "$out/include/TorvellVersion.h" 2>/dev/null ||
  mv "$out/include/TorvellVersion.h.new" "$out/include/TorvellVersion.h"
rm -f "$out/include/TorvellVersion.h.new"
includes=(-Ifuzz "-I$out/include" "${folders[@]/#/-I}")
modules() { for piece in "$@"; do field "$pieces" "$piece" 3; done | xargs; }

# An archive is rebuilt when any source or header of those folders is newer.
build_piece() {
  local piece=$1 archive="$out/lib$1.a"
  if [ -f "$archive" ] && [ -z "$(find "${folders[@]}" -maxdepth 1 -newer "$archive" -name '*.[ch]*' -print -quit)" ]; then
    return
  fi
  echo "Building $piece"
  local objects="$out/obj/$piece" flags
  rm -rf "$objects" && mkdir -p "$objects"
  # shellcheck disable=SC2046 # module lists and the table's globs are meant to split
  flags="${compiler[*]} -fsanitize=fuzzer-no-link ${includes[*]} $(pkg-config --cflags $(modules "$piece") Qt6Core)"
  # shellcheck disable=SC2046
  printf '%s\n' $(field "$pieces" "$piece" 2) | xargs -P "${FUZZ_JOBS:-3}" -I{} sh -c "$flags -c {} -o $objects/\$(echo {} | tr / _).o"
  rm -f "$archive" && ar rcs "$archive" "$objects"/*.o
}

build_target() {
  local target=$1 binary="$out/$1" piece archives=()
  read -ra used <<<"$(field "$targets" "$target" 2)"
  [ ${#used[@]} -gt 0 ] || { echo "No fuzz target $target" >&2; exit 2; }
  for piece in "${used[@]}"; do build_piece "$piece"; archives+=("$out/lib$piece.a"); done
  if [ ! -x "$binary" ] || [ -n "$(find "fuzz/$target.cpp" fuzz/*.h "${archives[@]}" -newer "$binary" -print -quit)" ]; then
    echo "Building $target"
    # shellcheck disable=SC2046
    "${compiler[@]}" -fsanitize=fuzzer "${includes[@]}" $(pkg-config --cflags $(modules "${used[@]}")) "fuzz/$target.cpp" \
      -Wl,--start-group "${archives[@]}" -Wl,--end-group $(pkg-config --libs $(modules "${used[@]}")) -o "$binary"
  fi
}

# shellcheck source=scripts/sanitizer-options.sh
. scripts/sanitizer-options.sh
failed=()
for target in "${selected[@]}"; do
  build_target "$target"
  [ "$seconds" != 0 ] || continue
  corpus="$out/$target.corpus"
  mkdir -p "$corpus" "$out/$target.findings"
  for seed in $(field "$targets" "$target" 3); do
    if [ -d "$seed" ]; then cp -n "$seed"/* "$corpus/"; else cp -n "$seed" "$corpus/"; fi
  done
  read -ra options <<<"$(field "$targets" "$target" 4 | sed "s|=fuzz/|=$PWD/fuzz/|g") ${FUZZ_OPTIONS:-}"
  echo "Running $target for $seconds s"
  # The memory limit lets through the 1 GB picture the bitmap reader allows.
  if (cd "$out/$target.findings" && "../$target" "../$target.corpus" \
        -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -malloc_limit_mb=1100 -timeout=10 \
        -print_final_stats=1 "${options[@]}" >"../$target.log" 2>&1); then
    grep -E 'cov: ' "$out/$target.log" | tail -1
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec)' "$out/$target.log" || true
  else
    tail -40 "$out/$target.log"
    failed+=("$target")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Faults found by: ${failed[*]} (inputs in $out/<target>.findings)" >&2
  exit 1
fi
