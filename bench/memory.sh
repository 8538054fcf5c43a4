#!/usr/bin/env bash
# shellcheck disable=SC2154  # runner_number and runner_flag (tools/sim-harness.sh) set the option variables
# Memory of the running loopback miner against the pool simulator (bench/memory.sh --help for
# the options).
set -euo pipefail

# shellcheck source=tools/sim-harness.sh
source "$(dirname "$0")/../tools/sim-harness.sh"
private_loopback "$@"

runner_about "Runs the loopback miner with one software card (or --cards of them) against the
pool simulator on 127.0.0.1, samples its resident set every 10 s and reports the peak, the
growth after the first minute and the mean total rate the miner reported after it. The share target is low enough for shares, submissions and verdicts all the time;
a new job comes every 5 s. It reports and exits 0; only a usage error (2) or a failure to start
(1) ends it otherwise."
runner_number --seconds seconds 600 120 7200 "seconds of mining"
runner_number --zero-bits zero_bits 16 "" "" "share target in leading zero bits"
runner_number --cards cards 1 1 32 "software cards"
runner_options "$@"
wallet="$TEST_WALLET"
interval=10
warm_up=60

programs_in_build "$build"
harness_begin

start_simulator --host 127.0.0.1 --port "$port" --zero-bits "$zero_bits" --job-interval 5 \
    --duration $((seconds + 120)) --worker "$wallet.bench"

software_cards "$cards"
start_miner "$miner" --wallet "$wallet" --rig bench "${miner_options[@]}" \
    >"$work/miner.out" 2>"$work/miner.err"

elapsed=0
peak=""
: >"$work/samples"
while [[ "$elapsed" -lt "$seconds" ]]; do
    sleep "$interval"
    elapsed=$((elapsed + interval))
    rss="$(process_status_kib "$miner_pid" VmRSS)"
    [[ -n "$rss" ]] || { echo "memory: the miner ended early" >&2; break; }
    peak="$(process_status_kib "$miner_pid" VmHWM)"
    echo "$elapsed $rss" >>"$work/samples"
done
# The miner's processor time so far (user and system, in clock ticks): hashes per second of
# processor time say whether a change made the cards work harder for the same rate, also on a
# machine that other work keeps busy.
ticks="$(awk '{ print $14 + $15 }' "/proc/$miner_pid/stat" 2>/dev/null || echo 0)"
stop_both

accepted="$(sim_figure accepted)"
# After the warm-up: the resident set at its first sample, at the end, its extremes, and the
# least-squares slope in KiB per minute.
summary="$(awk -v w="$warm_up" '$1 >= w {
        n++; x[n] = $1; y[n] = $2
        if (n == 1 || $2 < lo) lo = $2
        if (n == 1 || $2 > hi) hi = $2
    } END {
        if (n < 2) { print "n/a"; exit }
        for (i = 1; i <= n; i++) { sx += x[i]; sy += y[i] }
        mx = sx / n; my = sy / n
        for (i = 1; i <= n; i++) { sxy += (x[i] - mx) * (y[i] - my); sxx += (x[i] - mx) ^ 2 }
        printf "%d %d %d %d %.1f %d", y[1], y[n], lo, hi, 60 * sxy / sxx, n
    }' "$work/samples")"

# The mean of the total rates the miner reported once warmed up (MH/s, the first rate lines left
# out as the samples are).
rate="$(awk -v skip=$((warm_up / 10)) '/\| total / {
        for (i = 1; i < NF; i++) if ($i == "total") { n++; if (n > skip) { sum += $(i + 1); m++ } }
    } END { if (m) printf "%.1f", sum / m; else print "?" }' "$work/miner.out")"
echo "memory: ${elapsed} s, ${cards} software card(s), share target ${zero_bits} zero bits, accepted shares ${accepted:-?}"
if [[ "$summary" == "n/a" ]]; then
    echo "memory: too few samples after the ${warm_up} s warm-up"
    exit 0
fi
read -r first last lo hi slope samples <<<"$summary"
growth=$((last - first))
verdict="$(awk -v g="$growth" -v s="$slope" 'BEGIN { print (g <= 0 || (g <= 256 && s <= 16)) ? "no growth" : "GROWS" }')"
cpu_seconds="$(awk -v t="$ticks" -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.1f", t / hz }')"
per_cpu="$(awk -v a="${accepted:-0}" -v z="$zero_bits" -v c="$cpu_seconds" \
    'BEGIN { if (c > 0) printf "%.2f", a * 2 ^ z / c / 1e6; else print "?" }')"
echo "peak resident set (VmHWM): ${peak:-?} KiB, mean total rate after ${warm_up} s: ${rate} MH/s"
echo "processor time: ${cpu_seconds} s; accepted shares x 2^${zero_bits} per processor second: ${per_cpu} MH"
echo "resident set after ${warm_up} s: ${first} KiB, at the end: ${last} KiB (range ${lo}..${hi} KiB over ${samples} samples)"
echo "growth after the warm-up: ${growth} KiB, trend ${slope} KiB/min (goal: no growth: ${verdict})"
