#!/usr/bin/env bash
# Checks the packages for the mining systems (the test stage "mining-os"): makes the HiveOS and
# mmpOS packages of the build (scripts/package-hiveos.sh, scripts/package-mmpos.sh) and their
# loopback kinds, and runs the loopback ones in the Debian 11 root of tools/portable-build.sh,
# as the mining systems run them, against the pool simulator outside the root. The miner has two
# software cards; card 0 has the PCI address 0000:0a:00.0 and a fixture's sensors (64 C, fan 55%),
# card 1 neither.
#   HiveOS, with a stand-in of our own for its wrapper and agent (tests/packaging/hiveos-stand-in.sh):
#     - the archive's README: the HiveOS steps first, then the portable release's;
#     - h-config.sh and h-run.sh from the flight sheet's variables: both cards mine;
#     - h-stats.sh sourced as the agent does: khs and stats against /summary (names, types,
#       units, one entry per card, 0 for a card without readings, bus numbers from the PCI
#       addresses), and the bus number conversion and the pool comparison as tables;
#     - a program that does not answer (stopped, or a listener that never answers): khs=0, empty
#       stats, the agent goes on;
#     - a flight sheet with another pool, started three times as HiveOS's wrapper starts it
#       again: status 3 and no mining each time; why and what to set said once on the screen and
#       once in the log; said again for a wrong flight sheet after a good one.
#   mmpOS, as its agent starts a custom miner (mmp-launch.sh with the profile's arguments) and
#   runs mmp-stats.sh: the same checks against /summary, the same two failures.
# Needs root (chroot, mount namespaces). The logs stay in BUILD_DIR/portable/mining-os-check.
#
#   scripts/mining-os-check.sh [--build BUILD_DIR]      (default: build)
set -euo pipefail
# shellcheck source=tools/sim-harness.sh
source "$(dirname "$0")/../tools/sim-harness.sh"
# shellcheck source=tools/portable-build.sh
source "$(dirname "$0")/../tools/portable-build.sh"
[[ "$(id -u)" -eq 0 ]] || fail "needs root (it runs in a Debian 11 root by chroot)"
# The root is made (the first time) before the run moves to a network namespace of its own,
# which has no way to the mirror.
portable_make_root
private_loopback "$@"
cd "$(dirname "$0")/.."
# shellcheck source=tools/mining-os-packages.sh
source tools/mining-os-packages.sh
runner_about "Checks the HiveOS and mmpOS packages in a Debian 11 root (see the head of the script)."
runner_without_port  # the loopback pool's port is the portable build's
runner_without_miner_options
runner_options "$@"
BUILD_DIR="$build"
WALLET="$TEST_WALLET"
ADDRESS=0000:0a:00.0
API_PORT=$MINING_OS_API_PORT
MMPOS_API_PORT=4089  # what the mmpOS profile passes, to show that it is kept for mmp-stats.sh
OTHER_POOL=stratum+tcp://pool.example.org:3333

began=$(date +%s)
step() { echo "--- mining-os-check (+$(($(date +%s) - began)) s): $*"; }
failures=0
check() {  # what, then the failures found (one a line; none: passed)
    local what="$1" found="$2"
    if [[ -n "$found" ]]; then
        echo "mining-os-check: $what: FAILED" >&2
        sed 's/^/    /' <<<"$found" >&2
        failures=$((failures + 1))
    else
        echo "mining-os-check: $what: passed"
    fi
}

step "making the packages"
configure_if_needed "$BUILD_DIR"
portable_make_release "$BUILD_DIR" >/dev/null
declare -A hiveos_archive mmpos_archive
for kind in builtin loopback; do
    mining_os_make_hiveos "$BUILD_DIR" "$kind"
    hiveos_archive[$kind]="$package_archive"
    mining_os_make_mmpos "$BUILD_DIR" "$kind"
    mmpos_archive[$kind]="$package_archive"
done
for archive in "${hiveos_archive[builtin]}" "${mmpos_archive[builtin]}"; do
    echo "$(basename "$archive"): $(stat -c %s "$archive") bytes"
    tar -tvzf "$archive"
