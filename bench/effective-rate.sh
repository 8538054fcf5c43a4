#!/usr/bin/env bash
# shellcheck disable=SC2154  # runner_number and runner_flag (tools/sim-harness.sh) set the option variables
# Effective against reported hash rate of the loopback miner against the pool simulator
# (bench/effective-rate.sh --help for the options).
set -euo pipefail

# shellcheck source=tools/sim-harness.sh
source "$(dirname "$0")/../tools/sim-harness.sh"
private_loopback "$@"

runner_about "Runs the loopback miner against the pool simulator on 127.0.0.1 and compares the rate
the pool infers from the shares it accepted with the total rate the miner reports. It reports
and exits 0; only a usage error (2) or a failure to start (1) ends it otherwise."
runner_number --seconds seconds 180 30 7200 "seconds of mining"
runner_number --zero-bits zero_bits 16 "" "" "share target in leading zero bits"
runner_number --job-interval job_interval 5 "" "" "seconds between new jobs"
runner_options "$@"
wallet="$TEST_WALLET"

programs_in_build "$build"
harness_begin

# A hard bound on the simulator as well, in case this script is killed without its trap.
start_simulator --host 127.0.0.1 --port "$port" --zero-bits "$zero_bits" \
    --job-interval "$job_interval" --duration $((seconds + 120)) --worker "$wallet.bench"

start_miner "$miner" --wallet "$wallet" --rig bench "${miner_options[@]}" \
    >"$work/miner.out" 2>"$work/miner.err"

mine_for "$seconds" || echo "effective-rate: the miner ended early" >&2
stop_both

geometry="$(sed -n 's/.*mining thread up (.*): \([0-9]* threads x [0-9]* iters\) = .*/\1/p' "$work/miner.out" | head -n 1)"
# With the automatic geometry: the sizes the card settled on, in order.
settled="$(sed -n 's/.*\] geometry: \([0-9]* threads x [0-9]* iters\) = [0-9]* nonces\/dispatch, \([0-9]* ms\) per batch/\1 (\2)/p' "$work/miner.out" | paste -sd ';' - | sed 's/;/; /g')"
[[ -n "$settled" ]] && geometry="automatic from ${geometry:-unknown}, settled on ${settled}"
# The first report covers start-up and the wait for the first job: it is left out.
reported="$(sed -n 's/.*| total \([0-9]*\) MH\/s |.*/\1/p' "$work/miner.out" |
    awk 'NR > 1 { sum += $1; n++ } END { if (n > 0) printf "%.3f %d", sum / n, n; else print "0 0" }')"
reported_mhs="${reported% *}"
reports="${reported#* }"
inferred_mhs="$(sim_figure inferred_mhs)"
accepted="$(sim_figure accepted)"
accepted_devfee="$(sim_figure accepted_devfee)"
rejected="$(sim_figure rejected)"
invalid="$(sim_figure invalid)"
stale="$(sim_figure stale)"
mining_seconds="$(sim_figure mining_seconds)"
last_report="$(grep '| total ' "$work/miner.out" | tail -n 1 || true)"

ratio="$(awk -v e="${inferred_mhs:-0}" -v r="${reported_mhs:-0}" \
    'BEGIN { if (r > 0) printf "%.3f", e / r; else print "n/a" }')"
verdict="$(awk -v q="$ratio" -v i="${invalid:-1}" -v s="${stale:-1}" 'BEGIN {
    if (q == "n/a") { print "not measured"; exit }
    ok = (q >= 0.9 && q <= 1.1 && i == 0 && s == 0)
    print ok ? "met" : "not met" }')"

echo "effective-rate: ${seconds} s, share target ${zero_bits} zero bits, job every ${job_interval} s, geometry ${geometry:-unknown}"
echo "pool: accepted=${accepted:-?} (dev fee ${accepted_devfee:-?}) rejected=${rejected:-?} invalid=${invalid:-?} stale=${stale:-?} mining_seconds=${mining_seconds:-?}"
echo "pool inferred rate : ${inferred_mhs:-?} MH/s"
echo "miner reported rate: ${reported_mhs} MH/s (mean of ${reports} ten-second totals, whole MH/s each)"
echo "miner last report  : ${last_report#*] }"
echo "effective/reported : ${ratio} (goal 0.9..1.1, no invalid, no stale share: ${verdict})"
