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

seconds=60
zero_bits=18
sim=""
miner=""
wallet="0123456789abcdef0123456789abcdef01234567"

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

work="$(mktemp -d)"
sim_pid=""
miner_pid=""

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

cleanup() {
    stop_process "$miner_pid"
    stop_process "$sim_pid"
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

"$sim" --host 127.0.0.1 --port 3939 --zero-bits "$zero_bits" --job-interval 5 \
    --worker "$wallet.demo" --expect-min-accepted 1 >"$work/sim.out" 2>"$work/sim.err" &
sim_pid=$!

for _ in $(seq 100); do
    grep -q '^listening on ' "$work/sim.out" 2>/dev/null && break
    if ! kill -0 "$sim_pid" 2>/dev/null; then
        echo "demo-run: the pool simulator did not start:" >&2
        cat "$work/sim.err" >&2
        exit 1
    fi
    sleep 0.1
done
echo "demo-run: pool simulator $(head -n 1 "$work/sim.out"), share target of $zero_bits zero bits"
echo "demo-run: mining for $seconds s ..."

VL_GPU_ALLOW_CPU=1 "$miner" --wallet "$wallet" --rig demo --threads 65536 &
miner_pid=$!

for _ in $(seq "$seconds"); do
    kill -0 "$miner_pid" 2>/dev/null || break
    sleep 1
done
if ! kill -0 "$miner_pid" 2>/dev/null; then
    miner_status=0
    wait "$miner_pid" || miner_status=$?
    echo "demo-run: the miner ended early (status $miner_status)"
fi
stop_process "$miner_pid"
wait "$miner_pid" 2>/dev/null || true
miner_pid=""

sim_status=0
kill -TERM "$sim_pid" 2>/dev/null || true
wait "$sim_pid" || sim_status=$?
sim_pid=""

echo "demo-run: what the pool saw:"
tail -n +2 "$work/sim.out"
exit "$sim_status"