done
portable_check_setup "$BUILD_DIR" "$portable_dir/mining-os-check"
readme=$(tar -xzOf "${hiveos_archive[builtin]}" vl-gpu-miner/README)
check "the HiveOS archive's README" "$(
    [[ "$(head -n 1 <<<"$readme")" == *"as a HiveOS custom miner" ]] ||
        echo "it does not open with HiveOS: $(head -n 1 <<<"$readme")"
    for text in "Installation URL" "Wallets -> Add Wallet" '"Configure in miner"' \
        "Wallet and worker template  %WAL%.%WORKER_NAME%" "exit status 3" "for ever" \
        "WILL NOT MINE with this flight sheet" "./vl-gpu-miner --list-gpus"; do
        grep -qF -- "$text" <<<"$readme" || echo "it lacks \"$text\""
    done
    ! grep -q "@[A-Z_]*@" <<<"$readme" || echo "a placeholder is left: $(grep -o "@[A-Z_]*@" <<<"$readme" | head -n 1)")"

harness_begin
# What the mining systems' machine holds, in $work, seen in the root at /hive (HiveOS's miners),
# /opt/mmp (mmpOS's), /var/log/miner (the logs) and /stand-in (the stand-in, the two software
# cards' driver manifests and card 0's sensors).
host="$work/host"
mkdir -p "$host/hive/miners/custom" "$host/mmp/miners" "$host/log" "$host/stand-in/cards"
tar -xzf "${hiveos_archive[loopback]}" -C "$host/hive/miners/custom"
# mmpOS unpacks a custom miner into a folder named by the download URL's hash.
mmpos_url="https://downloads.example.org/$(basename "${mmpos_archive[builtin]}")"
mmpos_name="custom-$(echo -n "$mmpos_url" | sha256sum | cut -c1-5)"
mmpos_in_root="/opt/mmp/miners/$mmpos_name"
mmpos_folder="$host/mmp/miners/$mmpos_name"
tar -xzf "${mmpos_archive[loopback]}" -C "$host/mmp/miners"
mv "$host/mmp/miners/vl-gpu-miner" "$mmpos_folder"
install -m 755 tests/packaging/hiveos-stand-in.sh "$host/stand-in/"
manifest=$(find "$portable_root/usr/share/vulkan/icd.d" -name 'lvp_icd*.json' | head -n 1)
[[ -n "$manifest" ]] || fail "no lavapipe in the root"
cp "$manifest" "$host/stand-in/cards/card0.json"
cp "$manifest" "$host/stand-in/cards/card1.json"
hwmon="$host/stand-in/sysfs/sys/bus/pci/devices/$ADDRESS/hwmon/hwmon0"
mkdir -p "$hwmon"
for attribute in name=amdgpu temp1_input=64000 temp1_label=edge power1_average=182000000 \
    fan1_input=1850 pwm1=140 pwm1_max=255; do
    echo "${attribute#*=}" >"$hwmon/${attribute%%=*}"
done

# Runs a command in the root with the stand-in machine's folders and the cards' variables.
in_stand_in() {
    portable_in_root --bind "$host/stand-in" /stand-in --bind "$host/hive" /hive \
        --bind "$host/mmp" /opt/mmp --bind "$host/log" /var/log/miner \
        VL_GPU_ALLOW_CPU=1 VK_ICD_FILENAMES=/stand-in/cards/card0.json:/stand-in/cards/card1.json \
        VK_DRIVER_FILES=/stand-in/cards/card0.json:/stand-in/cards/card1.json \
        VL_TEST_SENSOR_ROOT=/stand-in/sysfs VL_TEST_PCI_ADDRESSES="$ADDRESS" "$@"
}

# The miner runs in a process group of its own (the stand-in, h-run.sh, the program and tee),
# stopped as a whole.
start_group() { portable_start_group "$@"; }
stop_group() { portable_stop_group; }
trap 'stop_group; harness_cleanup' EXIT

