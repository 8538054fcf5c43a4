# shellcheck shell=bash disable=SC2154,SC2034  # sim is set, and sim_status read, by the sourcing script
# Shell functions shared by the scripts that run the loopback miner against the pool
# simulator (the stages' scripts in scripts/, scripts/soak.sh, scripts/refused-pool.sh,
# scripts/dashboard-screenshot.sh, tools/demo-run.sh and the bench/ runners) and by the
# packaging scripts that build from a build folder. Sourced, not run; sourcing it again does
# nothing.
#
# The sourcing script sources this file before it changes folder, then calls
# private_loopback with its own arguments (the script runs again, at once, in a network
# namespace of its own, so that its miner and simulator meet nothing else on the loopback
# deployment's fixed port), then reads its options with runner_options: every one takes its
# build folder as --build DIR, nothing else. Then it calls harness_begin, which makes the work
# folder "$work" and the traps that stop both programs and remove it on any exit.
# start_simulator and start_miner set "sim_pid" and "miner_pid"; stop_both ends them and leaves
# the simulator's exit status in "sim_status"; sim_figure reads the simulator's summary.
# Messages go out under the script's name ("harness_name"); fail ends the script, check_failed
# and end_checks count failures for a script that makes all its checks before it ends.

[[ -z "${harness_loaded:-}" ]] || return 0
harness_loaded=1

harness_script="$(realpath -e "$0" 2>/dev/null || true)"
harness_name="$(basename "${harness_script:-$0}" .sh)"
harness_source="$(dirname "$(dirname "$(realpath "${BASH_SOURCE[0]}")")")"  # the clone

# The wallet every test and demo mines to (the tests' own copy is tests/support/test_wallet.h).
TEST_WALLET=0123456789abcdef0123456789abcdef01234567

