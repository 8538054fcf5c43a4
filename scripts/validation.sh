#!/usr/bin/env bash
# Runs the miner under the Khronos validation layer (Debian package vulkan-validationlayers),
# with synchronization validation (within and across submissions), thread-safety checks and
# best practices enabled:
#   1. every test that makes a Vulkan instance or device (CTest label "vulkan"), the end-to-end
#      runs of the loopback miner included (they inherit the environment);
#   2. one run of the loopback miner on two software cards against the pool simulator.
# The layer writes its messages to a log per phase, in $BUILD_DIR/validation/. The stage fails
#   - on any error message (a validation error or a synchronization hazard) or any warning that
#     is not a best-practice one, and prints them;
#   - when a phase's log does not show the layer active: a missing layer cannot pass empty. The
#     check is tried first with the layer hidden from the loader, and must then say so;
#   - when a test or the end-to-end run fails.
# Best-practice warnings are listed at the end and do not fail it.
#
#   scripts/validation.sh [--build BUILD_DIR] [--port P]     (default: build)
#                              JOBS (default nproc), E2E_SECONDS (default 30) from the environment
set -euo pipefail
# shellcheck source=tools/sim-harness.sh
source "$(dirname "$0")/../tools/sim-harness.sh"
private_loopback "$@"
cd "$(dirname "$0")/.."
runner_about "Runs the tests that touch Vulkan, and the miner on two software cards, under the
Khronos validation layer (see the head of the script)."
runner_without_miner_options
runner_options "$@"
BUILD_DIR="$build"
JOBS=${JOBS:-$(nproc)}
E2E_SECONDS=${E2E_SECONDS:-30}
LAYER=VK_LAYER_KHRONOS_validation
WALLET="$TEST_WALLET"

configure_if_needed "$BUILD_DIR"
cmake --build "$BUILD_DIR" -j"$JOBS"
logs="$BUILD_DIR/validation"
rm -rf "$logs"
mkdir -p "$logs"
logs="$(cd "$logs" && pwd)"

programs_in_build "$BUILD_DIR"
harness_begin
reader_pid=""
trap 'exec 7>&- 2>/dev/null; [[ -z "$reader_pid" ]] || kill "$reader_pid" 2>/dev/null; harness_cleanup' EXIT

# The layer truncates its log file whenever a process opens it, and the tests run many
# processes, some at once. So every process writes to one FIFO, which a single reader copies
# into the phase's log; each message is one write of less than PIPE_BUF bytes, so messages of
# different processes never mix.
begin_phase() {  # phase
    local fifo="$work/$1.fifo"
    mkfifo "$fifo"
    cat "$fifo" >"$logs/$1.log" &
    reader_pid=$!
    exec 7>"$fifo"  # held open between processes, so that the reader sees no end of file
    mkdir -p "$work/$1"
    cat >"$work/$1/vk_layer_settings.txt" <<EOF
khronos_validation.debug_action = VK_DBG_LAYER_ACTION_LOG_MSG
khronos_validation.log_filename = $fifo
khronos_validation.report_flags = error,warn,perf,info
khronos_validation.enables = VK_VALIDATION_FEATURE_ENABLE_SYNCHRONIZATION_VALIDATION_EXT,VALIDATION_CHECK_ENABLE_SYNCHRONIZATION_VALIDATION_QUEUE_SUBMIT,VK_VALIDATION_FEATURE_ENABLE_BEST_PRACTICES_EXT
khronos_validation.disables =
EOF
    export VK_INSTANCE_LAYERS="$LAYER"
    export VK_LAYER_SETTINGS_PATH="$work/$1/vk_layer_settings.txt"
}

end_phase() {
    exec 7>&-
    # The reader ends once the last writer is gone; a process left behind must not hold the
    # stage up for ever.
    for _ in $(seq 300); do
        kill -0 "$reader_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$reader_pid" 2>/dev/null; then
        echo "validation: a process still holds the layer's log open after 30 s; stopped reading" >&2
        kill "$reader_pid" 2>/dev/null || true
    fi
    wait "$reader_pid" 2>/dev/null || true
    reader_pid=""
    unset VK_INSTANCE_LAYERS VK_LAYER_SETTINGS_PATH
}

# How many instances the layer reported itself active in (its status message at every
# vkCreateInstance, which the settings file asks for).
layer_instances() {  # log
    grep -c "Khronos Validation Layer Active" "$1" || true
}