# Waits up to 90 s for a line in a log; false when it did not come or the miner ended.
wait_for_log() {  # log, fixed text
    for _ in $(seq 900); do
        grep -qF -- "$2" "$1" 2>/dev/null && return 0
        kill -0 "$miner_pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

summary() { curl --silent --fail --max-time 5 "http://127.0.0.1:$1/summary"; }

# Reads the stats with a /summary just before and just after, until both show the same rates
# (no 10 s report in between), so that the rates can be compared exactly. Sets before, after and
# the output of the command in stats_output.
stats_between_summaries() {  # api port, command...
    local api="$1"
    shift
    for _ in 1 2 3; do
        before=$(summary "$api") || return 1
        stats_output=$("$@") || true
        after=$(summary "$api") || return 1
        [[ "$(jq -c '[.totals.rates, [.cards[].rates]]' <<<"$before")" == \
            "$(jq -c '[.totals.rates, [.cards[].rates]]' <<<"$after")" ]] && return 0
    done
    return 1
}

# Runs a comparison that prints what failed, one a line; a comparison that cannot run is a
# failure too.
comparison() {  # command...
    local out
    out=$("$@" 2>&1) || { echo "the comparison itself failed: $out"; return 0; }
    echo "$out"
}

# The jq definitions the comparisons share: near (equal but for the last bits of a division),
# within (between the summaries before and after).
JQ_COMPARE='
def abs: if . < 0 then -. else . end;
def near($x; $y): (($x - $y) | abs) <= 1e-9 * ([($y | abs), 1] | max);
def failed($what): if . then empty else $what end;
'

start_simulator --host 127.0.0.1 --port "$port" --zero-bits 20 --job-interval 5 \
    --duration 900

step "HiveOS: h-config.sh and h-run.sh from a flight sheet, two cards"
hive_log="$host/log/vl-gpu-miner/vl-gpu-miner.log"
start_group in_stand_in STAND_IN_TEMPLATE="$WALLET.hive" STAND_IN_URL="stratum+tcp://127.0.0.1:$port" \
    STAND_IN_EXTRA="--temp-limit 95" bash /stand-in/hiveos-stand-in.sh start >"$logs/hiveos-screen.out" 2>&1
wait_for_log "$hive_log" "| total " || { cat "$logs/hiveos-screen.out" >&2; fail "the HiveOS miner did not mine"; }
echo "config file: $(tr '\n' ' ' <"$host/hive/miners/custom/vl-gpu-miner/vl-gpu-miner.conf")"
grep -E 'mining thread up|GPUs ' "$hive_log"

step "HiveOS: h-stats.sh sourced as the agent does, against /summary"
stats_between_summaries "$API_PORT" in_stand_in API_TIMEOUT=15 bash /stand-in/hiveos-stand-in.sh stats ||
    fail "no steady /summary around the stats"
echo "$stats_output" | tee "$logs/hiveos-stats.out"
khs=$(sed -n 's/^khs=//p' <<<"$stats_output")
stats=$(sed -n 's/^stats=//p' <<<"$stats_output")
check "HiveOS stats against /summary" "$(comparison \
    jq -n -r --arg khs "$khs" --arg stats "$stats" --argjson a "$before" --argjson b "$after" "$JQ_COMPARE"'
        ($stats | fromjson? // null) as $s
        | if $s == null then "stats is not JSON: \($stats)" else
          ($khs | tonumber? // null) as $k
          | ($k != null and $k > 0 | failed("khs \($khs) is not a number above 0")),
            ($k != null and near($k; $a.totals.rates["60s"] / 1000)
                | failed("khs \($khs) is not /summary total one-minute rate in kH/s")),
            (["algo", "ar", "bus_numbers", "fan", "hs", "hs_units", "temp", "uptime", "ver"] - ($s | keys)
                | (length == 0 | failed("stats lacks \(.)"))),
            (($a.cards | length) == 2 | failed("/summary has \($a.cards | length) cards, not 2")),
            ([$s.hs, $s.temp, $s.fan, $s.bus_numbers] | all(length == ($a.cards | length))
                | failed("hs, temp, fan and bus_numbers do not have one entry per card")),
            ([range($a.cards | length) as $i | near($s.hs[$i]; $a.cards[$i].rates["60s"] / 1000)] | all
                | failed("hs \($s.hs) are not the cards one-minute rates in kH/s")),
            ($s.hs_units == "khs" | failed("hs_units is \($s.hs_units)")),
            ($s.temp == [64, 0] | failed("temp is \($s.temp), not [64, 0] (card 1 has no reading)")),
            ($s.fan == [55, 0] | failed("fan is \($s.fan), not [55, 0] (card 1 has no reading)")),
            ($s.bus_numbers == [10, null] | failed("bus_numbers is \($s.bus_numbers), not [10, null]")),
            ($s.uptime | type == "number" and . >= ($a.uptime_seconds | floor) and . <= ($b.uptime_seconds | floor)
                | failed("uptime \($s.uptime) is not the uptime of /summary")),
            ($a.options.pool_timeout == 60
                | failed("the miner runs with pool_timeout \($a.options.pool_timeout), not 60")),
            ($s.ver == $a.version | failed("ver is \($s.ver), not \($a.version)")),
            ($s.algo == "blake3" | failed("algo is \($s.algo)")),
            ($s.ar | length == 2 and all(type == "number")
                and .[0] >= $a.totals.accepted and .[0] <= $b.totals.accepted
                and .[1] >= $a.totals.rejected and .[1] <= $b.totals.rejected
                | failed("ar \($s.ar) is not [accepted, rejected] of /summary"))
          end')"

step "the packages' conversions as tables"
bus_cases='[["0000:0a:00.0",10],["0000:03:00.0",3],["0000:FF:1f.7",255],["0001:41:00.0",65],
    ["0000:00:02.0",0],[null,null],["",null],["0000:0g:00.0",null],["03:00.0",null],["0000:0a:00.0 ",null]]'
check "PCI bus numbers (vl-summary.jq)" "$(comparison in_stand_in jq -n -r -L /hive/miners/custom/vl-gpu-miner \
    --argjson cases "$bus_cases" 'include "vl-summary";
        $cases[] | select((.[0] | pci_bus) != .[1])
        | "pci_bus(\(.[0] | tojson)) is \(.[0] | pci_bus | tojson), not \(.[1] | tojson)"')"
url_cases="127.0.0.1:$port|--host 127.0.0.1 --port $port|
stratum+tcp://127.0.0.1:$port|--host 127.0.0.1 --port $port|
stratum+tcp://127.0.0.1:0$port/|--host 127.0.0.1 --port 0$port|
127.0.0.1:+$port|--host 127.0.0.1 --port +$port|
127.0.0.1|--host 127.0.0.1|
127.0.0.1:$((port + 1))|--host 127.0.0.1 --port $((port + 1))|another
pool.example.org:$port|--host pool.example.org --port $port|another
127.0.0.1:port|--host 127.0.0.1 --port port|another
||"
check "pool URLs (vl-pool-url.sh)" "$(comparison in_stand_in bash -c '
    . /hive/miners/custom/vl-gpu-miner/vl-pool-url.sh
    while IFS="|" read -r url args other; do
        vl_pool_url "$url" "the URL"
        [[ "${vl_pool_args[*]}" == "$args" ]] || echo "\"$url\": arguments \"${vl_pool_args[*]}\", not \"$args\""
        if [[ -n "$other" && -z "$vl_pool_note" ]]; then echo "\"$url\": not said to be another pool"; fi
        if [[ -z "$other" && -n "$vl_pool_note" ]]; then echo "\"$url\": said to be another pool: $vl_pool_note"; fi
    done <<<"$1"' url_cases "$url_cases")"

step "HiveOS: a program that does not answer"
stop_group
output=$(in_stand_in API_TIMEOUT=15 bash /stand-in/hiveos-stand-in.sh stats)
echo "$output"
check "HiveOS stats of a stopped program" "$(
    grep -qx 'khs=0' <<<"$output" || echo "khs is not 0"
    grep -qx 'stats=' <<<"$output" || echo "stats is not empty"
    grep -qx 'agent goes on' <<<"$output" || echo "the agent did not go on")"
# A listener that takes the connection and never answers (the simulator's silent mode) holds it
# for 60 s: h-stats.sh must give up after the agent's API_TIMEOUT (2 s here), well before.
"$sim" --host 127.0.0.1 --port "$API_PORT" --silent --duration 60 >"$work/silent.out" 2>&1 &
silent_pid=$!
for _ in $(seq 100); do
    grep -q '^listening on ' "$work/silent.out" && break
    sleep 0.1
done
output=$(in_stand_in API_TIMEOUT=2 bash /stand-in/hiveos-stand-in.sh stats)
kill "$silent_pid" 2>/dev/null || true
wait "$silent_pid" 2>/dev/null || true
echo "$output"
check "HiveOS stats of a program that never answers" "$(
    grep -qx 'khs=0' <<<"$output" || echo "khs is not 0"
    grep -qx 'stats=' <<<"$output" || echo "stats is not empty"
    grep -qx 'agent goes on' <<<"$output" || echo "the agent did not go on"
    seconds=$(sed -n 's/^seconds=//p' <<<"$output")
    awk -v s="$seconds" 'BEGIN { exit !(s < 10) }' ||
        echo "it waited $seconds s for a listener that never answers (API_TIMEOUT=2)")"

