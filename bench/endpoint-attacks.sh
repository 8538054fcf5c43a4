#!/usr/bin/env bash
# shellcheck disable=SC2154  # runner_number (tools/sim-harness.sh) sets the option variables
# Attacks on the status endpoint of the running loopback miner, measured
# (bench/endpoint-attacks.sh --help for the options).
set -euo pipefail
[[ -z "${VL_TRACE:-}" ]] || set -x

# shellcheck source=tools/sim-harness.sh
source "$(dirname "$0")/../tools/sim-harness.sh"
private_loopback "$@"

runner_about "Attacks on the status endpoint of the loopback miner on one software card, measured.
Slow clients (vl-endpoint-attack slow): 300 connections from 50 loopback addresses trickling a
byte of an endless request every 1.9 s, then 256 from 2, from 10 and from 50 addresses, then 300
idle ones from 50, each opened again as soon as the endpoint lets it go, while an honest client
asks for /summary --tries times from an address of its own (127.0.0.1) and from one of the
attackers' (127.0.0.2): how many of its requests were answered within 2 s, how many at all, the
median and the slowest answer. Floods: wrk with --connections and with --wide-connections
connections from one address on /summary, and a paced flood of a request a millisecond
(vl-endpoint-attack flood, /summary and /metrics alternately); for each, the cards' 10 s rate of
a report without the flood and of one under it, rounds alternated, their ratio, the miner's CPU
time over each report, the flood's answers and an honest client's meanwhile. It reports and
exits 0; only a usage error (2) or a failure to start (1) ends it otherwise."
runner_number --tries tries 100 0 10000 "an honest client's requests per slow-client attack (0: skip them)"
runner_number --rounds rounds 3 0 20 "rounds per kind of flood, each a quiet and a flooded report (0: skip)"
runner_number --connections connections 64 1 1000 "wrk's connections in the first flood"
runner_number --wide-connections wide_connections 256 1 1000 "wrk's connections in the second flood"
runner_number --api-port api_port 4077 1 65535 "the endpoint's port"
runner_options "$@"

programs_in_build "$build"
attack="$build/bench/vl-endpoint-attack"
[[ -x "$attack" ]] || { echo "endpoint-attacks: no $attack (build vl-endpoint-attack)" >&2; exit 1; }
if [[ "$rounds" -gt 0 ]]; then
    command -v wrk >/dev/null || { echo "endpoint-attacks: wrk is not installed (Debian package wrk)" >&2; exit 1; }
fi
harness_begin

start_simulator --host 127.0.0.1 --port "$port" --zero-bits 20 \
    --worker "$TEST_WALLET.bench"
start_miner "$miner" --wallet "$TEST_WALLET" --rig bench --api "127.0.0.1:$api_port" \
    "${miner_options[@]}" >"$work/miner.out" 2>"$work/miner.err"
for _ in $(seq 300); do
    curl -sf --max-time 1 -o /dev/null "http://127.0.0.1:$api_port/health" && break
    kill -0 "$miner_pid" 2>/dev/null || { echo "endpoint-attacks: the miner ended" >&2; exit 1; }
    sleep 0.2
done

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$miner_pid/stat"; }

# Slow clients: connections, addresses, slow or idle; the miner's CPU over each (% of a core).
if [[ "$tries" -gt 0 ]]; then
    for attack_setting in "300 50 slow" "256 2 slow" "256 10 slow" "256 50 slow" "300 50 idle"; do
        read -r count addresses kind <<<"$attack_setting"
        idle=()
        [[ "$kind" == idle ]] && idle=(--idle)
        t0="$(cpu_ticks)"; s0="$(date +%s.%N)"
        figures="$("$attack" slow --port "$api_port" --connections "$count" \
            --addresses "$addresses" --byte-every-ms 1900 --tries "$tries" "${idle[@]}")"
        t1="$(cpu_ticks)"; s1="$(date +%s.%N)"
        echo "$figures; miner CPU $(awk -v t="$((t1 - t0))" -v hz="$(getconf CLK_TCK)" -v a="$s0" \
            -v b="$s1" 'BEGIN { printf "%.0f", 100 * t / hz / (b - a) }') %"
        sleep 3  # the endpoint lets the last ones go
    done
