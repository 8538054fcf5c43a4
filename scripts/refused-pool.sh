#!/usr/bin/env bash
# The whole series of reconnection waits against a pool that refuses connections, outside CI
# (scripts/refused-pool.sh --help for the options).
set -euo pipefail

# shellcheck source=tools/sim-harness.sh
source "$(dirname "$0")/../tools/sim-harness.sh"
private_loopback "$@"
cd "$(dirname "$0")/.."

runner_about "Against a pool that refuses connections for minutes (it takes about 100 s): the loopback
miner starts with nobody listening on its pool port; every attempt fails with \"connect:
Connection refused\" and the waits are 2, 4, 8, 16, 30 and 30 s, each at least as long as
announced; then the pool simulator comes up and the next attempt mines and has shares
accepted. Builds vl-gpu-miner-loopback and vl-pool-sim in the build folder if needed. Exit
status 0 when every check holds, 1 otherwise, 2 on a usage error."
runner_options "$@"

build_programs "$build"
programs_in_build "$build"
harness_begin
wallet="$TEST_WALLET"

start_miner "$miner" --wallet "$wallet" --threads 65536 --iters 4 "${miner_options[@]}" \
    >"$work/miner.out" 2>&1

# Waits up to $2 seconds for $3 lines containing $1.
wait_for() {
    local deadline=$(($(date +%s) + $2))
    while [[ $(grep -c -- "$1" "$work/miner.out" || true) -lt $3 ]]; do
        [[ $(date +%s) -lt $deadline ]] || return 1
        kill -0 "$miner_pid" 2>/dev/null || return 1
        sleep 0.2
    done
}

expected=(2 4 8 16 30 30)
wait_for "reconnecting in " 200 ${#expected[@]} || { cat "$work/miner.out"; exit 1; }
start_simulator --host 127.0.0.1 --port "$port" --zero-bits 12
wait_for "ACCEPTED  (result:true)" 60 1 || { cat "$work/miner.out"; exit 1; }

# The announced waits, and the time from each failed attempt to the next attempt.
mapfile -t waits < <(sed -n 's/.*reconnecting in \([0-9]*\)s \.\.\..*/\1/p' "$work/miner.out")
mapfile -t attempts < <(sed -n 's/^\[+ *\([0-9.]*\)s\] connecting to .*/\1/p' "$work/miner.out")
ok=1
for i in "${!expected[@]}"; do
    gap=$(awk -v a="${attempts[$i]}" -v b="${attempts[$((i + 1))]}" 'BEGIN { printf "%.1f", b - a }')
    echo "refused-pool: attempt $((i + 1)) refused, announced ${waits[$i]}s, next attempt after ${gap}s"
    [[ "${waits[$i]}" == "${expected[$i]}" ]] || ok=0
    awk -v g="$gap" -v w="${expected[$i]}" 'BEGIN { exit !(g >= w && g < w + 5) }' || ok=0
done
refusals=$(grep -c "connection error: connect: Connection refused" "$work/miner.out" || true)
echo "refused-pool: $refusals refusals, then: $(grep -m1 "ACCEPTED" "$work/miner.out")"
[[ "$refusals" -eq ${#expected[@]} ]] || ok=0
if [[ "$ok" -eq 1 ]]; then
    echo "refused-pool: ok"
    exit 0
fi
tail -n 40 "$work/miner.out" >&2
echo "refused-pool: FAILED" >&2
exit 1