step "HiveOS: a flight sheet with another pool, started three times as the wrapper does"
rm -rf "$host/log/vl-gpu-miner"
status=0
in_stand_in STAND_IN_TEMPLATE="$WALLET.hive" STAND_IN_URL="$OTHER_POOL" STAND_IN_STARTS=3 \
    bash /stand-in/hiveos-stand-in.sh start >"$logs/hiveos-other-pool.out" 2>&1 || status=$?
cat "$logs/hiveos-other-pool.out"
package_pool=$(sed -n 's/^VL_POOL=//p' "$host/hive/miners/custom/vl-gpu-miner/h-manifest.conf")
check "HiveOS with another pool" "$(
    [[ "$status" -eq 3 ]] || echo "h-run.sh ended with status $status, not 3"
    for where in "$hive_log" "$logs/hiveos-other-pool.out"; do
        for text in "WILL NOT MINE with this flight sheet" "is not the pool this miner is built for" \
            "Pool URL $package_pool"; do
            lines=$(grep -c -- "$text" "$where" || true)
            [[ "$lines" -eq 1 ]] || echo "$(basename "$where") says \"$text\" $lines times, not once"
        done
        grep -q "\"Configure in miner\"" "$where" || echo "$(basename "$where") does not say what to set"
    done
    refusals=$(grep -c "REFUSED" "$hive_log" || true)
    [[ "$refusals" -eq 3 ]] || echo "the log has the program's refusal $refusals times, not once a start"
    ! grep -qE "connecting to|mining thread up" "$hive_log" || echo "the miner went on to mine")"

