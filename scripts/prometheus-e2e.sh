#!/usr/bin/env bash
# Two rigs watched by a real Prometheus (Debian package prometheus), everything on 127.0.0.1:
# the pool simulator, two loopback miners (rig1 and rig2, each on a software card, each with
# its status API on a port of its own), and a Prometheus server with its own temporary storage
# that scrapes both every second and loads the package's alerting rules. Then, through
# Prometheus' HTTP API:
#   1. the sum of rate(vl_miner_nonces_total) over a window of about a minute against the rate
#      the simulator infers from the shares it accepted in the same window (within 10%);
#   2. the accepted shares of each rig against what the simulator accepted over that rig's
#      connection, dev-fee shares included: between the scrape before the simulator's figures
#      and the scrape after them;
#   3. both rigs connected to the pool, and no alert firing;
#   4. the simulator closes rig1's connection (its first connection, at a set time): Prometheus
#      shows rig1 disconnected within two scrapes of the close, the rule
#      VlMinerPoolDisconnected pending for it, then rig1 connected again, while rig2 stayed
#      connected throughout.
# Everything runs in a network namespace of its own where the machine allows one (see
# tools/sim-harness.sh). Each wait is bounded; the whole run takes about two minutes. The
# programs are stopped and the temporary files removed on any exit; the logs stay in
# BUILD_DIR/prometheus-e2e/.
#
#   scripts/prometheus-e2e.sh [--build BUILD_DIR] [--port P]      (default: build)
set -euo pipefail
# shellcheck source=tools/sim-harness.sh
source "$(dirname "$0")/../tools/sim-harness.sh"
private_loopback "$@"
cd "$(dirname "$0")/.."
runner_about "Two rigs watched by a real Prometheus (see the head of the script)."
runner_without_miner_options
runner_options "$@"
ROOT=$(pwd)
BUILD_DIR="$build"
WALLET="$TEST_WALLET"
ZERO_BITS=18      # about 100 shares a second on this machine's two cores: a tight rate estimate
SCRAPE_SECONDS=1
CUT_AFTER=95      # seconds from rig1's first connection to the simulator closing it
WINDOW=60         # seconds of the rate comparison, shortened (down to MIN_WINDOW) by a slow start
MIN_WINDOW=40
RULES="$ROOT/packaging/prometheus/vl-gpu-miner.rules.yml"

logs=""
on_failure() {  # after fail's message: the last lines of the logs
    if [[ -n "$logs" ]]; then
        for log in miner-rig1.err miner-rig2.err prometheus.log; do
            [[ -s "$logs/$log" ]] && { echo "--- last lines of $log:" >&2; tail -n 15 "$logs/$log" >&2; }
        done
        echo "prometheus-e2e: logs in $logs" >&2
    fi
}
note() { echo "prometheus-e2e: $*"; }
now() { date +%s.%N; }
# Arithmetic with fractions, and tests of it, through awk; int_of rounds down to a whole number.
calc() { awk "BEGIN { printf \"%.6f\\n\", $1 }"; }
int_of() { awk "BEGIN { printf \"%.0f\\n\", int($1) }"; }
holds() { awk "BEGIN { exit !($1) }"; }
sleep_until() {  # Unix time
    local left
    left=$(calc "$1 - $(now)")
    if holds "$left > 0"; then sleep "$left"; fi
}

for tool in prometheus curl jq; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done
build_programs "$BUILD_DIR"
logs="$BUILD_DIR/prometheus-e2e"
rm -rf "$logs"
mkdir -p "$logs"
logs="$(cd "$logs" && pwd)"
pool_port="$port"

programs_in_build "$BUILD_DIR"
harness_begin
miner2_pid=""
prometheus_pid=""
cleanup() {
    stop_process "$prometheus_pid"
    stop_process "$miner2_pid"
    for file in sim.out sim.err; do [[ -f "$work/$file" ]] && cp "$work/$file" "$logs/"; done
    harness_cleanup
}
trap cleanup EXIT

# A port that nothing on 127.0.0.1 listens on now, picked at random from 20000-60999 so that
# runs on a shared loopback rarely meet; a program that then cannot bind it fails the run
# clearly.
taken_ports=" $pool_port "
free_port() {
    local port
    for _ in $(seq 100); do
        port=$((20000 + RANDOM % 41000))
        [[ "$taken_ports" == *" $port "* ]] && continue
        if ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
            taken_ports+="$port "
            echo "$port"
            return
        fi
    done
    fail "no free port found on 127.0.0.1"
}
api1=$(free_port)
api2=$(free_port)
prometheus_port=$(free_port)
prometheus_url="http://127.0.0.1:$prometheus_port"

