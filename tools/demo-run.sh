#!/usr/bin/env bash
# Runs the loopback miner against the pool simulator for a while, then prints what the pool saw.
#
#   tools/demo-run.sh [--seconds N] [--zero-bits N] [--sim PATH] MINER
#
# MINER is the loopback build of the miner (vl-gpu-miner-loopback), whose compiled-in pool is
# 127.0.0.1:3939. The simulator is taken from --sim, or from the build tree that holds MINER.
# The miner runs on any Vulkan adapter, software ones included (VL_GPU_ALLOW_CPU=1).
# Exit status: the simulator's (0 when at least one share was accepted), or 2 on a usage error.
set -euo pipefail
# shellcheck source=tools/sim-harness.sh
source "$(dirname "$0")/sim-harness.sh"
private_loopback "$@"

seconds=60
zero_bits=18
sim=""
miner=""
wallet="$TEST_WALLET"

usage() {
    sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
}

while [[ $# -gt 0 ]]; do
    case "$1" in
        --seconds) [[ $# -ge 2 ]] || usage; seconds="$2"; shift 2 ;;
        --zero-bits) [[ $# -ge 2 ]] || usage; zero_bits="$2"; shift 2 ;;
        --sim) [[ $# -ge 2 ]] || usage; sim="$2"; shift 2 ;;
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
    --worker "$wallet.demo" --expect-min-accepted 1
echo "demo-run: pool simulator $(head -n 1 "$work/sim.out"), share target of $zero_bits zero bits"
echo "demo-run: mining for $seconds s ..."

start_miner "$miner" --wallet "$wallet" --rig demo --auto-geometry  # each card sizes its own batches
if ! mine_for "$seconds"; then
    miner_status=0
    wait "$miner_pid" || miner_status=$?
    echo "demo-run: the miner ended early (status $miner_status)"
fi
stop_both

echo "demo-run: what the pool saw:"
tail -n +2 "$work/sim.out"
exit "$sim_status"