step "HiveOS: the flight sheet mended, the next wrong one is said again"
rm -rf "$host/log/vl-gpu-miner"
start_group in_stand_in STAND_IN_TEMPLATE="$WALLET.hive" STAND_IN_URL="stratum+tcp://127.0.0.1:$port" \
    bash /stand-in/hiveos-stand-in.sh start >"$logs/hiveos-mended.out" 2>&1
wait_for_log "$hive_log" "| total " || { cat "$logs/hiveos-mended.out" >&2; fail "the mended HiveOS miner did not mine"; }
stop_group
status=0
in_stand_in STAND_IN_TEMPLATE="$WALLET.hive" STAND_IN_URL="$OTHER_POOL" \
    bash /stand-in/hiveos-stand-in.sh start >"$logs/hiveos-other-pool-again.out" 2>&1 || status=$?
check "HiveOS with another pool after a good one" "$(
    [[ "$status" -eq 3 ]] || echo "h-run.sh ended with status $status, not 3"
    grep -q "WILL NOT MINE with this flight sheet" "$logs/hiveos-other-pool-again.out" ||
        echo "it was not said again")"

step "mmpOS: mmp-launch.sh with a profile's arguments, two cards"
mmpos_log="$host/log/mmpos.log"
start_group in_stand_in bash -c 'cd "$1" && exec ./mmp-launch.sh --pool "$2" --user "$3" --password x \
    --algo blake3 --api-port "$4" >/var/log/miner/mmpos.log 2>&1' mmpos "$mmpos_in_root" \
    "127.0.0.1:$port" "$WALLET.mmp" "$MMPOS_API_PORT"
wait_for_log "$mmpos_log" "| total " || { cat "$mmpos_log" >&2; fail "the mmpOS miner did not mine"; }
grep -E 'mining thread up' "$mmpos_log"
grep "^CUSTOM_API_PORT=" "$mmpos_folder/mmp-external.conf"

