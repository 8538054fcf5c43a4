# shellcheck shell=bash disable=SC2154,SC2034  # sim is set, and sim_status read, by the sourcing script
# Shell functions shared by the scripts that run the loopback miner against the pool
# simulator (tools/demo-run.sh, bench/effective-rate.sh, bench/memory.sh, bench/cards.sh,
# scripts/validation.sh, scripts/soak.sh, scripts/refused-pool.sh). Sourced, not run.
#
# The sourcing script sources this file before it changes folder, then calls
# private_loopback with its own arguments (the script runs again, at once, in a network
# namespace of its own, so that its miner and simulator meet nothing else on the loopback
# deployment's fixed port), then reads its options with runner_options (or sets "sim" itself),
# then calls harness_begin, which makes the work folder "$work" and the traps that stop both
# programs and remove it on any exit.
# start_simulator and start_miner set "sim_pid" and "miner_pid"; stop_both ends them and leaves
# the simulator's exit status in "sim_status".

harness_script="$(realpath -e "$0" 2>/dev/null || true)"

# The wallet every test and demo mines to (the tests' own copy is tests/support/test_wallet.h).
TEST_WALLET=0123456789abcdef0123456789abcdef01234567

# Runs the calling script again, with the given arguments, in a network namespace of its own
# whose loopback interface is up: as root "unshare -n", otherwise "unshare -rn" (a user
# namespace of its own, the user mapped to root in it). Where neither is allowed, or the script
# cannot be found again, it says so once on standard error and the run goes on on the shared
# loopback. Returns in the new namespace, or in the old one after that message.
private_loopback() {  # the script's arguments...
    local name
    name="$(basename "${harness_script:-$0}" .sh)"
    if [[ "${VL_PRIVATE_LOOPBACK:-}" == entered ]]; then
        ip link set lo up || { echo "$name: cannot bring up the private loopback" >&2; exit 1; }
        return 0
    fi
    local how=()
    if ! command -v ip >/dev/null; then
        :  # no way to bring the namespace's loopback up (Debian package iproute2)
    elif [[ "$(id -u)" -eq 0 ]] && unshare -n true 2>/dev/null; then
        how=(unshare -n)
    elif unshare -rn true 2>/dev/null; then
        how=(unshare -rn)
    fi
    if [[ ${#how[@]} -gt 0 && -n "$harness_script" ]]; then
        VL_PRIVATE_LOOPBACK=entered exec "${how[@]}" -- "$BASH" "$harness_script" "$@"
    fi
    echo "$name: no private network namespace here (unshare or ip unavailable or not allowed);" \
        "this run shares the machine's loopback and its pool port with anything else" >&2
}

# The options of a runner. The script declares its own, in the order of its usage line, with
#   runner_about TEXT                         what the script does (the usage text's body)
#   runner_number OPTION VAR DEFAULT MIN MAX HELP   a whole number, MIN..MAX (MAX empty: no bound)
#   runner_flag OPTION VAR HELP               sets VAR to 1
# then calls runner_options with its arguments. Every runner also takes --build DIR (default
# build: the build tree holding the loopback miner and the simulator, "miner" and "sim" are set
# from it), --port P (default the loopback pool port that build was configured with), -h or
# --help (the usage text, status 2) and "--", after which the rest goes to the miner
# ("miner_options"). A usage error prints the usage text and ends the script with status 2.
runner_specs=()
runner_about_text=""
runner_about() { runner_about_text="$1"; }
runner_number() {  # option, variable, default, min, max, help
    runner_specs+=("number|$1|$2|$4|$5|$6")
    printf -v "$2" '%s' "$3"
}
runner_flag() {  # option, variable, help
    runner_specs+=("flag|$1|$2|||$3")
    printf -v "$2" '%s' 0
}

runner_usage() {
    local name="${harness_script:-$0}" spec kind option variable min max help line
    name="${name#"$(pwd)/"}"
    line="usage: $name [--build DIR] [--port P]"
    for spec in "${runner_specs[@]}"; do
        IFS='|' read -r kind option _ _ _ _ <<<"$spec"
        if [[ "$kind" == number ]]; then line+=" [$option N]"; else line+=" [$option]"; fi
    done
    echo "$line [-- MINER-OPTIONS...]"
    [[ -z "$runner_about_text" ]] || printf '\n%s\n' "$runner_about_text"
    echo
    printf '  %-18s %s\n' "--build DIR" "build tree holding vl-gpu-miner-loopback and vl-pool-sim (default build)"
    printf '  %-18s %s\n' "--port P" "the loopback pool port compiled into that build (default: the one it was configured with)"
    for spec in "${runner_specs[@]}"; do
        IFS='|' read -r kind option variable min max help <<<"$spec"
        if [[ "$kind" == number ]]; then
            local range=""
            [[ -z "$min$max" ]] || range="${min:-0}..$max, "
            printf '  %-18s %s (%sdefault %s)\n' "$option N" "$help" "$range" "${!variable}"
        else
            printf '  %-18s %s\n' "$option" "$help"
        fi
    done
    printf '  %-18s %s\n' "-- MINER-OPTIONS" "the rest of the arguments go to the miner"
}

runner_usage_error() {  # message (may be empty)
    [[ -z "$1" ]] || echo "$(basename "${harness_script:-$0}" .sh): $1" >&2
    runner_usage >&2
    exit 2
}

runner_options() {  # the script's arguments...
    build=build
    port=""
    miner_options=()
    local spec kind option variable min max help matched
    while [[ $# -gt 0 ]]; do
        case "$1" in
            -h | --help) runner_usage_error "" ;;
            --) shift; miner_options=("$@"); break ;;
            --build) [[ $# -ge 2 ]] || runner_usage_error "--build needs a value"; build="$2"; shift 2; continue ;;
            --port) [[ $# -ge 2 ]] || runner_usage_error "--port needs a value"; port="$2"; shift 2; continue ;;
        esac
        matched=0
        for spec in "${runner_specs[@]}"; do
            IFS='|' read -r kind option variable min max help <<<"$spec"
            [[ "$1" == "$option" ]] || continue
            matched=1
            if [[ "$kind" == flag ]]; then
                printf -v "$variable" '%s' 1
                shift
            else
                [[ $# -ge 2 ]] || runner_usage_error "$option needs a value"
                [[ "$2" =~ ^[0-9]+$ ]] || runner_usage_error "$option: $2 is not a whole number"
                if ((10#$2 < ${min:-0})) || { [[ -n "$max" ]] && ((10#$2 > max)); }; then
                    runner_usage_error "$option must be ${min:-0}..$max"
                fi
                printf -v "$variable" '%s' "$((10#$2))"
                shift 2
            fi
            break
        done
        [[ "$matched" -eq 1 ]] || runner_usage_error "unknown argument $1"
    done
    if [[ -z "$port" ]]; then
        port="$(sed -n 's/^VL_TEST_POOL_PORT:STRING=//p' "$build/CMakeCache.txt" 2>/dev/null || true)"
        port="${port:-3939}"
    fi
    [[ "$port" =~ ^[0-9]+$ ]] || runner_usage_error "--port: $port is not a whole number"
}

# Configures (Release) and builds the loopback miner and the simulator in the given folder,
# quietly, for the scripts that build what they run.
build_programs() {  # build folder
    cmake -S "$(dirname "$(dirname "$(realpath "${BASH_SOURCE[0]}")")")" -B "$1" \
        -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$1" -j"$(nproc)" --target vl-gpu-miner-loopback vl-pool-sim >/dev/null
}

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