# Sorts the messages of a log. A message starts with a line "ID(SEVERITY / TYPE): msgNum: ..."
# and goes on with indented lines. Writes NAME.errors (errors and other warnings, whole),
# NAME.best (one line per best-practice warning) and prints "errors hazards others best".
classify() {  # log, name
    awk -v errors="$work/$2.errors" -v best="$work/$2.best" '
        function flush() { if (kind == "fail") printf "%s", text >> errors; kind = "" }
        /^[^ (]+\([A-Z]+ \/ [A-Z]+\): msgNum: / {
            flush()
            id = substr($0, 1, index($0, "(") - 1)
            rest = substr($0, index($0, "(") + 1)
            severity = substr(rest, 1, index(rest, " ") - 1)
            text = $0 "\n"
            if (severity == "ERROR") {
                kind = "fail"; n_errors++
                if (id ~ /^SYNC-HAZARD/) n_hazards++
            } else if (severity == "WARN" && id ~ /BestPractices/) {
                n_best++
                detail = $0
                sub(/.*\| MessageID = 0x[0-9a-f]+ \| /, "", detail)
                print id "\t" detail >> best
            } else if (severity == "WARN") {
                kind = "fail"; n_others++
            }
            next
        }
        { text = text $0 "\n" }
        END { flush(); printf "%d %d %d %d\n", n_errors, n_hazards, n_others, n_best }
    ' "$1"
}

failed=0
best_lists=()

# Judges one phase's log; the second argument says whether the layer must have been active.
judge() {  # phase, expect_active (yes|no)
    local log="$logs/$1.log" active
    active=$(layer_instances "$log")
    if [[ "$2" == no ]]; then
        if [[ "$active" -ne 0 ]]; then
            echo "validation: $1: the layer reported itself although it was hidden: the check that it loaded cannot fail" >&2
            failed=1
        else
            echo "validation: $1: with the layer hidden the check says: not loaded (as it must)"
        fi
        return
    fi
    read -r errors hazards others best <<<"$(classify "$log" "$1")"
    echo "validation: $1: layer active in $active Vulkan instance(s); errors: $errors (synchronization hazards: $hazards), other warnings: $others, best-practice warnings: $best"
    if [[ "$active" -eq 0 ]]; then
        echo "validation: $1: the $LAYER layer did not load (is vulkan-validationlayers installed?)" >&2
        failed=1
    fi
    if [[ $((errors + others)) -gt 0 ]]; then
        echo "validation: $1: messages that fail the stage (the first 200 lines; all in $log):" >&2
        head -n 200 "$work/$1.errors" >&2
        failed=1
    fi
    [[ "$best" -eq 0 ]] || best_lists+=("$work/$1.best")
}

# 0. The check that the layer loaded, once with the layer hidden from the loader, then with it.
mkdir -p "$work/no-layers"
begin_phase hidden
VK_LAYER_PATH="$work/no-layers" "$miner" --list-gpus >/dev/null
end_phase
judge hidden no
begin_phase probe
"$miner" --list-gpus >/dev/null
end_phase
judge probe yes
if [[ "$failed" -ne 0 ]]; then
    echo "validation: FAILED before the tests" >&2
    exit 1
fi

# 1. The tests that touch Vulkan.
begin_phase tests
tests_status=0
ctest --test-dir "$BUILD_DIR" -L vulkan --output-on-failure -j"${CTEST_JOBS:-$JOBS}" --timeout 900 || tests_status=$?
end_phase
judge tests yes
[[ "$tests_status" -eq 0 ]] || { echo "validation: tests failed under the layer" >&2; failed=1; }

# 2. The miner on two software cards against the simulator.
software_cards 2
begin_phase end-to-end
start_simulator --host 127.0.0.1 --port "$port" --zero-bits 16 --job-interval 5 \
    --duration $((E2E_SECONDS + 120)) --worker "$WALLET.validation"
start_miner "$miner" --wallet "$WALLET" --rig validation --threads 65536 --iters 4 \
    >"$logs/miner.out" 2>"$logs/miner.err"
mine_ok=0
mine_for "$E2E_SECONDS" || mine_ok=1
stop_both
end_phase
unset VK_ICD_FILENAMES VK_DRIVER_FILES
cp "$work/sim.out" "$logs/sim.out"
echo "validation: end-to-end: $(grep -c 'ready (BLAKE3 self-check OK)' "$logs/miner.out" || true) card(s) ready; shares accepted $(sim_figure accepted) + dev fee $(sim_figure accepted_devfee), by card window: 0: $(sim_figure 'accepted_window[0]'), 1: $(sim_figure 'accepted_window[1]'); invalid $(sim_figure invalid)"
if [[ "$mine_ok" -ne 0 ]] || ! grep -q '  GPUs    : 2 card(s)' "$logs/miner.out" ||
    [[ "$(sim_figure invalid)" != 0 || -z "$(sim_figure 'accepted_window[0]')" || -z "$(sim_figure 'accepted_window[1]')" ]]; then
    echo "validation: the end-to-end run failed; the miner's output:" >&2
    tail -n 40 "$logs/miner.out" "$logs/miner.err" >&2
    failed=1
fi
judge end-to-end yes

if [[ ${#best_lists[@]} -gt 0 ]]; then
    echo "validation: best-practice warnings (they do not fail the stage), count and first text:"
    cat "${best_lists[@]}" | awk -F '\t' '
        { n[$1]++; if (!($1 in first)) { first[$1] = $2; order[++k] = $1 } }
        END { for (i = 1; i <= k; i++) printf "  %6d  %s\n          %s\n", n[order[i]], order[i], substr(first[order[i]], 1, 300) }'
fi
if [[ "$failed" -ne 0 ]]; then
    echo "validation: FAILED (logs in $logs)" >&2
    exit 1
fi
echo "validation: passed (logs in $logs)"
