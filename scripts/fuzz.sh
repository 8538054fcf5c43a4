#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan+UBSan) and runs each one for a bounded time,
# starting from its seed corpus in tests/fuzz/corpus/<target>/:
#   fields        the member extractors and handle_line on arbitrary pool lines
#   line_reader   LineReader over arbitrary byte streams cut into arbitrary receives
#   command_line  parse_command_line and the checks after it over arbitrary argument lists
#
#   scripts/fuzz.sh [SECONDS]      (per target; default FUZZ_SECONDS or 60)
#
# Fails when any target finds a crash, a sanitizer report, a broken property, a time-out or a
# memory blow-up; the input that did it is kept in build-fuzz/work/<target>/ and named in the
# output. Prints the executions of every target.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
BUILD_DIR=${BUILD_ROOT:-$ROOT}/build-fuzz
SECONDS_PER_TARGET=${1:-${FUZZ_SECONDS:-60}}
JOBS=${JOBS:-$(nproc)}
TARGETS=(fields line_reader command_line)
# shellcheck source=scripts/build-without-warnings.sh
source "$ROOT/scripts/build-without-warnings.sh"

CLANG=$(command -v clang-14 || command -v clang)
CLANGXX=$(command -v clang++-14 || command -v clang++)
cmake -S tests/fuzz -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER="$CLANG" -DCMAKE_CXX_COMPILER="$CLANGXX" >/dev/null
build_targets=()
for t in "${TARGETS[@]}"; do build_targets+=("vl_fuzz_$t"); done
build_without_warnings fuzz "$BUILD_DIR" "${build_targets[@]}"

# Readable stack traces in reports, where llvm-14's symbolizer is installed.
if [[ -x /usr/lib/llvm-14/bin/llvm-symbolizer ]]; then
    export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
fi

failed=0
summary=()
for t in "${TARGETS[@]}"; do
    work="$BUILD_DIR/work/$t"
    rm -rf "$work"
    mkdir -p "$work/corpus" "$work/findings"
    # A dictionary the build writes (the command line's, from the option table) or a committed
    # one; the reader's lines are pool lines.
    dict="$BUILD_DIR/$t.dict"
    [[ -f "$dict" ]] || dict="tests/fuzz/$t.dict"
    [[ -f "$dict" ]] || dict="tests/fuzz/fields.dict"
    # New inputs go to the work folder; the seed corpus in the repository stays as it is.
    if "$BUILD_DIR/vl_fuzz_$t" -max_total_time="$SECONDS_PER_TARGET" -timeout=20 \
        -rss_limit_mb=2560 -dict="$dict" -artifact_prefix="$work/findings/" \
        -print_final_stats=1 "$work/corpus" "tests/fuzz/corpus/$t" >"$work/log" 2>&1; then
        status=ok
    else
        status=FINDING
        failed=1
        tail -n 60 "$work/log"
        echo "fuzz: $t found a problem; the input is in $work/findings/" >&2
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log" | tail -n 1)
    corpus=$(find "$work/corpus" -type f | wc -l)
    summary+=("$(printf '%-13s %-8s %12s executions in %ss, %s corpus inputs' \
        "$t" "$status" "${runs:-?}" "$SECONDS_PER_TARGET" "$corpus")")
done
printf 'fuzz: %s\n' "${summary[@]}"
exit "$failed"