# Runs the calling script again, with the given arguments, in a network namespace of its own
# whose loopback interface is up: as root "unshare -n", otherwise "unshare -rn" (a user
# namespace of its own, the user mapped to root in it). Where neither is allowed, or the script
# cannot be found again, it says so once on standard error and the run goes on on the shared
# loopback. Returns in the new namespace, or in the old one after that message.
private_loopback() {  # the script's arguments...
    local name="$harness_name"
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
#   runner_without_port                       the script takes no --port (its port is not the build's)
#   runner_without_miner_options              the script takes no "--" and options for the miner
# then calls runner_options with its arguments. Every runner also takes --build DIR (default
# build: the build folder, "build"; the one holding the loopback miner and the simulator),
# --port P (default the loopback pool port that build was configured with; "port"), -h or
# --help (the usage text, status 2) and "--", after which the rest goes to the miner
# ("miner_options"). A usage error prints the usage text and ends the script with status 2.
runner_specs=()
runner_about_text=""
runner_port_option=1
runner_miner_options=1
runner_about() { runner_about_text="$1"; }
runner_without_port() { runner_port_option=0; }
runner_without_miner_options() { runner_miner_options=0; }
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
    line="usage: $name [--build DIR]"
    [[ "$runner_port_option" -eq 0 ]] || line+=" [--port P]"
    for spec in "${runner_specs[@]}"; do
        IFS='|' read -r kind option _ _ _ _ <<<"$spec"
        if [[ "$kind" == number ]]; then line+=" [$option N]"; else line+=" [$option]"; fi
    done
    [[ "$runner_miner_options" -eq 0 ]] || line+=" [-- MINER-OPTIONS...]"
    echo "$line"
    [[ -z "$runner_about_text" ]] || printf '\n%s\n' "$runner_about_text"
    echo
    printf '  %-18s %s\n' "--build DIR" "the build folder (default build)"
    [[ "$runner_port_option" -eq 0 ]] ||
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
    [[ "$runner_miner_options" -eq 0 ]] ||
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
            --)
                [[ "$runner_miner_options" -eq 1 ]] || runner_usage_error "unknown argument $1"
                shift; miner_options=("$@"); break ;;
            --build) [[ $# -ge 2 ]] || runner_usage_error "--build needs a value"; build="$2"; shift 2; continue ;;
            --port)
                [[ "$runner_port_option" -eq 1 ]] || runner_usage_error "unknown argument $1"
                [[ $# -ge 2 ]] || runner_usage_error "--port needs a value"; port="$2"; shift 2; continue ;;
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
    [[ "$runner_port_option" -eq 1 ]] || return 0
    if [[ -z "$port" ]]; then
        port="$(cache_value "$build" VL_TEST_POOL_PORT)"
        port="${port:-3939}"
    fi
    [[ "$port" =~ ^[0-9]+$ ]] || runner_usage_error "--port: $port is not a whole number"
}

# Says what failed, under the script's name, and ends the script with status 1 (its traps stop
# what it started). A script with more to say first (the last lines of its logs) defines
# on_failure, which runs after the message.
fail() {  # message...
    echo "$harness_name: FAILED: $*" >&2
    if declare -F on_failure >/dev/null; then on_failure; fi
    exit 1
}

# For the checks at the end of a run, all made and printed before it ends: check_failed says
# what failed and counts it; end_checks then prints "NAME: ok" and ends the script with status 0
# when none did, with status 1 otherwise.
harness_failures=0
check_failed() {  # message...
    echo "$harness_name: FAILED: $*" >&2
    harness_failures=$((harness_failures + 1))
}
end_checks() {
    if [[ "$harness_failures" -eq 0 ]]; then
        echo "$harness_name: ok"
        exit 0
    fi
    exit 1
}

# A value of a build folder's CMake cache; empty when the folder has no cache or the cache no
# such entry.
cache_value() {  # build folder, name
    sed -n "s/^$2:[A-Z]*=//p" "$1/CMakeCache.txt" 2>/dev/null || true
}

# Configures the clone as a Release build in the given folder, quietly, unless it is
# configured already (then its own choices stay).
configure_if_needed() {  # build folder
    [[ -f "$1/CMakeCache.txt" ]] || cmake -S "$harness_source" -B "$1" -DCMAKE_BUILD_TYPE=Release >/dev/null
}

# Configures if needed and builds the loopback miner and the simulator in the given folder,
# quietly, for the scripts that build what they run.
build_programs() {  # build folder
    configure_if_needed "$1"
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
# ends the script with status 1.
programs_in_build() {  # build folder
    miner="$1/src/bin/vl-gpu-miner/vl-gpu-miner-loopback"
    sim="$1/tools/vl-pool-sim"
    [[ -x "$miner" ]] || { echo "$harness_name: no miner at $miner (build the vl-gpu-miner-loopback target)" >&2; exit 1; }
    [[ -x "$sim" ]] || { echo "$harness_name: no simulator at $sim (build the vl-pool-sim target)" >&2; exit 1; }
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
# with status 1 after its standard error.
start_simulator() {  # simulator options...
    "$sim" "$@" >"$work/sim.out" 2>"$work/sim.err" &
    sim_pid=$!
    for _ in $(seq 100); do
        grep -q '^listening on ' "$work/sim.out" 2>/dev/null && return 0
        if ! kill -0 "$sim_pid" 2>/dev/null; then
            echo "$harness_name: the pool simulator did not start:" >&2
            cat "$work/sim.err" >&2
            exit 1
        fi
        sleep 0.1
    done
}

# Gives the Vulkan loader lavapipe's driver manifest the given number of times (copies in
# $work, listed in VK_ICD_FILENAMES and VK_DRIVER_FILES, both exported), so that a miner started
# afterwards sees that many software cards. Ends the script with status 1 when lavapipe is not
# installed.
software_cards() {  # count
    local manifest="" list="" i candidate
    for candidate in /usr/share/vulkan/icd.d/lvp_icd*.json /etc/vulkan/icd.d/lvp_icd*.json; do
        [[ -f "$candidate" ]] && { manifest="$candidate"; break; }
    done
    [[ -n "$manifest" ]] || { echo "$harness_name: no lavapipe driver manifest (install mesa-vulkan-drivers)" >&2; exit 1; }
    mkdir -p "$work/icd"
    for ((i = 0; i < $1; i++)); do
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

# Waits until the miner's output (the file its standard output goes to) shows a card mining:
# start-up (the kernel's compilation and self-check on lavapipe) takes from seconds to half a
# minute on a busy machine, so a run that mines for a time counts it from here. False when the
# miner ended first or no card mined within 180 s.
wait_for_mining() {  # the miner's output file
    for _ in $(seq 1800); do
        grep -q 'mining thread up' "$1" 2>/dev/null && return 0
        kill -0 "$miner_pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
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

# A figure of the simulator's key=value summary: the value of the first line "KEY=..." (its
# summaries so far come before the last one), empty when there is none. The key is matched as
# it is written (accepted_window[0], worker_accepted[WALLET.rig]). The file defaults to the
# simulator's standard output in $work.
sim_figure() {  # key, [file]
    awk -v key="$1" 'index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }' \
        "${2:-$work/sim.out}" 2>/dev/null || true
}

# A figure of /proc/PID/status in KiB (VmRSS: resident memory, VmHWM: its peak); empty once the
# process is gone.
process_status_kib() {  # pid, field
    sed -n "s/^$2:[[:space:]]*\([0-9]*\) kB/\1/p" "/proc/$1/status" 2>/dev/null || true
}

# Appends one sample of the miner to a file: seconds since the given start, the given words,
# its resident memory (KiB; 0 once it is gone), its open descriptors and the anonymous part of
# its resident memory (RssAnon, KiB: the allocator's heap and arenas, the threads' stacks and
# the libraries' written data, but not the pages read from files, which the kernel may drop
# and read again, so that a leak shows there and not in them).
sample_miner() {  # file, start (Unix seconds), words...
    local file="$1" start="$2" rss fds anon
    shift 2
    rss="$(process_status_kib "$miner_pid" VmRSS)"
    anon="$(process_status_kib "$miner_pid" RssAnon)"
    fds=$(find "/proc/$miner_pid/fd" -mindepth 1 -maxdepth 1 2>/dev/null | wc -l)
    echo "$(($(date +%s) - start)) $* ${rss:-0} $fds ${anon:-0}" >>"$file"
}

# The least-squares slope of one column of the samples against their seconds, over the lines
# whose second column is the given word and whose seconds are at least the given start:
# prints "SLOPE_KIB_A_MINUTE SAMPLES FIRST LAST" (0 0 0 0 with fewer than two samples).
samples_slope() {  # file, word, column, from seconds
    awk -v word="$2" -v col="$3" -v from="$4" '
        $2 == word && $1 >= from {
            n++; x = $1 / 60; y = $col; sx += x; sy += y; sxx += x * x; sxy += x * y
            if (n == 1) first = y; last = y
        }
        END {
            d = n * sxx - sx * sx
            if (n < 2 || d == 0) { print "0 0 0 0"; exit }
            printf "%.1f %d %d %d\n", (n * sxy - sx * sy) / d, n, first, last
        }' "$1"
}

# The end of a soak run, whose simulator ends by itself (its --duration): sets miner_alive
# (yes or no: the miner still ran when the simulator ended), waits for the simulator (its exit
# status in sim_status), lets the miner run the given seconds more (it reads the end of its last
# connection), stops it (SIGTERM as stop_process does, or at once with SIGKILL) and copies the
# simulator's output into the logs folder.
end_soak() {  # logs folder, seconds, stop or kill
    miner_alive=no
    kill -0 "$miner_pid" 2>/dev/null && miner_alive=yes
    sim_status=0
    wait "$sim_pid" || sim_status=$?
    sim_pid=""
    [[ "$2" -eq 0 ]] || sleep "$2"
    if [[ "$3" == kill ]]; then
        kill -KILL "$miner_pid" 2>/dev/null || true
    else
        stop_process "$miner_pid"
    fi
    wait "$miner_pid" 2>/dev/null || true
    miner_pid=""
    cp "$work/sim.out" "$work/sim.err" "$1/"
}