step "mmpOS: mmp-stats.sh as its agent runs it, against /summary"
stats_between_summaries "$MMPOS_API_PORT" in_stand_in "$mmpos_in_root/mmp-stats.sh" 2 /var/log/miner/mmpos.log ||
    fail "no steady /summary around the stats"
echo "$stats_output" | tee "$logs/mmpos-stats.out"
check "mmpOS stats against /summary" "$(comparison \
    jq -n -r --arg stats "$stats_output" --argjson a "$before" --argjson b "$after" "$JQ_COMPARE"'
        ($stats | fromjson? // null) as $s
        | if $s == null then "the output is not JSON: \($stats)" else
            (["air", "busid", "hash", "index", "miner_name", "miner_version", "shares", "units"] - ($s | keys)
                | (length == 0 | failed("it lacks \(.)"))),
            ([$s.index, $s.busid, $s.hash, $s.shares.accepted, $s.shares.rejected]
                | all(length == ($a.cards | length)) | failed("not one entry per card")),
            ($s.index == [0, 1] | failed("index is \($s.index)")),
            ($s.busid == [10, null] | failed("busid is \($s.busid), not [10, null]")),
            ([range($a.cards | length) as $i | near($s.hash[$i]; $a.cards[$i].rates["60s"] / 1000)] | all
                | failed("hash \($s.hash) are not the cards one-minute rates in kH/s")),
            ($s.units == "khs" | failed("units is \($s.units)")),
            ($s.air | length == 3 and all(type == "string")
                and (.[0] | tonumber) >= $a.totals.accepted and (.[0] | tonumber) <= $b.totals.accepted
                and (.[1] | tonumber) == $a.totals.low_difficulty_rejects
                | failed("air \($s.air) is not [accepted, invalid, rejected] of /summary as texts")),
            ([range($a.cards | length) as $i | $s.shares.accepted[$i] >= $a.cards[$i].accepted
                and $s.shares.accepted[$i] <= $b.cards[$i].accepted] | all
                | failed("shares.accepted \($s.shares.accepted) are not the cards accepted shares")),
            ($a.options.pool_timeout == 60
                | failed("the miner runs with pool_timeout \($a.options.pool_timeout), not 60")),
            ($s.miner_name == "vl-gpu-miner" and $s.miner_version == $a.version
                | failed("miner \($s.miner_name) \($s.miner_version)"))
          end')"

step "mmpOS: a program that does not answer, and a profile with another pool"
stop_group
status=0
output=$(in_stand_in "$mmpos_in_root/mmp-stats.sh" 2 /var/log/miner/mmpos.log 2>"$logs/mmpos-stats.err") || status=$?
cat "$logs/mmpos-stats.err"
check "mmpOS stats of a stopped program" "$(
    [[ -z "$output" ]] || echo "it printed: $output"
    [[ "$status" -eq 1 ]] || echo "it ended with status $status, not 1"
    grep -q "no answer" "$logs/mmpos-stats.err" || echo "it did not say why")"
status=0
in_stand_in bash -c 'cd "$1" && exec ./mmp-launch.sh --pool "$2" --user "$3"' mmpos "$mmpos_in_root" \
    "$OTHER_POOL" "$WALLET.mmp" >"$logs/mmpos-other-pool.out" 2>&1 || status=$?
cat "$logs/mmpos-other-pool.out"
check "mmpOS with another pool" "$(
    [[ "$status" -eq 3 ]] || echo "mmp-launch.sh ended with status $status, not 3"
    lines=$(grep -c "is not the pool this miner is built for" "$logs/mmpos-other-pool.out" || true)
    [[ "$lines" -eq 1 ]] || echo "it says it $lines times, not once"
    ! grep -qE "connecting to|mining thread up" "$logs/mmpos-other-pool.out" || echo "the miner went on to mine")"

stop_both
cp "$work/sim.out" "$logs/sim.out"
echo "the simulator: shares accepted $(sim_figure accepted), rejected $(sim_figure rejected), invalid $(sim_figure invalid)"
[[ "$(sim_figure invalid)" == 0 ]] || { echo "mining-os-check: invalid shares" >&2; failures=$((failures + 1)); }
if [[ "$failures" -ne 0 ]]; then
    echo "mining-os-check: FAILED: $failures check(s) (logs in $logs)" >&2
    exit 1
fi
echo "mining-os-check: passed (logs in $logs)"
