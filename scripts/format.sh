#!/usr/bin/env bash
# Lays out the C++ sources as .clang-format says.
#   scripts/format.sh           reformats every tracked .cpp and .h in place
#   scripts/format.sh --check   names each file whose layout differs, and
#                               fails when there is one; changes nothing
# JOBS sets how many files are worked on at once (default: the cores).
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "format.sh: clang-format is not installed (scripts/install-deps.sh)" >&2; exit 1; }
jobs=${JOBS:-$(nproc)}
case "${1:-}" in
  "")
    git ls-files -z '*.cpp' '*.h' | xargs -0 -P "$jobs" -n 20 clang-format -i --style=file
    ;;
  --check)
    # shellcheck disable=SC2016 # the file name is the inner shell's $1
    unformatted=$(git ls-files -z '*.cpp' '*.h' |
      xargs -0 -P "$jobs" -I{} sh -c 'clang-format --style=file "$1" | cmp -s - "$1" || echo "$1"' _ {} | sort)
    if [ -n "$unformatted" ]; then
      echo "format.sh: $(wc -l <<<"$unformatted") files are not laid out as .clang-format says (scripts/format.sh mends them):" >&2
      echo "$unformatted" >&2
      exit 1
    fi
    ;;
  *) echo "format.sh: no such option \"$1\"; none, or --check" >&2; exit 2 ;;
esac
