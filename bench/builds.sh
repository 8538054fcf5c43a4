#!/usr/bin/env bash
# shellcheck disable=SC2154  # runner_number (tools/sim-harness.sh) sets the option variables
# Two builds side by side: the rates the loopback miners of two build folders report on one
# software card against the pool simulator, in alternating runs (bench/builds.sh --help).
set -euo pipefail

# shellcheck source=tools/sim-harness.sh
source "$(dirname "$0")/../tools/sim-harness.sh"
private_loopback "$@"

runner_about "Runs the loopback miner of the build folder (--build) and that of another build folder
(VL_BENCH_AGAINST, for example a worktree of an earlier commit built with the same options)
one after the other, each on one software card against the simulator of --build with a new job
every 5 s, for --rounds rounds, and prints each run's mean 10 s rate (the first report, which
covers start-up, left out), then each build's median, lowest and highest run and the median of
the rounds' ratios. Alternating runs share the machine's load; on a machine shared with other
work, the spread says how much to trust the medians. Options after -- go to both miners (none:
the default geometry). It reports and exits 0; only a usage error (2) or a failure to start (1)
ends it otherwise."
runner_number --seconds seconds 60 20 3600 "seconds per run"
runner_number --rounds rounds 5 1 100 "rounds (one run of each build a round)"
runner_number --zero-bits zero_bits 28 "" "" "share target in leading zero bits"
runner_options "$@"

against="${VL_BENCH_AGAINST:-}"
[[ -n "$against" ]] || runner_usage_error "VL_BENCH_AGAINST names no build folder"
programs_in_build "$build"
other="$against/src/bin/vl-gpu-miner/vl-gpu-miner-loopback"
[[ -x "$other" ]] || fail "no loopback miner in $against (build vl-gpu-miner-loopback there)"
harness_begin

# One run; appends "LABEL ROUND MEAN" to $work/runs.
run() {  # label, round, program
    software_cards 1
    start_simulator --host 127.0.0.1 --port "$port" --zero-bits "$zero_bits" \
        --job-interval 5 --duration $((seconds + 60)) --worker "$TEST_WALLET.bench"
    start_miner "$3" --wallet "$TEST_WALLET" --rig bench "${miner_options[@]}" \
        >"$work/miner.out" 2>"$work/miner.err"
    mine_for "$seconds" || echo "builds: the miner of $1 ended early" >&2
    stop_both
    local mean
    mean="$(sed -n 's/.*| total \([0-9.]*\) MH\/s |.*/\1/p' "$work/miner.out" |
        awk 'NR > 1 { s += $1; n++ } END { if (n) printf "%.1f", s / n; else print 0 }')"
    echo "$1 $2 $mean" >>"$work/runs"
    echo "builds: round $2, $1: $mean MH/s (load average $(cut -d' ' -f1 /proc/loadavg))"
}

: >"$work/runs"
for ((round = 1; round <= rounds; round++)); do
    run this "$round" "$miner"
    run other "$round" "$other"
done
echo "builds: this = $build, other = $against, ${seconds} s runs, ${zero_bits}-bit shares"
for label in this other; do
    awk -v l="$label" '$1 == l { print $3 }' "$work/runs" | sort -n | awk -v l="$label" '
        { v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            printf "builds: %s: median %.1f MH/s, lowest %.1f, highest %.1f over %d runs\n", l, m, v[1], v[NR], NR }'
done
awk '$1 == "this" { t[$2] = $3 } $1 == "other" { o[$2] = $3 }
    END { for (k in t) if (o[k] > 0) print t[k] / o[k] }' "$work/runs" | sort -n | awk '{ v[NR] = $1 } END {
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "builds: this / other, median of the rounds: %.3f (%.3f .. %.3f)\n", m, v[1], v[NR] }'