fi
[[ "$rounds" -gt 0 ]] || exit 0

reports() { grep -c '| total ' "$work/miner.out" 2>/dev/null || true; }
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
# An honest client's requests every 0.5 s until the file $1 exists: "answered within-2-s sent
# slowest".
honest_client() {
    local answered=0 within=0 sent=0 slowest=0 took
    while [[ ! -e "$1" ]]; do
        sent=$((sent + 1))
        if took="$(curl -s -o /dev/null -w '%{time_total}' --max-time 10 \
            --fail "http://127.0.0.1:$api_port/summary")"; then
            answered=$((answered + 1))
            awk -v t="$took" 'BEGIN { exit !(t <= 2) }' && within=$((within + 1))
            slowest="$(awk -v a="$slowest" -v b="$took" 'BEGIN { print (b > a) ? b : a }')"
        fi
        sleep 0.5
    done
    echo "$answered $within $sent $slowest"
}
# Starts a flood of the given kind in the background ("wrk N": wrk with N connections on
# /summary; "paced": a request a millisecond), its output in $work/flood.out; sets flood_pid.
start_flood() {  # kind, [connections]
    if [[ "$1" == wrk ]]; then
        wrk -t2 -c"$2" -d25s "http://127.0.0.1:$api_port/summary" >"$work/flood.out" 2>&1 &
    else
        "$attack" flood --port "$api_port" --seconds 25 >"$work/flood.out" 2>&1 &
    fi
    flood_pid=$!
}
# What the flood in $work/flood.out got: wrk's requests a second and errors, or the paced
# flood's line.
flood_figures() {
    if grep -q '^paced flood:' "$work/flood.out"; then
        sed -n 's/^paced flood: //p' "$work/flood.out"
        return 0
    fi
    local requests errors
    requests="$(sed -n 's/^Requests\/sec: *//p' "$work/flood.out")"
    errors="$(sed -n 's/^ *Non-2xx or 3xx responses: *//p; s/^ *Socket errors: *//p' "$work/flood.out" | tr '\n' ' ')"
    echo "wrk ${requests:-?} requests/s${errors:+ ($errors)}"
}
mean() { awk '$1 != "n/a" { s += $1; n++ } END { printf "%.2f", n ? s / n : 0 }'; }

# Rounds of one kind of flood: a quiet report, then a flooded one, with the means and their
# ratio at the end.
flood_rounds() {  # name, kind, [connections]
    local name="$1" quiet=() flooded=() round rate cpu answered within sent slowest
    shift
    for round in $(seq "$rounds"); do
        next_report >/dev/null  # straddles the change
        read -r rate cpu < <(next_report)
        quiet+=("$rate")
        echo "$name, round $round quiet:   ${rate} MH/s, miner CPU ${cpu} %"
        start_flood "$@"
        rm -f "$work/honest.stop"
        honest_client "$work/honest.stop" >"$work/honest.out" &
        local honest_pid=$!
        next_report >/dev/null
        read -r rate cpu < <(next_report)
        flooded+=("$rate")
        touch "$work/honest.stop"
        wait "$honest_pid" || true
        wait "$flood_pid" || true
        read -r answered within sent slowest <"$work/honest.out"
        echo "$name, round $round flooded: ${rate} MH/s, miner CPU ${cpu} %; $(flood_figures); honest client ${answered}/${sent} answered, ${within} within 2 s, slowest ${slowest} s"
    done
    local q f
    q="$(printf '%s\n' "${quiet[@]}" | mean)"
    f="$(printf '%s\n' "${flooded[@]}" | mean)"
    echo "$name: mean quiet $q MH/s, mean flooded $f MH/s, flooded/quiet $(awk -v q="$q" -v f="$f" 'BEGIN { printf "%.3f", (q > 0) ? f / q : 0 }')"
}

next_report >/dev/null  # the first report, and the card warm
flood_rounds "flood of wrk with $connections connections" wrk "$connections"
flood_rounds "flood of wrk with $wide_connections connections" wrk "$wide_connections"
flood_rounds "paced flood of a request a millisecond" paced
stop_both