# --- Prometheus -------------------------------------------------------------------------------
cat >"$logs/prometheus.yml" <<EOF
global:
  scrape_interval: ${SCRAPE_SECONDS}s
  scrape_timeout: ${SCRAPE_SECONDS}s
  evaluation_interval: ${SCRAPE_SECONDS}s
rule_files:
  - $RULES
scrape_configs:
  - job_name: vl-gpu-miner
    static_configs:
      - targets: ["127.0.0.1:$api1"]
        labels: {rig: rig1}
      - targets: ["127.0.0.1:$api2"]
        labels: {rig: rig2}
EOF
prometheus --config.file="$logs/prometheus.yml" --storage.tsdb.path="$work/prometheus-data" \
    --web.listen-address="127.0.0.1:$prometheus_port" --log.level=warn \
    >"$logs/prometheus.log" 2>&1 &
prometheus_pid=$!
ready=0
for _ in $(seq 150); do
    kill -0 "$prometheus_pid" 2>/dev/null || fail "Prometheus ended at start-up"
    if curl -sf --max-time 2 "$prometheus_url/-/ready" >/dev/null 2>&1; then ready=1; break; fi
    sleep 0.2
done
[[ $ready == 1 ]] || fail "Prometheus was not ready within 30 s"
note "Prometheus $(prometheus --version 2>&1 | head -n 1 | awk '{ print $3 }') on 127.0.0.1:$prometheus_port, scraping 127.0.0.1:$api1 (rig1) and 127.0.0.1:$api2 (rig2) every ${SCRAPE_SECONDS} s"

