#!/usr/bin/env bash
# shellcheck disable=SC2154  # runner_number and runner_flag (tools/sim-harness.sh) set the option variables
# Several cards against one: total rates of the loopback miner with one software card and with
# two against the pool simulator (bench/cards.sh --help for the options).
set -euo pipefail

# shellcheck source=tools/sim-harness.sh
source "$(dirname "$0")/../tools/sim-harness.sh"
private_loopback "$@"

runner_about "Runs the loopback miner against the pool simulator on 127.0.0.1 with one software card
and with two (lavapipe given to the Vulkan loader twice), in alternating runs (each round one run
with one card, then one with two), a new job every 5 s, and compares the total rates the miner
reports. Software cards share the machine's CPUs, so two cards should give about the total of
one; a clear drop would point at contention between the mining threads (the shared record, the
submission path). Each lavapipe device runs as many threads as the machine has CPUs, so two
cards run twice as many threads as one and, on a machine that other work keeps busy, take a
larger share of it; --split-cpus gives each card CPUs / cards threads (LP_NUM_THREADS) instead,
so that both kinds of run hash on as many threads. It reports and exits 0; only a usage error
(2) or a failure to start (1) ends it otherwise."
runner_number --seconds seconds 120 30 7200 "seconds per run"
runner_number --rounds rounds 2 1 20 "rounds"
runner_number --zero-bits zero_bits 16 "" "" "share target in leading zero bits"
runner_flag --split-cpus split_cpus "split the CPUs between the cards"
runner_options "$@"
wallet="$TEST_WALLET"

programs_in_build "$build"
harness_begin

# One run with the given number of cards; appends "cards total card0 card1 reports accepted
# invalid" to $work/runs.
run() {  # cards
    unset VK_ICD_FILENAMES VK_DRIVER_FILES LP_NUM_THREADS
    software_cards "$1"
    if [[ "$split_cpus" -eq 1 ]]; then
        LP_NUM_THREADS=$(($(nproc) / $1 > 0 ? $(nproc) / $1 : 1))
        export LP_NUM_THREADS
    fi
    start_simulator --host 127.0.0.1 --port "$port" --zero-bits "$zero_bits" \
        --job-interval 5 --duration $((seconds + 120)) --worker "$wallet.bench"
    start_miner "$miner" --wallet "$wallet" --rig bench "${miner_options[@]}" \
        >"$work/miner.out" 2>"$work/miner.err"
    mine_for "$seconds" || echo "cards: the miner ended early" >&2
    stop_both
    local means
    # The first report covers start-up and the wait for the first job: it is left out.
    means="$(grep '| total ' "$work/miner.out" | awk '
        NR > 1 {
            for (i = 1; i <= NF; i++) {
                if ($i == "[gpu0]") c0 += $(i + 1)
                if ($i == "[gpu1]") c1 += $(i + 1)
                if ($i == "total") t += $(i + 1)
            }
            n++
        }
        END { if (n > 0) printf "%.2f %.2f %.2f %d", t / n, c0 / n, c1 / n, n; else print "0 0 0 0" }')"
    read -r total card0 card1 reports <<<"$means"
    echo "$1 $total $card0 $card1 $reports $(sim_figure accepted) $(sim_figure invalid)" >>"$work/runs"
    echo "cards: $1 card(s): total ${total} MH/s (gpu0 ${card0}, gpu1 ${card1}) over ${reports} reports; pool accepted $(sim_figure accepted), invalid $(sim_figure invalid)"
}

: >"$work/runs"
for ((round = 1; round <= rounds; round++)); do
    run 1
    run 2
done
echo "cards: ${seconds} s per run, ${rounds} round(s), share target ${zero_bits} zero bits, ten-second totals in whole MH/s$([[ "$split_cpus" -eq 0 ]] || echo ", $(nproc) lavapipe threads in all")"
awk '
    { t[$1] += $2; c0[$1] += $3; c1[$1] += $4; n[$1]++ }
    END {
        for (k = 1; k <= 2; k++) if (n[k] > 0)
            printf "%d card(s): mean total %.2f MH/s (gpu0 %.2f, gpu1 %.2f) over %d run(s)\n",
                k, t[k] / n[k], c0[k] / n[k], c1[k] / n[k], n[k]
        if (n[1] > 0 && n[2] > 0 && t[1] > 0)
            printf "two cards / one card: %.3f\n", (t[2] / n[2]) / (t[1] / n[1])
    }' "$work/runs"
