#!/usr/bin/env bash
# shellcheck disable=SC2154  # runner_number (tools/sim-harness.sh) sets the option variables
# Start-up with several cards: how long the loopback miner takes until its last card mines, with
# 1, 4 and 12 software cards, and its resident memory then (bench/startup.sh --help).
set -euo pipefail

# shellcheck source=tools/sim-harness.sh
source "$(dirname "$0")/../tools/sim-harness.sh"
private_loopback "$@"

runner_about "Runs the loopback miner against the pool simulator on 127.0.0.1 with 1, 4 and 12
software cards (lavapipe given to the Vulkan loader that many times), --rounds times each, and
reports the time from its start to its last \"mining thread up\" line (the event lines' own
clock, to a tenth of a second), and its resident memory, peak resident memory and threads
--settle seconds later, per run and as means. It reports and exits 0; only a usage error (2) or
a failure to start (1) ends it otherwise."
runner_number --rounds rounds 3 1 20 "runs per card count"
runner_number --settle settle 5 0 600 "seconds between the last card mining and the memory reading"
runner_options "$@"
wallet="$TEST_WALLET"

programs_in_build "$build"
harness_begin

# The seconds of the last "mining thread up" line, once all the given cards have one.
last_card_up() {  # cards
    local lines
    lines="$(grep -c '\] mining thread up (' "$work/miner.out" 2>/dev/null || true)"
    [[ "${lines:-0}" -ge "$1" ]] || return 1
    grep '\] mining thread up (' "$work/miner.out" | tail -n 1 | sed 's/^\[+ *\([0-9.]*\)s\].*/\1/'
}

# One run with the given number of cards; appends "cards seconds rss_kb hwm_kb threads" to
# $work/runs, or "cards failed".
run() {  # cards
    unset VK_ICD_FILENAMES VK_DRIVER_FILES
    software_cards "$1"
    start_simulator --host 127.0.0.1 --port "$port" --zero-bits 20 --job-interval 5 \
        --worker "$wallet.bench"
    start_miner "$miner" --wallet "$wallet" --rig bench --auto-geometry "${miner_options[@]}" \
        >"$work/miner.out" 2>"$work/miner.err"
    local up=""
    for _ in $(seq 1200); do
        up="$(last_card_up "$1")" && break
        kill -0 "$miner_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [[ -z "$up" ]]; then
        echo "startup: $1 card(s): not every card came to mine (see below)" >&2
        tail -n 5 "$work/miner.err" >&2
        echo "$1 failed" >>"$work/runs"
        stop_both
        return
    fi
    sleep "$settle"
    local rss hwm threads
    rss="$(awk '/^VmRSS:/ { print $2 }' "/proc/$miner_pid/status")"
    hwm="$(awk '/^VmHWM:/ { print $2 }' "/proc/$miner_pid/status")"
    threads="$(awk '/^Threads:/ { print $2 }' "/proc/$miner_pid/status")"
    stop_both
    echo "$1 $up $rss $hwm $threads" >>"$work/runs"
    echo "startup: $1 card(s): last card mining at $up s; resident $((rss / 1024)) MB" \
        "(peak $((hwm / 1024)) MB), $threads threads"
}

: >"$work/runs"
for ((round = 1; round <= rounds; round++)); do
    for cards in 1 4 12; do run "$cards"; done
done
echo "startup: $rounds round(s), $(nproc) CPUs, memory read $settle s after the last card mined"
awk '
    $2 == "failed" { failed[$1]++; next }
    { s[$1] += $2; r[$1] += $3; h[$1] += $4; t[$1] += $5; n[$1]++ }
    END {
        for (k = 1; k <= 12; k++) if (n[k] > 0) {
            # Each card beyond the first: what the run holds more than a one-card run.
            more = (k > 1 && n[1] > 0) ? sprintf(" (%.1f MB a further card)", (r[k] / n[k] - r[1] / n[1]) / 1024 / (k - 1)) : ""
            printf "%2d card(s): last card mining at %.2f s, resident %.0f MB%s, peak %.0f MB, %.0f threads over %d run(s)%s\n",
                k, s[k] / n[k], r[k] / n[k] / 1024, more, h[k] / n[k] / 1024,
                t[k] / n[k], n[k], failed[k] ? sprintf(", %d failed", failed[k]) : ""
        }
    }' "$work/runs"
