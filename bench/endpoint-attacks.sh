#!/usr/bin/env bash
# shellcheck disable=SC2154  # runner_number (tools/sim-harness.sh) sets the option variables
# Attacks on the status endpoint of the running loopback miner, measured
# (bench/endpoint-attacks.sh --help for the options).
set -euo pipefail
[[ -z "${VL_TRACE:-}" ]] || set -x

# shellcheck source=tools/sim-harness.sh
source "$(dirname "$0")/../tools/sim-harness.sh"
private_loopback "$@"

runner_about "Two measurements of the status endpoint under attack, on one software card.
Slow clients: 80 connections that trickle a byte of an endless request every 2 s, opened again
as soon as the endpoint lets one go, from 1, 10 and 20 loopback addresses in turn, while an
honest client asks for /summary from an address of its own (127.0.0.1) and from one of the
attackers' (127.0.0.2): how many of its requests were answered and the slowest answer (the
hostile test binary's ApiSlowClientsCost measurement). Flood: wrk with many connections from
one address on /summary; the cards' 10 s rate of a report without the flood and of one under
it, rounds alternated, with the miner's CPU time over each report, wrk's request rate and an
honest client's answers meanwhile. It reports and exits 0; only a usage error (2) or a failure
to start (1) ends it otherwise."
runner_number --slow-seconds slow_seconds 60 0 600 "seconds of slow clients per count of addresses (0: skip)"
runner_number --rounds rounds 3 0 20 "flood rounds, each a quiet and a flooded report (0: skip)"
runner_number --connections connections 64 1 1000 "wrk's connections"
runner_number --api-port api_port 4077 1 65535 "the endpoint's port"
runner_options "$@"

programs_in_build endpoint-attacks "$build"
hostile_test="$build/tests/api/vl_api_hostile_test"
harness_begin

if [[ "$slow_seconds" -gt 0 ]]; then
    [[ -x "$hostile_test" ]] || { echo "endpoint-attacks: no $hostile_test (build vl_api_hostile_test)" >&2; exit 1; }
    VL_API_SLOW_MEASURE=1,10,20 VL_API_SLOW_SECONDS="$slow_seconds" \
        "$hostile_test" --gtest_filter='ApiSlowClientsCost.*' | grep '^slow clients:' || true
fi
[[ "$rounds" -gt 0 ]] || exit 0
command -v wrk >/dev/null || { echo "endpoint-attacks: wrk is not installed (Debian package wrk)" >&2; exit 1; }

start_simulator endpoint-attacks --host 127.0.0.1 --port "$port" --zero-bits 20 \
    --worker "$TEST_WALLET.bench"
start_miner "$miner" --wallet "$TEST_WALLET" --rig bench --api "127.0.0.1:$api_port" \
    "${miner_options[@]}" >"$work/miner.out" 2>"$work/miner.err"

reports() { grep -c '| total ' "$work/miner.out" 2>/dev/null || true; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$miner_pid/stat"; }
# Waits for the next report; prints its 10 s rate in MH/s and the miner's CPU over it (% of a
# core), from the report before.
next_report() {
    local before after t0 t1 s0 s1
    before="$(reports)"
    t0="$(cpu_ticks)"; s0="$(date +%s.%N)"
    for _ in $(seq 300); do
        after="$(reports)"
        [[ "$after" -gt "$before" ]] && break
        kill -0 "$miner_pid" 2>/dev/null || { echo "endpoint-attacks: the miner ended" >&2; exit 1; }
        sleep 0.1
    done
    t1="$(cpu_ticks)"; s1="$(date +%s.%N)"
    local rate="" summary
    for _ in $(seq 20); do  # a flood may have its connection reset
        if summary="$(curl -sf --max-time 10 "http://127.0.0.1:$api_port/summary")"; then
            rate="$(jq '.totals.rates["10s"] / 1e6' <<<"$summary")"
            break
        fi
        sleep 0.2
    done
    [[ -n "$rate" ]] || { echo "n/a n/a"; return 0; }  # never read: left out of the means
    awk -v r="$rate" -v t="$((t1 - t0))" -v hz="$(getconf CLK_TCK)" -v a="$s0" -v b="$s1" \
        'BEGIN { printf "%.2f %.0f\n", r, 100 * t / hz / (b - a) }'
}
# An honest client's requests every 0.5 s until the file $1 exists: "answered sent slowest".
honest_client() {
    local answered=0 sent=0 slowest=0 took
    while [[ ! -e "$1" ]]; do
        sent=$((sent + 1))
        if took="$(curl -s -o /dev/null -w '%{time_total}' --max-time 10 \
            --fail "http://127.0.0.1:$api_port/summary")"; then
            answered=$((answered + 1))
            slowest="$(awk -v a="$slowest" -v b="$took" 'BEGIN { print (b > a) ? b : a }')"
        fi
        sleep 0.5
    done
    echo "$answered $sent $slowest"
}

next_report >/dev/null  # the first report, and the card warm
quiet=()
flooded=()
for round in $(seq "$rounds"); do
    next_report >/dev/null  # straddles the change
    read -r rate cpu < <(next_report)
    quiet+=("$rate")
    echo "round $round quiet:   ${rate} MH/s, miner CPU ${cpu} %"
    wrk -t2 -c"$connections" -d25s "http://127.0.0.1:$api_port/summary" >"$work/wrk.out" 2>&1 &
    wrk_pid=$!
    rm -f "$work/honest.stop"
    honest_client "$work/honest.stop" >"$work/honest.out" &
    honest_pid=$!
    next_report >/dev/null
    read -r rate cpu < <(next_report)
    flooded+=("$rate")
    touch "$work/honest.stop"
    wait "$honest_pid" || true
    wait "$wrk_pid" || true
    read -r answered sent slowest <"$work/honest.out"
    requests="$(sed -n 's/^Requests\/sec: *//p' "$work/wrk.out")"
    errors="$(sed -n 's/^ *Non-2xx or 3xx responses: *//p; s/^ *Socket errors: *//p' "$work/wrk.out" | tr '\n' ' ')"
    echo "round $round flooded: ${rate} MH/s, miner CPU ${cpu} %; wrk ${requests:-?} requests/s${errors:+ ($errors)}; honest client ${answered}/${sent} answered, slowest ${slowest} s"
done
stop_both
printf '%s\n' "${quiet[@]}" >"$work/quiet"
printf '%s\n' "${flooded[@]}" >"$work/flooded"
mean() { awk '$1 != "n/a" { s += $1; n++ } END { printf "%.2f", n ? s / n : 0 }' "$1"; }
q="$(mean "$work/quiet")"
f="$(mean "$work/flooded")"
echo "flood of $connections connections: mean quiet $q MH/s, mean flooded $f MH/s ($(awk -v q="$q" -v f="$f" 'BEGIN { printf "%+.1f", (q > 0) ? 100 * (f - q) / q : 0 }') %)"
