#!/usr/bin/env bash
# Builds the miner and runs the whole test suite (CTest), then the tests that touch Vulkan
# again under the Khronos validation layer (scripts/validation.sh), watches two loopback rigs
# with a real Prometheus server (scripts/prometheus-e2e.sh), checks the Debian package
# (built from that release build, installed, run and removed again:
# scripts/package-check.sh) and its unit under a real systemd (scripts/systemd-check.sh),
# checks the portable release in a Debian 11 root
# (scripts/portable-check.sh) and the HiveOS and mmpOS packages with stand-ins for the two
# systems (scripts/mining-os-check.sh), runs two cards that fail and come back for 3 minutes
# against a pool that closes its connections (scripts/fault-soak.sh), runs the tests under the
# sanitizers (scripts/sanitize.sh:
# ASan+UBSan over the whole suite, TSan over the threaded tests), a bounded fuzzing run of
# every fuzz target (scripts/fuzz.sh, 60 s each) and shellcheck over the scripts.
#
# VL_TEST_STAGES picks the stages, in order (default: "release validation prometheus package
# systemd portable mining-os fault-soak asan tsan fuzz shellcheck"); for example
# VL_TEST_STAGES=release runs the release suite alone. BUILD_DIR names the release build folder,
# given to every stage's script as --build (default build). Prints the time of every stage. The Debian packages that the stages need
# are installed first (scripts/install-deps.sh, which does nothing when they are all there).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
read -r -a stages <<<"${VL_TEST_STAGES:-release validation prometheus package systemd portable mining-os fault-soak asan tsan fuzz shellcheck}"

scripts/install-deps.sh

# Every build folder compiles through ccache, its cache in the one folder kept between runs:
# a second run, or a run from another clone, recompiles nothing that has not changed. Paths are
# taken relative to the clone, so that clones in other folders share the cache.
cache_dir="${VL_CACHE_DIR:-$HOME/.cache/vl-gpu-miner}"
export CCACHE_DIR="${CCACHE_DIR:-$cache_dir/ccache}" CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
# The tests spend much of their time waiting (for reports, deadlines, a pool's answer) rather
# than computing, each in a network namespace of its own: twice as many run at once as there
# are processors.
export CTEST_JOBS="${CTEST_JOBS:-$(($(nproc) * 2))}"

release() {
    cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release
    cmake --build "$BUILD_DIR" -j"$(nproc)"
    ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$CTEST_JOBS"
}

# Every shell script of the project, those that are sourced included (-x follows their source
# lines); warnings and errors fail the stage.
shellcheck_stage() {
    shellcheck -x -S warning scripts/*.sh tools/*.sh bench/*.sh tests/packaging/*.sh
    echo "shellcheck: scripts/, tools/, bench/ and tests/packaging/ have no warning"
}

times=()
for stage in "${stages[@]}"; do
    started=$(date +%s)
    echo "=== test stage: $stage"
    case "$stage" in
        release) release ;;
        validation) scripts/validation.sh --build "$BUILD_DIR" ;;
        prometheus) scripts/prometheus-e2e.sh --build "$BUILD_DIR" ;;
        package) scripts/package-check.sh --build "$BUILD_DIR" ;;
        systemd) scripts/systemd-check.sh --build "$BUILD_DIR" ;;
        portable) scripts/portable-check.sh --build "$BUILD_DIR" ;;
        mining-os) scripts/mining-os-check.sh --build "$BUILD_DIR" ;;
        fault-soak) scripts/fault-soak.sh --build "$BUILD_DIR" --seconds 180 --fail-every 45 ;;
        asan | tsan) scripts/sanitize.sh "$stage" ;;
        fuzz) scripts/fuzz.sh ;;
        shellcheck) shellcheck_stage ;;
        *) echo "test: unknown stage $stage (release, validation, prometheus, package, systemd, portable, mining-os, fault-soak, asan, tsan, fuzz, shellcheck)" >&2; exit 2 ;;
    esac
    times+=("$(printf '%-10s %4ds' "$stage" $(($(date +%s) - started)))")
done
printf 'test: %s\n' "${times[@]}"