# Prometheus' HTTP API: an instant query, at the given Unix time or now; the JSON answer.
query() {  # expression [time]
    local args=(--data-urlencode "query=$1")
    [[ $# -ge 2 ]] && args+=(--data-urlencode "time=$2")
    curl -sfG --max-time 10 "$prometheus_url/api/v1/query" "${args[@]}" ||
        fail "the query $1 failed"
}
# "rig value" lines of an instant vector that has a rig label.
by_rig() { query "$@" | jq -r '.data.result[] | "\(.metric.rig) \(.value[1])"'; }
rig_value() { awk -v rig="$1" '$1 == rig { print $2 }'; }
# "time value" lines of the samples of a range vector with one series.
samples() { query "$@" | jq -r '.data.result[0].values[]? | "\(.[0]) \(.[1])"'; }

# --- the simulator and the miners ---------------------------------------------------------------
# Faults for the first connection only: it is rig1's, which starts alone.
start_simulator --host 127.0.0.1 --port "$pool_port" --zero-bits "$ZERO_BITS" \
    --job-interval 5 --verbose --faulty-connections 1 --close-after-seconds "$CUT_AFTER" \
    --duration 600
# Asks the simulator for its summary so far and keeps it under a name, in $logs/sim-NAME.txt,
# with the times it was asked for (asked[NAME]) and read (read_at[NAME]).
declare -A asked read_at
summary() {  # name
    local before
    before=$(grep -c '^pool-sim summary so far$' "$work/sim.out" || true)
    asked[$1]=$(now)
    kill -USR1 "$sim_pid"
    for _ in $(seq 100); do
        if [[ $(grep -c '^pool-sim summary so far$' "$work/sim.out" || true) -gt $before ]] &&
            awk -v n="$before" '/^pool-sim summary so far$/ { k++ } k > n && /^unix_time=/ { f = 1 } END { exit !f }' "$work/sim.out"; then
            read_at[$1]=$(now)
            awk -v n="$before" '/^pool-sim summary so far$/ { k++; next } k > n { print } k > n && /^unix_time=/ { exit }' \
                "$work/sim.out" >"$logs/sim-$1.txt"
            return
        fi
        sleep 0.05
    done
    fail "the simulator printed no summary within 5 s of SIGUSR1"
}
figure() { sim_figure "$2" "$logs/sim-$1.txt"; }  # summary name, figure name

start_rig() {  # rig, API port
    VL_GPU_ALLOW_CPU=1 "$miner" --wallet "$WALLET" --rig "$1" --threads 65536 --iters 4 \
        --api "127.0.0.1:$2" >"$logs/miner-$1.out" 2>"$logs/miner-$1.err" &
}
wait_sim_event() {  # text, seconds, what
    for _ in $(seq $(($2 * 10))); do
        grep -qF -- "$1" "$work/sim.err" && return
        kill -0 "$sim_pid" 2>/dev/null || fail "the simulator ended"
        sleep 0.1
    done
    fail "$3 within $2 s"
}
start_rig rig1 "$api1"
miner_pid=$!
wait_sim_event "conn 1: authorized $WALLET.rig1" 60 "rig1 did not connect to the simulator"
start_rig rig2 "$api2"
miner2_pid=$!
wait_sim_event "authorized $WALLET.rig2" 60 "rig2 did not connect to the simulator"

# The simulator's clock: its seconds since start (its event lines) and the Unix time.
summary start
sim_started=$(calc "$(figure start unix_time) - $(figure start run_seconds)")
conn1_at=$(sed -n "s/^\[sim +\([0-9.]*\)s\] conn 1: connected$/\1/p" "$work/sim.err" | head -n 1)
[[ -n "$conn1_at" ]] || fail "no connection event in the simulator's log"
cut_at=$(calc "$sim_started + $conn1_at + $CUT_AFTER")

both_connected() {  # at least one sample of each rig connected, now
    local state
    state=$(by_rig 'vl_miner_pool_connected')
    [[ "$(rig_value rig1 <<<"$state")" == 1 && "$(rig_value rig2 <<<"$state")" == 1 ]]
}
for _ in $(seq 60); do
    both_connected && break
    kill -0 "$miner_pid" 2>/dev/null || fail "rig1's miner ended"
    kill -0 "$miner2_pid" 2>/dev/null || fail "rig2's miner ended"
    sleep 1
done
both_connected || fail "Prometheus does not show both rigs connected within 60 s"
note "both rigs connected; Prometheus scrapes them"

# --- 1 to 3: the rate, the shares, the connections --------------------------------------------
sleep 8  # past the first batches, with a few scrapes of both
window=$(int_of "$cut_at - $(now) - 8")
((window > WINDOW)) && window=$WINDOW
((window >= MIN_WINDOW)) || fail "the start took too long: only ${window} s left before the simulator closes rig1's connection"
summary t0
sleep_until "$(calc "${asked[t0]} + $window")"
summary t1
window_ms=$(int_of "($(figure t1 unix_time) - $(figure t0 unix_time)) * 1000")
# Work the pool accepted in the window over the time it had miners mining.
mining=$(calc "$(figure t1 mining_seconds) - $(figure t0 mining_seconds)")
sim_rate=$(calc "($(figure t1 inferred_mhs) * $(figure t1 mining_seconds) - $(figure t0 inferred_mhs) * $(figure t0 mining_seconds)) / $mining")
prometheus_rate=$(query "sum(rate(vl_miner_nonces_total[${window_ms}ms])) / 1e6" "$(figure t1 unix_time)" |
    jq -r '.data.result[0].value[1] // empty')
[[ -n "$prometheus_rate" ]] || fail "Prometheus has no rate of vl_miner_nonces_total"
ratio=$(calc "$prometheus_rate / $sim_rate")
accepted_in_window=$(($(figure t1 accepted) + $(figure t1 accepted_devfee) - $(figure t0 accepted) - $(figure t0 accepted_devfee)))
note "rate over $(printf %.1f "$(calc "$window_ms / 1000")") s: Prometheus sum(rate(vl_miner_nonces_total)) $(printf %.2f "$prometheus_rate") MH/s, simulator inferred $(printf %.2f "$sim_rate") MH/s from $accepted_in_window shares: ratio $(printf %.3f "$ratio")"
holds "$ratio >= 0.9 && $ratio <= 1.1" || fail "the rates differ by more than 10%"

# The scrape at or before the simulator's figures, and one taken after them.
accepted='sum by (rig) (vl_miner_shares_total{result="accepted"})'
before=$(by_rig "$accepted" "${asked[t1]}")
sleep_until "$(calc "${read_at[t1]} + $SCRAPE_SECONDS + 0.5")"
after=$(by_rig "$accepted" "$(now)")
for rig in rig1 rig2; do
    sim=$(figure t1 "worker_connection_accepted[$WALLET.$rig]")
    own=$(figure t1 "worker_accepted[$WALLET.$rig]")
    low=$(rig_value "$rig" <<<"$before")
    high=$(rig_value "$rig" <<<"$after")
    note "$rig accepted shares: Prometheus $low at the scrape before, $high at the scrape after; simulator $sim over its connection ($own as $WALLET.$rig, $((sim - own)) dev fee)"
    [[ -n "$low" && -n "$high" && -n "$sim" ]] || fail "a figure of $rig is missing"
    ((low <= sim && sim <= high)) || fail "$rig's accepted shares in Prometheus do not match the simulator's"
done
connected=$(by_rig 'vl_miner_pool_connected' "$(figure t1 unix_time)")
note "connected at the end of the window: rig1 $(rig_value rig1 <<<"$connected"), rig2 $(rig_value rig2 <<<"$connected")"
[[ "$(rig_value rig1 <<<"$connected")" == 1 && "$(rig_value rig2 <<<"$connected")" == 1 ]] ||
    fail "a rig is not connected"
firing=$(query 'ALERTS{alertstate="firing"}' | jq -r '.data.result[] | .metric.alertname + " " + (.metric.rig // "")')
[[ -z "$firing" ]] || fail "alerts fire for healthy rigs: $firing"

# --- 4: rig1's connection closed by the pool ---------------------------------------------------
note "the simulator closes rig1's connection at $(date -u -d "@$cut_at" +%T.%3N) UTC"
wait_sim_event "conn 1: closing after its time" $(($(int_of "$cut_at - $(now)") + 15)) \
    "the simulator did not close rig1's connection"
closed_at=$(calc "$sim_started + $(sed -n 's/^\[sim +\([0-9.]*\)s\] conn 1: closing after its time$/\1/p' "$work/sim.err")")
reconnected=""
for _ in $(seq 40); do
    sleep 1
    state=$(samples "vl_miner_pool_connected{rig=\"rig1\"}[$(int_of "$(now) - $closed_at + 2")s]")
    reconnected=$(awk -v t="$closed_at" '$1 > t && $2 == 0 { down = 1 } $1 > t && down && $2 == 1 { print $1; exit }' <<<"$state")
    [[ -n "$reconnected" ]] && break
done
echo "$state" >"$logs/rig1-connected-samples.txt"
# Scrapes after the close, up to the first that shows rig1 disconnected.
read -r scrapes_until_down down_at < <(awk -v t="$closed_at" '$1 > t { n++ } $1 > t && $2 == 0 { print n, $1; exit }' <<<"$state")
[[ -n "${down_at:-}" ]] || fail "Prometheus never showed rig1 disconnected"
note "rig1 disconnected: first shown by scrape $scrapes_until_down after the close, $(printf %.2f "$(calc "$down_at - $closed_at")") s after it"
((scrapes_until_down <= 2)) || fail "Prometheus showed rig1 disconnected only at scrape $scrapes_until_down after the close"
[[ -n "$reconnected" ]] || fail "Prometheus never showed rig1 connected again within 40 s"
note "rig1 connected again: first shown $(printf %.2f "$(calc "$reconnected - $closed_at")") s after the close"
connections=$(by_rig 'vl_miner_pool_connections_total')
note "connections opened: rig1 $(rig_value rig1 <<<"$connections"), rig2 $(rig_value rig2 <<<"$connections")"
[[ "$(rig_value rig1 <<<"$connections")" == 2 && "$(rig_value rig2 <<<"$connections")" == 1 ]] ||
    fail "expected 2 connections of rig1 and 1 of rig2"
span=$(int_of "$(now) - $closed_at + 5")
rig2_down=$(samples "vl_miner_pool_connected{rig=\"rig2\"}[${span}s]" | awk '$2 != 1' | wc -l)
((rig2_down == 0)) || fail "rig2 was shown disconnected while rig1's connection was cut"
pending=$(query "count_over_time(ALERTS{alertname=\"VlMinerPoolDisconnected\",alertstate=\"pending\",rig=\"rig1\"}[${span}s])" |
    jq -r '.data.result[0].value[1] // 0')
note "VlMinerPoolDisconnected pending for rig1 in $pending rule evaluations"
((pending > 0)) || fail "the rule VlMinerPoolDisconnected never went pending for rig1"

stop_process "$miner2_pid"
stop_both
miner2_pid=""
note "passed (logs in $logs)"
