#!/usr/bin/env bash
# Builds the miner with the sanitizers and runs the tests under them:
#   asan  AddressSanitizer + UndefinedBehaviorSanitizer, the whole test suite but the browser
#         test (label "browser": a real browser on the end-to-end tests' own miner; the
#         endpoint's side of it is in the hostile-client tests)
#   tsan  ThreadSanitizer, the tests that run threads: mining threads on a scripted card and on
#         the machine's Vulkan device, concurrent submissions, log_line from many threads, every
#         thread on one shared record, and the whole program end to end (on one and on two
#         cards) and against hostile pools, the health monitor and a card paused for its
#         temperature
#
#   scripts/sanitize.sh [asan] [tsan]      (both when none is named)
#
# Build folders: build-asan and build-tsan (BUILD_ROOT, default the repository). Every finding
# stops the program it occurs in and fails its test. Findings inside the Vulkan driver are
# suppressed, each for a reason given in tests/sanitizers/*.supp.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
BUILD_ROOT=${BUILD_ROOT:-$ROOT}
JOBS=${JOBS:-$(nproc)}
SUPP="$ROOT/tests/sanitizers"
# shellcheck source=scripts/build-without-warnings.sh
source "$ROOT/scripts/build-without-warnings.sh"

stages=("$@")
[[ ${#stages[@]} -gt 0 ]] || stages=(asan tsan)

# GCC's ASan instrumentation makes -Wmaybe-uninitialized misfire inside libstdc++ (std::regex,
# std::function); the release build keeps the warning.
GCC_SANITIZER_FLAGS="-Wno-maybe-uninitialized"

configure() {  # folder, sanitizer
    cmake -S "$ROOT" -B "$1" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVL_SANITIZE="$2" \
        -DVL_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS="$GCC_SANITIZER_FLAGS" >/dev/null
}

run_asan() {
    local dir="$BUILD_ROOT/build-asan"
    configure "$dir" address
    build_without_warnings sanitize "$dir"
    # halt_on_error: the first finding ends the program (a child miner too, which fails the
    # test that watches it). detect_leaks runs at the exit of every test program.
    ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:abort_on_error=0:strict_string_checks=1" \
    LSAN_OPTIONS="suppressions=$SUPP/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
        ctest --test-dir "$dir" --output-on-failure -j"${CTEST_JOBS:-$JOBS}" --timeout 600 -LE browser
}

# The threaded tests; their test names, for ctest -R.
TSAN_TARGETS=(vl_mining_test vl_pool_test vl_app_test vl_base_test vl_model_test vl_shared_record_test
    vl_first_hash_test vl_end_to_end_test vl_hostile_pool_test vl_hostile_pool_text_test
    vl_health_test vl_card_health_test vl_benchmark_program_test vl-gpu-miner-loopback vl-pool-sim)
TSAN_TESTS='MiningLoop|NoncesCovered|RateReport|LineReader|SessionTest|TimedSession|Submi|SendLine|LogLine|EventLine|JobSlot|PoolLink|MinerStatus|SharedRecord|PowHash|HandleLine|EndToEnd|TwoCards|HostilePool|Monitor|PauseGate|CardHealth|Benchmark'

run_tsan() {
    local dir="$BUILD_ROOT/build-tsan"
    configure "$dir" thread
    build_without_warnings sanitize "$dir" "${TSAN_TARGETS[@]}"
    TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$SUPP/tsan.supp" \
        ctest --test-dir "$dir" --output-on-failure -j"${CTEST_JOBS:-$JOBS}" --timeout 900 -R "$TSAN_TESTS"
}

for stage in "${stages[@]}"; do
    case "$stage" in
        asan) run_asan ;;
        tsan) run_tsan ;;
        *) echo "sanitize: unknown stage $stage (asan, tsan)" >&2; exit 2 ;;
    esac
done
