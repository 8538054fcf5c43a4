#!/usr/bin/env bash
# shellcheck disable=SC2154  # runner_number (tools/sim-harness.sh) sets the option variables
# A soak run with faults: the loopback miner on two software cards against the pool simulator,
# its cards failing and coming back, its pool connection closed, its status endpoint scraped
# (scripts/fault-soak.sh --help for the options; the checks are in the usage text).
set -euo pipefail

# shellcheck source=tools/sim-harness.sh
source "$(dirname "$0")/../tools/sim-harness.sh"
private_loopback "$@"
cd "$(dirname "$0")/.."

runner_about "A soak run with faults, by default an hour: two software cards, a new job every 5 s,
the pool closing each connection 90 s after it opened, a card failure every --fail-every
seconds (lost and hung in turn, on both cards; each card comes back after its 10 s wait), and
/summary and /metrics scraped every second. It prints the failures and recoveries of each card,
the shares submitted, accepted and invalid, those dropped while disconnected, resident memory
and open descriptors at the start and the end, the heap (RssAnon, sampled every 10 s) and its
slope, and the rate the pool infers from its accepted shares against the rate the miner
reports. It checks:
  - no invalid share, the miner alive at the end, every scrape answered;
  - every failure but one still in progress recovered, no card lost;
  - open descriptors at the end no more than at the start (the pool connection may be down at
    either), resident memory within 32 MiB of the first sample after the warm-up;
  - the heap, over the samples while every card was open from the warm-up on (600 s in a run
    of 40 minutes or more, else a quarter of the run), within 16 MiB of its first such sample,
    and, with half an hour or more after the warm-up, its least-squares slope under
    --heap-slope KiB a minute;
  - the inferred rate within 20% of the reported one.
Builds vl-gpu-miner-loopback and vl-pool-sim in the build folder if needed; the logs stay in
its fault-soak/ folder. Exit status 0 when every check holds, 1 otherwise, 2 on a usage error."
runner_number --seconds seconds 3600 60 "" "seconds of the run"
runner_number --fail-every fail_every 180 20 "" "seconds between two card failures of the rig"
runner_number --zero-bits zero_bits 17 "" "" "share target in leading zero bits"
runner_number --heap-slope heap_slope_bound 20 1 "" "KiB a minute the heap may grow by in a long run"
runner_options "$@"

build_programs "$build"
programs_in_build "$build"
harness_begin
logs="$build/fault-soak"
rm -rf "$logs"
mkdir -p "$logs"
wallet="$TEST_WALLET"
api_port=4099
name="$harness_name"

# Each card fails 2 x fail_every seconds after it was last opened, lost and hung in turn; card 1
# starts half a period later and with the other kind, so that the rig meets one failure about
# every fail_every seconds.
faults=""
per_card=$((seconds / (2 * fail_every) + 2))
for ((i = 0; i < per_card; i++)); do
    kind0=lost kind1=hang
    ((i % 2 == 1)) && { kind0=hang; kind1=lost; }
    first1=$((2 * fail_every))
    ((i == 0)) && first1=$fail_every
    faults+="${faults:+,}0:$((2 * fail_every))s:$kind0,1:${first1}s:$kind1"
done
echo "$faults" >"$logs/faults"
echo "$name: ${seconds}s, a failure about every ${fail_every}s, logs in $logs"

start_simulator --host 127.0.0.1 --port "$port" --duration "$seconds" \
    --zero-bits "$zero_bits" --job-interval 5 --close-after-seconds 90 \
    --worker "$wallet.soak" --fail-on-invalid
software_cards 2
VL_TEST_FAIL_CARD="$faults" start_miner "$miner" --wallet "$wallet" --rig soak \
    --threads 262144 --iters 1 --api "$api_port" "${miner_options[@]}" \
    >"$logs/miner.out" 2>"$logs/miner.err"

# "mining" while no card is recovering or lost by /summary, else "recovering".
cards_state() {
    curl -sf --max-time 5 "http://127.0.0.1:$api_port/summary" |
        jq -e '[.cards[].state] | all(. != "recovering" and . != "lost")' >/dev/null &&
        echo mining || echo recovering
}
# One sample of the miner: seconds, why, resident KiB, open descriptors, RssAnon KiB. A periodic
# sample is "mining" when every card had its device both before and after it was read (the
# heap's slope is taken over those: a card's device comes and goes with its recovery), else
# "recovering".
sample() {  # periodic or end
    local why="$1" after
    [[ "$why" == periodic ]] && why="$(cards_state)"
    sample_miner "$work/sample" "$start" "$why"
    if [[ "$why" == mining ]]; then
        after="$(cards_state)"
        sed -i "s/ mining / $after /" "$work/sample"
    fi
    cat "$work/sample" >>"$logs/samples"
    rm -f "$work/sample"
}
start=$(date +%s)
: >"$logs/samples"
scrapes=0
scrape_failures=0
warm=0
while kill -0 "$sim_pid" 2>/dev/null && kill -0 "$miner_pid" 2>/dev/null; do
    path=/summary
    ((scrapes % 2 == 1)) && path=/metrics
    if curl -sf --max-time 5 -o "$work/scrape" "http://127.0.0.1:$api_port$path"; then
        [[ "$path" == /summary ]] && cp "$work/scrape" "$logs/summary.json"
    else
        scrape_failures=$((scrape_failures + 1))
    fi
    scrapes=$((scrapes + 1))
    elapsed=$(($(date +%s) - start))
    # The first sample once the cards have settled (the driver's first allocations), then
    # every 10 s.
    if ((elapsed >= 30 && (warm == 0 || elapsed % 10 == 0))); then
        warm=1
        sample periodic
    fi
    sleep 1
