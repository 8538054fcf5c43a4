#!/usr/bin/env bash
# Several cards against one: runs the loopback miner against the pool simulator on 127.0.0.1
# with one software card and with two (lavapipe given to the Vulkan loader twice), in
# alternating runs, and compares the total rates the miner reports. Software cards share the
# machine's CPUs, so two cards should give about the total of one; a clear drop would point at
# contention between the mining threads (the shared record, the submission path).
#
#   bench/cards.sh [--build DIR] [--seconds N] [--rounds N] [--zero-bits N] [--port P]
#                  [--split-cpus] [-- MINER-OPTIONS...]
#
# DIR is a build tree holding src/bin/vl-gpu-miner/vl-gpu-miner-loopback and tools/vl-pool-sim
# (default: build). --port must be the loopback pool port compiled into that build (default
# 3939). Defaults: 120 s per run, 2 rounds (each one run with one card, then one with two), a
# share target of 16 zero bits, a new job every 5 s, the miner's automatic geometry. Each
# lavapipe device runs as many threads as the machine has CPUs, so two cards run twice as many
# threads as one and, on a machine that other work keeps busy, take a larger share of it;
# --split-cpus gives each card CPUs / cards threads (LP_NUM_THREADS) instead, so that both
# kinds of run hash on as many threads. Options after "--" go to the miner. It reports and
# exits 0; only a usage error (2) or a failure to start (1) ends it otherwise.
set -euo pipefail

build="build"
seconds=120
rounds=2
zero_bits=16
port=3939
split_cpus=0
miner_options=()
wallet="0123456789abcdef0123456789abcdef01234567"

usage() {
    sed -n '2,19p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
}

while [[ $# -gt 0 ]]; do
    case "$1" in
        --build) [[ $# -ge 2 ]] || usage; build="$2"; shift 2 ;;
        --seconds) [[ $# -ge 2 ]] || usage; seconds="$2"; shift 2 ;;
        --rounds) [[ $# -ge 2 ]] || usage; rounds="$2"; shift 2 ;;
        --zero-bits) [[ $# -ge 2 ]] || usage; zero_bits="$2"; shift 2 ;;
        --port) [[ $# -ge 2 ]] || usage; port="$2"; shift 2 ;;
        --split-cpus) split_cpus=1; shift ;;
        --) shift; miner_options=("$@"); break ;;
        -h|--help) usage ;;
        *) echo "cards: unknown argument $1" >&2; usage ;;
    esac
done
for value in "$seconds" "$rounds" "$zero_bits" "$port"; do
    [[ "$value" =~ ^[0-9]+$ ]] || { echo "cards: $value is not a whole number" >&2; exit 2; }
done
[[ "$seconds" -ge 30 && "$seconds" -le 7200 ]] || { echo "cards: --seconds must be 30..7200" >&2; exit 2; }
[[ "$rounds" -ge 1 && "$rounds" -le 20 ]] || { echo "cards: --rounds must be 1..20" >&2; exit 2; }

# shellcheck source=tools/sim-harness.sh
source "$(dirname "$0")/../tools/sim-harness.sh"
programs_in_build cards "$build"
harness_begin

# One run with the given number of cards; appends "cards total card0 card1 reports accepted
# invalid" to $work/runs.
run() {  # cards
    unset VK_ICD_FILENAMES VK_DRIVER_FILES LP_NUM_THREADS
    software_cards cards "$1"
    if [[ "$split_cpus" -eq 1 ]]; then
        LP_NUM_THREADS=$(($(nproc) / $1 > 0 ? $(nproc) / $1 : 1))
        export LP_NUM_THREADS
    fi
    start_simulator cards --host 127.0.0.1 --port "$port" --zero-bits "$zero_bits" \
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
    echo "$1 $total $card0 $card1 $reports $(sed -n 's/^accepted=//p' "$work/sim.out") $(sed -n 's/^invalid=//p' "$work/sim.out")" >>"$work/runs"
    echo "cards: $1 card(s): total ${total} MH/s (gpu0 ${card0}, gpu1 ${card1}) over ${reports} reports; pool accepted $(sed -n 's/^accepted=//p' "$work/sim.out"), invalid $(sed -n 's/^invalid=//p' "$work/sim.out")"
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
