#!/usr/bin/env bash
# shellcheck disable=SC2154  # runner_number and runner_flag (tools/sim-harness.sh) set the option variables
# A soak run of the loopback miner against the pool simulator, outside CI (scripts/soak.sh
# --help for the options; the checks are in the usage text).
set -euo pipefail

# shellcheck source=tools/sim-harness.sh
source "$(dirname "$0")/../tools/sim-harness.sh"
private_loopback "$@"
cd "$(dirname "$0")/.."

runner_about "A soak run: by default 10 minutes with a new job every 2 s, a set_target every 5 s and
the connection dropped by the pool 60 s after it opened. At the end it checks and prints:
  - no invalid share at the pool, and the miner still running;
  - every share the miner counts as submitted was received by the pool, apart from those that
    went out on a connection as it failed (counted: no verdict came back before the miner saw
    the connection end);
  - resident memory and open descriptors of the miner, taken at every new session, flat across
    the reconnections.
Builds vl-gpu-miner-loopback and vl-pool-sim in the build folder if needed; the logs stay in
its soak/ folder. Exit status 0 when every check holds, 1 otherwise, 2 on a usage error."
runner_number --seconds seconds 600 "" "" "seconds of the run"
runner_number --zero-bits zero_bits 17 "" "" "share target in leading zero bits"
runner_options "$@"

build_programs "$build"
programs_in_build soak "$build"
harness_begin
logs="$build/soak"
rm -rf "$logs"
mkdir -p "$logs"
wallet="$TEST_WALLET"
echo "soak: ${seconds}s, logs in $logs"

# One job target for every job and every set_target; the set_targets still replace the
# job's target on both sides, and shares found across them must stay valid.
start_simulator soak --host 127.0.0.1 --port "$port" --duration "$seconds" \
    --zero-bits "$zero_bits" --job-interval 2 --set-target-interval 5 --close-after-seconds 60 \
    --worker "$wallet.soak" --fail-on-invalid
start_miner "$miner" --wallet "$wallet" --rig soak --threads 262144 --iters 1 \
    "${miner_options[@]}" >"$logs/miner.out" 2>"$logs/miner.err"

# At every new session (a SUBSCRIBED line) and every 30 s: time, sessions, resident memory
# (KiB) and open descriptors of the miner.
sample() {  # reason
    local rss fds sessions
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$miner_pid/status" 2>/dev/null || echo 0)
    fds=$(find "/proc/$miner_pid/fd" -mindepth 1 -maxdepth 1 2>/dev/null | wc -l)
    sessions=$(grep -c "SUBSCRIBED session=" "$logs/miner.out" || true)
    echo "$(($(date +%s) - start)) $1 $sessions $rss $fds" >>"$logs/samples"
}
start=$(date +%s)
seen=0
last_periodic=0
: >"$logs/samples"
while kill -0 "$sim_pid" 2>/dev/null; do
    sleep 1
    kill -0 "$miner_pid" 2>/dev/null || break
    now=$(grep -c "SUBSCRIBED session=" "$logs/miner.out" || true)
    if [[ "$now" -gt "$seen" ]]; then
        seen=$now
        sleep 1  # the session's handles are open by then
        sample session
    fi
    if [[ $(($(date +%s) - last_periodic)) -ge 30 ]]; then
        last_periodic=$(date +%s)
        sample periodic
    fi
done

miner_alive=no
kill -0 "$miner_pid" 2>/dev/null && miner_alive=yes
sim_status=0
wait "$sim_pid" || sim_status=$?
sim_pid=""
sleep 2  # the miner reads the end of its last connection
kill -KILL "$miner_pid" 2>/dev/null || true
wait "$miner_pid" 2>/dev/null || true
miner_pid=""
cp "$work/sim.out" "$work/sim.err" "$logs/"

# Shares: ids the miner logged as sent, verdicts that came back, and the ids still without a
# verdict when their connection ended (or when the run ended).
read -r submitted judged lost drops reconnects < <(awk '
    function id_after(text,   s) { s = substr($0, index($0, text) + length(text)); return s + 0 }
    / SUBMIT id=/ { id = id_after("SUBMIT id="); submitted++
                    if (id in verdict) { judged++; delete verdict[id] } else pending[id] = 1 }
    /(ACCEPTED  \(result:true\)|REJECTED)  \{"id":/ {
                    id = id_after("{\"id\":")
                    if (id in pending) { judged++; delete pending[id] } else verdict[id] = 1 }
    /submit dropped \(disconnected\)/ { drops++ }
    /connection error: / { reconnects++; for (id in pending) { lost++; delete pending[id] } }
    END { for (id in pending) lost++
          printf "%d %d %d %d %d\n", submitted, judged, lost, drops, reconnects }
' "$logs/miner.out")

figure() { sed -n "s/^$1=//p" "$logs/sim.out" | head -n 1; }
received=$(figure submits)
accepted=$(figure accepted)
accepted_devfee=$(figure accepted_devfee)
rejected=$(figure rejected)
invalid=$(figure invalid)
stale=$(figure stale)
connections=$(figure connections)
jobs=$(figure jobs)
set_targets=$(figure set_targets)
filtered=$(grep -o "cpu_filtered=[0-9]*" "$logs/miner.out" | tail -n 1)

echo "soak: pool: connections=$connections jobs=$jobs set_targets=$set_targets" \
    "submits_received=$received accepted=$accepted accepted_devfee=$accepted_devfee" \
    "rejected=$rejected stale=$stale invalid=$invalid"
echo "soak: miner: submitted=$submitted judged=$judged lost_with_connection=$lost" \
    "dropped_while_disconnected=$drops sessions_ended=$reconnects $filtered alive=$miner_alive"
echo "soak: samples (seconds, why, sessions, VmRSS KiB, open descriptors):"
sed 's/^/soak:   /' "$logs/samples"

ok=1
fail() { echo "soak: FAILED: $*" >&2; ok=0; }
[[ "$miner_alive" == yes ]] || fail "the miner did not live to the end"
[[ "$sim_status" -eq 0 && "$invalid" == 0 ]] || fail "the pool saw invalid shares ($invalid)"
[[ "$submitted" -gt 0 ]] || fail "no share was submitted"
# Every line the pool received is one the miner counted; the missing ones are exactly those
# that went out on a failing connection (the pool may still have read some of those).
[[ "$received" -le "$submitted" && "$received" -ge $((submitted - lost)) ]] ||
    fail "the pool received $received of $submitted shares, $lost lost with connections"
[[ "$reconnects" -ge 2 ]] || fail "fewer than two reconnections"
# Flat across reconnections: the same descriptors at every new session, and resident memory
# at the last session within 16 MiB of the second (the first still warms up).
read -r fd_min fd_max rss_second rss_last < <(awk '$2 == "session" {
        n++; if (n == 1 || $5 < min) min = $5; if (n == 1 || $5 > max) max = $5
        if (n == 2) second = $4; last = $4 }
    END { printf "%d %d %d %d\n", min, max, second, last }' "$logs/samples")
[[ "$fd_min" -eq "$fd_max" ]] || fail "open descriptors changed across sessions ($fd_min..$fd_max)"
[[ $((rss_last - rss_second)) -lt 16384 ]] ||
    fail "resident memory grew from $rss_second KiB to $rss_last KiB across sessions"
echo "soak: descriptors at every session: $fd_min..$fd_max;" \
    "resident at the second session ${rss_second} KiB, at the last ${rss_last} KiB"
if [[ "$ok" -eq 1 ]]; then
    echo "soak: ok"
    exit 0
fi
exit 1