done
sample end

# The last /summary before the miner is stopped.
curl -sf --max-time 5 -o "$logs/summary.json" "http://127.0.0.1:$api_port/summary" || true
end_soak "$logs" 0 stop

summary() { jq -r "$1" "$logs/summary.json"; }
accepted=$(sim_figure accepted)
accepted_devfee=$(sim_figure accepted_devfee)
received=$(sim_figure submits)
invalid=$(sim_figure invalid)
connections=$(sim_figure connections)
inferred=$(sim_figure inferred_mhs)
# The first report covers start-up and the wait for the first job: it is left out.
reported=$(sed -n 's/.*| total \([0-9]*\) MH\/s |.*/\1/p' "$logs/miner.out" |
    awk 'NR > 1 { s += $1; n++ } END { if (n) printf "%.3f", s / n; else print 0 }')
ratio=$(awk -v e="${inferred:-0}" -v r="$reported" 'BEGIN { if (r > 0) printf "%.3f", e / r; else print 0 }')

echo "$name: pool: connections=$connections submits_received=$received accepted=$accepted" \
    "accepted_devfee=$accepted_devfee invalid=$invalid"
echo "$name: miner: submitted=$(summary .totals.submitted) dropped_while_disconnected=$(summary .totals.dropped)" \
    "cpu_filtered=$(summary .totals.cpu_filtered) alive=$miner_alive"
for k in 0 1; do
    echo "$name: card $k: state=$(summary ".cards[$k].state") failures=$(summary ".cards[$k].failures")" \
        "recoveries=$(summary ".cards[$k].recoveries") accepted=$(summary ".cards[$k].accepted")"
done
echo "$name: scrapes=$scrapes failed=$scrape_failures"
echo "$name: samples, one a minute of those in $logs/samples (seconds, why, VmRSS KiB, open descriptors, RssAnon KiB):"
awk -v name="$name" 'NR == 1 || $1 % 60 < 10 || $2 == "end" { print name ":   " $0 }' "$logs/samples"
# The heap: its slope over the samples while every card had its device, from the warm-up on.
heap_from=$((seconds >= 2400 ? 600 : seconds / 4))
read -r heap_slope heap_samples heap_first heap_last < <(samples_slope "$logs/samples" mining 5 "$heap_from")
echo "$name: heap (RssAnon) while every card was open, from ${heap_from} s: ${heap_first} KiB to" \
    "${heap_last} KiB over $heap_samples samples, slope $heap_slope KiB a minute"
echo "$name: effective rate ${inferred} MH/s, reported ${reported} MH/s (mean of the 10 s totals): ratio $ratio"

[[ "$miner_alive" == yes ]] || check_failed "the miner did not live to the end"
[[ "$sim_status" -eq 0 && "$invalid" == 0 ]] || check_failed "the pool saw invalid shares ($invalid)"
[[ "$accepted" -gt 0 ]] || check_failed "no share was accepted"
[[ "$scrape_failures" -eq 0 ]] || check_failed "$scrape_failures of $scrapes scrapes went unanswered"
total_failures=0
for k in 0 1; do
    failures=$(summary ".cards[$k].failures")
    recoveries=$(summary ".cards[$k].recoveries")
    state=$(summary ".cards[$k].state")
    total_failures=$((total_failures + failures))
    [[ "$state" != lost ]] || check_failed "card $k was lost"
    if [[ "$state" == recovering ]]; then
        [[ "$recoveries" -eq $((failures - 1)) ]] || check_failed "card $k: $failures failures, $recoveries recoveries"
    else
        [[ "$recoveries" -eq "$failures" ]] || check_failed "card $k: $failures failures, $recoveries recoveries"
    fi
done
# Each card fails 2 x fail_every seconds after it was opened, and its recovery (the 10 s wait and
# the re-opening) comes before that: the rig meets one failure every fail_every seconds and up
# to 8 more, which over two hours at 120 s is two failures fewer than seconds / fail_every.
[[ "$total_failures" -ge $((seconds / (fail_every + 8) - 2)) ]] ||
    check_failed "only $total_failures card failures in ${seconds}s"
read -r rss_first fds_first rss_end fds_end < <(awk '
    $2 != "end" && !n++ { r = $3; f = $4 } $2 == "end" { printf "%d %d %d %d\n", r, f, $3, $4 }' \
    "$logs/samples")
[[ "$fds_end" -le $((fds_first + 2)) ]] || check_failed "open descriptors grew from $fds_first to $fds_end"
[[ $((rss_end - rss_first)) -lt 32768 ]] || check_failed "resident memory grew from $rss_first KiB to $rss_end KiB"
# A re-opening moves the heap by a few MiB either way, so a short run bounds its growth and a
# run with half an hour or more after the warm-up its slope.
[[ "$heap_samples" -ge 2 ]] || check_failed "fewer than two samples of the heap with every card open"
[[ $((heap_last - heap_first)) -lt 16384 ]] ||
    check_failed "the heap grew from $heap_first KiB to $heap_last KiB"
if ((seconds - heap_from >= 1800)); then
    awk -v s="$heap_slope" -v b="$heap_slope_bound" 'BEGIN { exit !(s < b) }' ||
        check_failed "the heap grew by $heap_slope KiB a minute (at most $heap_slope_bound)"
fi
awk -v q="$ratio" 'BEGIN { exit !(q >= 0.8 && q <= 1.2) }' ||
    check_failed "the pool inferred ${inferred} MH/s against ${reported} MH/s reported"
end_checks
