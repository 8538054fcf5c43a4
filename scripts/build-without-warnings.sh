# shellcheck shell=bash
# Sourced by the sanitizer and fuzzing scripts: their builds stay as clean as the release one.
#
#   build_without_warnings NAME FOLDER [TARGET...]
# Builds the targets (all when none is named) in FOLDER with JOBS jobs, keeping the compiler's
# output in FOLDER/build.log; prints it and returns 1 when the build fails or has a warning.

build_without_warnings() {
    local name=$1 dir=$2
    shift 2
    local log="$dir/build.log"
    local targets=()
    for t in "$@"; do targets+=(--target "$t"); done
    if ! cmake --build "$dir" -j"${JOBS:-$(nproc)}" "${targets[@]}" >"$log" 2>&1; then
        cat "$log"
        return 1
    fi
    if grep -q "warning:" "$log"; then
        grep -A3 "warning:" "$log"
        echo "$name: the build has warnings" >&2
        return 1
    fi
}
