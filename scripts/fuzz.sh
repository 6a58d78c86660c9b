#!/usr/bin/env bash
# Builds the libFuzzer targets of the table-file, number and legacy workbook
# readers with
# clang (address and undefined-behaviour sanitizers on) and runs each for a
# while. Not part of CI.
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]
# Targets: DataBaseFileFuzz TextFileFuzz NumberTextFuzz XlsFileFuzz (all by default).
# Corpora and findings stay in build-fuzz/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(DataBaseFileFuzz TextFileFuzz NumberTextFuzz XlsFileFuzz)

out=build-fuzz
mkdir -p "$out"
flags=(-std=c++20 -O1 -g -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
       -Icommon -Itvcalc -Ianalysis/core $(pkg-config --cflags Qt6Core))
sources=(common/DataTable.cpp common/DataTableColumn.cpp common/CellCleaner.cpp common/Utf8Text.cpp common/AtomicFile.cpp common/DataBaseFile.cpp common/MessageText.cpp common/NumberFormat.cpp common/NumberText.cpp
         common/TextFile.cpp common/TextFileWriter.cpp common/TextTableFile.cpp tvcalc/tvcalc.cpp
         analysis/core/ColumnExtraction.cpp)
# The workbook readers (the writer needs libxlsxwriter and is left out).
workbook_sources=(common/DataTable.cpp common/MessageText.cpp common/NumberFormat.cpp common/NumberText.cpp
                  $(ls common/workbook/*.cpp | grep -v WorkbookWriter))

for target in "${targets[@]}"; do
  binary="$out/$target"
  if [ ! -x "$binary" ] || [ -n "$(find fuzz common tvcalc analysis/core -newer "$binary" -name '*.[ch]*' -print -quit)" ]; then
    echo "Building $target"
    case "$target" in
      XlsFileFuzz) clang++ "${flags[@]}" -Icommon/workbook "fuzz/$target.cpp" "${workbook_sources[@]}" \
                     $(pkg-config --libs Qt6Core zlib) -o "$binary" ;;
      *) clang++ "${flags[@]}" "fuzz/$target.cpp" "${sources[@]}" $(pkg-config --libs Qt6Core) -o "$binary" ;;
    esac
  fi
  mkdir -p "$out/$target.corpus" "$out/$target.findings"
  case "$target" in
    XlsFileFuzz) cp -n tests/workbook/fixtures/*.xls tests/workbook/fixtures/hostile/*.xls "$out/$target.corpus/" ;;
    *) cp -n examples/* "$out/$target.corpus/" 2>/dev/null || true ;;
  esac
  echo "Running $target for $seconds s"
  (cd "$out/$target.findings" && ASAN_OPTIONS=detect_leaks=0 "../$target" "../$target.corpus" \
      -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -malloc_limit_mb=512 -timeout=10 \
      -print_final_stats=1 2>&1 | tail -15)
done
