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
  - resident memory, its anonymous part (RssAnon: the heap) and open descriptors of the miner,
    taken at every new session, flat across the reconnections.
Builds vl-gpu-miner-loopback and vl-pool-sim in the build folder if needed; the logs stay in
its soak/ folder. Exit status 0 when every check holds, 1 otherwise, 2 on a usage error."
runner_number --seconds seconds 600 "" "" "seconds of the run"
runner_number --zero-bits zero_bits 17 "" "" "share target in leading zero bits"
runner_options "$@"

build_programs "$build"
programs_in_build "$build"
harness_begin
logs="$build/soak"
rm -rf "$logs"
mkdir -p "$logs"
wallet="$TEST_WALLET"
echo "soak: ${seconds}s, logs in $logs"

# One job target for every job and every set_target; the set_targets still replace the
# job's target on both sides, and shares found across them must stay valid.
start_simulator --host 127.0.0.1 --port "$port" --duration "$seconds" \
    --zero-bits "$zero_bits" --job-interval 2 --set-target-interval 5 --close-after-seconds 60 \
    --worker "$wallet.soak" --fail-on-invalid
start_miner "$miner" --wallet "$wallet" --rig soak --threads 262144 --iters 1 \
    "${miner_options[@]}" >"$logs/miner.out" 2>"$logs/miner.err"

# At every new session (a SUBSCRIBED line) and every 30 s: time, sessions, resident memory
# (KiB) and open descriptors of the miner.
sample() {  # reason
    sample_miner "$logs/samples" "$start" "$1" "$(grep -c "SUBSCRIBED session=" "$logs/miner.out" || true)"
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

end_soak "$logs" 2 kill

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

received=$(sim_figure submits)
accepted=$(sim_figure accepted)
accepted_devfee=$(sim_figure accepted_devfee)
rejected=$(sim_figure rejected)
invalid=$(sim_figure invalid)
stale=$(sim_figure stale)
connections=$(sim_figure connections)
jobs=$(sim_figure jobs)
set_targets=$(sim_figure set_targets)
filtered=$(grep -o "cpu_filtered=[0-9]*" "$logs/miner.out" | tail -n 1)

echo "soak: pool: connections=$connections jobs=$jobs set_targets=$set_targets" \
    "submits_received=$received accepted=$accepted accepted_devfee=$accepted_devfee" \
    "rejected=$rejected stale=$stale invalid=$invalid"
echo "soak: miner: submitted=$submitted judged=$judged lost_with_connection=$lost" \
    "dropped_while_disconnected=$drops sessions_ended=$reconnects $filtered alive=$miner_alive"
echo "soak: samples (seconds, why, sessions, VmRSS KiB, open descriptors, RssAnon KiB):"
sed 's/^/soak:   /' "$logs/samples"

[[ "$miner_alive" == yes ]] || check_failed "the miner did not live to the end"
[[ "$sim_status" -eq 0 && "$invalid" == 0 ]] || check_failed "the pool saw invalid shares ($invalid)"
[[ "$submitted" -gt 0 ]] || check_failed "no share was submitted"
# Every line the pool received is one the miner counted; the missing ones are exactly those
# that went out on a failing connection (the pool may still have read some of those).
[[ "$received" -le "$submitted" && "$received" -ge $((submitted - lost)) ]] ||
    check_failed "the pool received $received of $submitted shares, $lost lost with connections"
[[ "$reconnects" -ge 2 ]] || check_failed "fewer than two reconnections"
# Flat across reconnections: the same descriptors at every new session, and resident memory
# and the heap (RssAnon) at the last session within 16 MiB of the second (the first still
# warms up).
read -r fd_min fd_max rss_second rss_last anon_second anon_last < <(awk '$2 == "session" {
        n++; if (n == 1 || $5 < min) min = $5; if (n == 1 || $5 > max) max = $5
        if (n == 2) { second = $4; anon_second = $6 } last = $4; anon_last = $6 }
    END { printf "%d %d %d %d %d %d\n", min, max, second, last, anon_second, anon_last }' "$logs/samples")
[[ "$fd_min" -eq "$fd_max" ]] || check_failed "open descriptors changed across sessions ($fd_min..$fd_max)"
[[ $((rss_last - rss_second)) -lt 16384 ]] ||
    check_failed "resident memory grew from $rss_second KiB to $rss_last KiB across sessions"
[[ $((anon_last - anon_second)) -lt 16384 ]] ||
    check_failed "the heap grew from $anon_second KiB to $anon_last KiB across sessions"
echo "soak: descriptors at every session: $fd_min..$fd_max;" \
    "resident at the second session ${rss_second} KiB, at the last ${rss_last} KiB;" \
    "heap (RssAnon) ${anon_second} KiB and ${anon_last} KiB"
end_checks
