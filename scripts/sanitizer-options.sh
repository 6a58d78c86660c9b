# The sanitizers' settings for the sanitizer tests and the fuzz runs, read
# with ". scripts/sanitizer-options.sh": a leak of our own fails the run;
# what the system's libraries keep until the process ends is suppressed in
# scripts/lsan.supp, each entry with its reason.
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$(realpath "$(dirname "${BASH_SOURCE[0]}")")/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1
