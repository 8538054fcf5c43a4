#!/usr/bin/env bash
# Runs the loopback miner against the pool simulator for a while, then says in one last line
# what the pool saw: "60 s on lavapipe: 94 accepted under the worker and 1 under the dev fee,
# 0 invalid, 38.2 MH/s as the pool saw it".
#
#   tools/demo-run.sh [--seconds N] [--zero-bits N] [--shares-per-second R] [--sim PATH]
#                     [--counters FILE] MINER
#
# MINER is the loopback build of the miner (vl-gpu-miner-loopback), whose compiled-in pool is
# 127.0.0.1:3939. The simulator is taken from --sim, or from the build tree that holds MINER.
# Like a real pool it sets the share target to what the rig makes about R shares a second at
# (1.5 by default; its first look 2 s in, from --zero-bits, 22 by default), so that the rate
# lines stay readable among the shares. The miner runs on any Vulkan adapter, software ones
# included (VL_GPU_ALLOW_CPU=1). --counters writes all the simulator's counters to FILE ("-":
# standard output, before the last line). Exit status: the simulator's (0 when at least one
# share was accepted), or 2 on a usage error.
set -euo pipefail
# shellcheck source=tools/sim-harness.sh
source "$(dirname "$0")/sim-harness.sh"
private_loopback "$@"

seconds=60
zero_bits=22
shares_per_second=1.5
sim=""
counters=""
miner=""
wallet="$TEST_WALLET"

usage() {
    sed -n '2,17p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
}

while [[ $# -gt 0 ]]; do
    case "$1" in
        --seconds) [[ $# -ge 2 ]] || usage; seconds="$2"; shift 2 ;;
        --zero-bits) [[ $# -ge 2 ]] || usage; zero_bits="$2"; shift 2 ;;
        --shares-per-second) [[ $# -ge 2 ]] || usage; shares_per_second="$2"; shift 2 ;;
        --sim) [[ $# -ge 2 ]] || usage; sim="$2"; shift 2 ;;
        --counters) [[ $# -ge 2 ]] || usage; counters="$2"; shift 2 ;;
        -h|--help) usage ;;
        -*) echo "demo-run: unknown option $1" >&2; usage ;;
        *) [[ -z "$miner" ]] || usage; miner="$1"; shift ;;
    esac
done
[[ -n "$miner" ]] || usage
[[ "$seconds" =~ ^[0-9]+$ && "$seconds" -gt 0 ]] || { echo "demo-run: --seconds must be a positive whole number" >&2; exit 2; }
[[ -x "$miner" ]] || { echo "demo-run: no miner program at $miner" >&2; exit 2; }

if [[ -z "$sim" ]]; then
    # The miner sits in <build>/src/bin/vl-gpu-miner/, the simulator in <build>/tools/.
    dir="$(cd "$(dirname "$miner")" && pwd)"
    while [[ "$dir" != "/" && ! -x "$dir/tools/vl-pool-sim" ]]; do dir="$(dirname "$dir")"; done
    sim="$dir/tools/vl-pool-sim"
fi
[[ -x "$sim" ]] || { echo "demo-run: no vl-pool-sim found (give it with --sim PATH)" >&2; exit 2; }

harness_begin

start_simulator --host 127.0.0.1 --port 3939 --zero-bits "$zero_bits" --job-interval 5 \
    --shares-per-second "$shares_per_second" --worker "$wallet.demo" --expect-min-accepted 1
echo "demo-run: pool simulator $(head -n 1 "$work/sim.out"), share target of $zero_bits zero bits" \
    "at first, then what makes about $shares_per_second shares a second"
echo "demo-run: mining for $seconds s from the first card's first batch ..."

# Each card sizes its own batches. The miner's lines go to a file, for the cards' names, and are
# shown from there until it ends.
start_miner "$miner" --wallet "$wallet" --rig demo --auto-geometry >"$work/miner.out"
tail -n +1 -f --pid="$miner_pid" "$work/miner.out" &
shown_pid=$!
if ! { wait_for_mining "$work/miner.out" && mine_for "$seconds"; }; then
    if kill -0 "$miner_pid" 2>/dev/null; then
        echo "demo-run: no card started mining within 180 s"
    else
        miner_status=0
        wait "$miner_pid" || miner_status=$?
        echo "demo-run: the miner ended early (status $miner_status)"
    fi
fi
stop_both
wait "$shown_pid" || true

counter() {  # a figure of the simulator's summary; 0 when it has none (it ended early)
    local value
    value="$(sed -n "s/^$1=//p" "$work/sim.out")"
    echo "${value:-0}"
}
if [[ "$counters" == - ]]; then
    echo "demo-run: the pool simulator's counters:"
    tail -n +2 "$work/sim.out"
elif [[ -n "$counters" ]]; then
    tail -n +2 "$work/sim.out" >"$counters"
    echo "demo-run: the pool simulator's counters are in $counters"
fi
# The cards by their ready lines: lavapipe (Mesa's software Vulkan driver calls its device
# llvmpipe), or the card's name, or how many cards.
mapfile -t cards < <(sed -n 's/^\[+ *[0-9.]*s\] \[gpu[0-9]*\] \(.*\) ready (BLAKE3 self-check OK).*$/\1/p' "$work/miner.out")
case "${#cards[@]}" in
    0) where="no card" ;;
    1) if [[ "${cards[0]}" == llvmpipe* ]]; then where="lavapipe"; else where="${cards[0]}"; fi ;;
    *) where="${#cards[@]} cards" ;;
esac
grouped() {  # 8594 -> 8,594
    local n="$1" out=""
    while [[ ${#n} -gt 3 ]]; do out=",${n: -3}$out"; n="${n:0:${#n}-3}"; done
    echo "$n$out"
}
printf '%s s on %s: %s accepted under the worker and %s under the dev fee, %s invalid, %.1f MH/s as the pool saw it\n' \
    "$seconds" "$where" "$(grouped "$(counter accepted)")" "$(grouped "$(counter accepted_devfee)")" \
    "$(grouped "$(counter invalid)")" "$(counter inferred_mhs)"
exit "$sim_status"
