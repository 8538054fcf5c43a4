# shellcheck shell=bash disable=SC2154,SC2034  # sim is set, and sim_status read, by the sourcing script
# Shell functions shared by the scripts that run the loopback miner against the pool
# simulator (tools/demo-run.sh, bench/effective-rate.sh, bench/memory.sh, bench/cards.sh,
# scripts/validation.sh). Sourced, not run.
#
# The sourcing script sets "sim" (the simulator program), or calls programs_in_build, then
# calls harness_begin, which makes the work folder "$work" and the traps that stop both
# programs and remove it on any exit.
# start_simulator and start_miner set "sim_pid" and "miner_pid"; stop_both ends them and leaves
# the simulator's exit status in "sim_status".

stop_process() {  # pid: SIGTERM, then SIGKILL if it is still there after 5 s
    local pid="$1"
    [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null || return 0
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
}

# Sets "miner" and "sim" to the loopback miner and the simulator of a build tree; a missing one
# ends the script with status 1 under the name given.
programs_in_build() {  # name, build folder
    miner="$2/src/bin/vl-gpu-miner/vl-gpu-miner-loopback"
    sim="$2/tools/vl-pool-sim"
    [[ -x "$miner" ]] || { echo "$1: no miner at $miner (build the vl-gpu-miner-loopback target)" >&2; exit 1; }
    [[ -x "$sim" ]] || { echo "$1: no simulator at $sim (build the vl-pool-sim target)" >&2; exit 1; }
}

harness_cleanup() {
    stop_process "$miner_pid"
    stop_process "$sim_pid"
    rm -rf "$work"
}

harness_begin() {
    work="$(mktemp -d)"
    sim_pid=""
    miner_pid=""
    sim_status=0
    trap harness_cleanup EXIT
    trap 'exit 130' INT TERM
}

# Starts the simulator with the given options, its output in $work/sim.out and sim.err, and
# waits up to 10 s for its "listening on" line. A simulator that ends first ends the script
# with status 1 after its standard error, under the name given.
start_simulator() {  # name, simulator options...
    local name="$1"
    shift
    "$sim" "$@" >"$work/sim.out" 2>"$work/sim.err" &
    sim_pid=$!
    for _ in $(seq 100); do
        grep -q '^listening on ' "$work/sim.out" 2>/dev/null && return 0
        if ! kill -0 "$sim_pid" 2>/dev/null; then
            echo "$name: the pool simulator did not start:" >&2
            cat "$work/sim.err" >&2
            exit 1
        fi
        sleep 0.1
    done
}

# Gives the Vulkan loader lavapipe's driver manifest the given number of times (copies in
# $work, listed in VK_ICD_FILENAMES and VK_DRIVER_FILES, both exported), so that a miner started
# afterwards sees that many software cards. Ends the script with status 1 under the name given
# when lavapipe is not installed.
software_cards() {  # name, count
    local manifest="" list="" i candidate
    for candidate in /usr/share/vulkan/icd.d/lvp_icd*.json /etc/vulkan/icd.d/lvp_icd*.json; do
        [[ -f "$candidate" ]] && { manifest="$candidate"; break; }
    done
    [[ -n "$manifest" ]] || { echo "$1: no lavapipe driver manifest (install mesa-vulkan-drivers)" >&2; exit 1; }
    mkdir -p "$work/icd"
    for ((i = 0; i < $2; i++)); do
        cp "$manifest" "$work/icd/card$i.json"
        list+="${list:+:}$work/icd/card$i.json"
    done
    export VK_ICD_FILENAMES="$list" VK_DRIVER_FILES="$list"
}

# Runs the given command in the background on any Vulkan adapter, software ones included.
start_miner() {  # command...
    VL_GPU_ALLOW_CPU=1 "$@" &
    miner_pid=$!
}

# Waits up to the given seconds while the miner runs; false when it ended first.
mine_for() {  # seconds
    for _ in $(seq "$1"); do
        kill -0 "$miner_pid" 2>/dev/null || return 1
        sleep 1
    done
    kill -0 "$miner_pid" 2>/dev/null
}

# Stops the miner, then the simulator (which prints its summary as it ends).
stop_both() {
    stop_process "$miner_pid"
    wait "$miner_pid" 2>/dev/null || true
    miner_pid=""
    sim_status=0
    kill -TERM "$sim_pid" 2>/dev/null || true
    wait "$sim_pid" || sim_status=$?
    sim_pid=""
}
