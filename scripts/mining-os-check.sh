#!/usr/bin/env bash
# Checks the packages for the mining systems (the test stage "mining-os"): makes the HiveOS and
# mmpOS packages of the build (scripts/package-hiveos.sh, scripts/package-mmpos.sh) and their
# loopback kinds, and runs the loopback ones in the Debian 11 root of tools/portable-build.sh,
# as the mining systems run them, against the pool simulator outside the root. The miner has two
# software cards; card 0 has the PCI address 0000:0a:00.0 and a fixture's sensors (64 C, fan 55%),
# card 1 neither.
#   HiveOS, with a stand-in of our own for its installer, its wrapper, "miner log", its message
#   command and its agent with the agent's sanitizer (tests/packaging/hiveos-stand-in.sh):
#     - the archive's README: the HiveOS steps first, then the portable release's;
#     - the installer takes the archive from its URL;
#     - h-config.sh and h-run.sh from the flight sheet's variables, with an --api of the Extra
#       config arguments, which wins over the package's own: both cards mine, the endpoint is
#       the user's alone;
#     - h-stats.sh sourced as the agent does: khs and stats against /summary (names, types,
#       units, one entry per card, null for a card without readings, bus numbers from the PCI
#       addresses), read at the user's port, and the same after the agent's sanitizer (null
#       kept); "miner stop" leaves the program's last line in the log and the screen's log; the
#       bus number conversion, the pool comparison and the --api addresses as tables;
#     - a program that does not answer (stopped, or a listener that never answers): khs=0, empty
#       stats, the agent goes on;
#     - a flight sheet with another pool, started three times as HiveOS's wrapper starts it
#       again (the log moved aside at every start, 3 s between starts): status 3 and no mining
#       each time; why and what to set said once on the screen, once over the logs of all
#       starts, once as a message to HiveOS's dashboard, and one line pointing to it at each
#       start after; "miner log" shows the refusal; said again for a wrong flight sheet after a
#       good one, whose stats come from the package's own port;
#     - a wallet with 0x (status 2): said once, with "without 0x", as a message too; an unknown
#       option without HiveOS's message command: said on the screen and in the log;
#     - the installer's "Already installed" for a rebuilt archive of the same file name, and a
#       stamped one (the package's --stamp) installed under its new name.
#   mmpOS, as its agent starts a custom miner (mmp-launch.sh with the profile's arguments) and
#   runs mmp-stats.sh: the same checks against /summary, the same two failures, an --api of the
#   profile's arguments winning over its --api-port, and a wallet with 0x said before the
#   program refuses it.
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
USER_API_PORT=4090   # the --api of a flight sheet's Extra config arguments
MMPOS_API_PORT=4089  # what the mmpOS profile passes, to show that it is kept for mmp-stats.sh
MMPOS_USER_API_PORT=4091  # an --api of the mmpOS profile's arguments
OTHER_POOL=stratum+tcp://pool.example.org:3333
SERVER=https://downloads.example.org  # where the stand-in's installer "downloads" archives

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

# The lines of a file holding a fixed text (0 for a file that is not there).
count() {  # text, file
    [[ -e "$2" ]] || { echo 0; return 0; }
    grep -c -F -- "$1" "$2" || true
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
        "WILL NOT MINE with this flight sheet" "./vl-gpu-miner --list-gpus" \
        "Already installed" "--stamp" "/run/hive/miner.1" "vl-gpu-miner.1.log.gz" \
        "without 0x" "message" "--api 0.0.0.0:4068"; do
        grep -qF -- "$text" <<<"$readme" || echo "it lacks \"$text\""
    done
    ! grep -q "@[A-Z_]*@" <<<"$readme" || echo "a placeholder is left: $(grep -o "@[A-Z_]*@" <<<"$readme" | head -n 1)")"

harness_begin
# What the mining systems' machine holds, in $work, seen in the root at /hive (HiveOS's miners),
# /opt/mmp (mmpOS's), /var/log/miner (the logs), /run/hive (HiveOS's screen log) and /stand-in
# (the stand-in, its download server, its message command, the two software cards' driver
# manifests and card 0's sensors).
host="$work/host"
mkdir -p "$host/hive/miners/custom" "$host/mmp/miners" "$host/log" "$host/run" \
    "$host/stand-in/cards" "$host/stand-in/server" "$host/stand-in/bin"
# mmpOS unpacks a custom miner into a folder named by the download URL's hash.
mmpos_url="$SERVER/$(basename "${mmpos_archive[builtin]}")"
mmpos_name="custom-$(echo -n "$mmpos_url" | sha256sum | cut -c1-5)"
mmpos_in_root="/opt/mmp/miners/$mmpos_name"
mmpos_folder="$host/mmp/miners/$mmpos_name"
tar -xzf "${mmpos_archive[loopback]}" -C "$host/mmp/miners"
mv "$host/mmp/miners/vl-gpu-miner" "$mmpos_folder"
install -m 755 tests/packaging/hiveos-stand-in.sh "$host/stand-in/"
install -m 644 tests/packaging/hiveos-sanitize.jq "$host/stand-in/"
install -m 755 tests/packaging/hiveos-message.sh "$host/stand-in/bin/message"
cp "${hiveos_archive[loopback]}" "$host/stand-in/server/"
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
# Every signal at its default action, as a screen window's processes start (and the agent's):
# a check run from a background job without job control inherits SIGINT and SIGQUIT ignored,
# which the program, as under nohup, would keep ignoring.
in_stand_in() {
    portable_in_root --bind "$host/stand-in" /stand-in --bind "$host/hive" /hive \
        --bind "$host/mmp" /opt/mmp --bind "$host/log" /var/log/miner --bind "$host/run" /run/hive \
        VL_GPU_ALLOW_CPU=1 VK_ICD_FILENAMES=/stand-in/cards/card0.json:/stand-in/cards/card1.json \
        VK_DRIVER_FILES=/stand-in/cards/card0.json:/stand-in/cards/card1.json \
        VL_TEST_SENSOR_ROOT=/stand-in/sysfs VL_TEST_PCI_ADDRESSES="$ADDRESS" \
        /usr/bin/env --default-signal "$@"
}
# Runs the HiveOS stand-in in the root: the variables (NAME=VALUE) first, then its command.
stand_in() {  # variables..., command, arguments...
    local vars=()
    while [[ "${1:-}" =~ ^[A-Z_]+= ]]; do
        vars+=("$1")
        shift
    done
    in_stand_in "${vars[@]}" bash /stand-in/hiveos-stand-in.sh "$@"
}

# The miner runs in a process group of its own (the stand-in, h-run.sh, the program and tee),
# stopped as a whole.
start_group() { portable_start_group "$@"; }
stop_group() { portable_stop_group; }
# HiveOS's "miner stop" (and the stop of "miner restart", at every flight sheet applied): Ctrl+C
# to the miner's screen, which is SIGINT to every process of its window's group, up to 15 s for
# them to end, then the screen quit (SIGHUP); what is left after that is stopped as above.
hive_miner_stop() {
    kill -INT -- "-$miner_pid" 2>/dev/null || true
    for _ in $(seq 150); do
        kill -0 -- "-$miner_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -HUP -- "-$miner_pid" 2>/dev/null || true
    stop_group
}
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

# Waits up to 60 s for /summary on a port; false when it did not come or the miner ended.
wait_for_summary() {  # port
    for _ in $(seq 600); do
        summary "$1" >/dev/null && return 0
        kill -0 "$miner_pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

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

# HiveOS's logs as the wrapper leaves them: what the miner's folder holds, and every line of the
# current log and the ones moved aside, oldest first.
hive_logs="$host/log/vl-gpu-miner"
hive_log="$hive_logs/vl-gpu-miner.log"
hive_log_files() { (cd "$hive_logs" 2>/dev/null && ls) | tr '\n' ' '; }
hive_all_logs() {
    local i
    for i in 9 8 7 6 5 4 3 2 1; do
        [[ ! -e "$hive_logs/vl-gpu-miner.$i.log.gz" ]] || zcat "$hive_logs/vl-gpu-miner.$i.log.gz"
    done
    [[ ! -e "$hive_log" ]] || cat "$hive_log"
}
messages="$host/stand-in/messages.log"
message_count() { grep -c -E '^(danger|warning|success|info): ' "$messages" 2>/dev/null || true; }
# A fresh start of a scenario: no logs, no screen log.
hive_fresh() { rm -rf "$hive_logs" "$host/run/miner.1"; }

# Starts the stand-in's wrapper with the variables given and waits for it; its screen in OUT,
# its status in "status", the seconds it took in "seconds".
hive_run() {  # out, variables...
    local out="$1" t0
    shift
    t0=$(date +%s)
    status=0
    stand_in "$@" start >"$out" 2>&1 || status=$?
    seconds=$(($(date +%s) - t0))
}

start_simulator --host 127.0.0.1 --port "$port" --zero-bits 20 --job-interval 5 \
    --duration 900

step "HiveOS: the installer takes the archive from the flight sheet's Installation URL"
hive_url="$SERVER/$(basename "${hiveos_archive[loopback]}")"
output=$(stand_in install "$hive_url" 2>&1) || true
echo "$output"
check "HiveOS's installer" "$(
    grep -qx "miner=vl-gpu-miner version=$portable_version" <<<"$output" ||
        echo "the wrapper would not take vl-gpu-miner $portable_version from $hive_url"
    ! grep -q "Already installed" <<<"$output" || echo "it said Already installed on a new rig"
    [[ -x "$host/hive/miners/custom/vl-gpu-miner/h-run.sh" ]] || echo "no h-run.sh was installed")"

step "HiveOS: a flight sheet with --api 0.0.0.0:$USER_API_PORT in Extra config arguments, two cards"
start_group stand_in STAND_IN_TEMPLATE="$WALLET.hive" STAND_IN_URL="stratum+tcp://127.0.0.1:$port" \
    STAND_IN_EXTRA="--temp-limit 95 --api 0.0.0.0:$USER_API_PORT" start >"$logs/hiveos-screen.out" 2>&1
wait_for_log "$hive_log" "| total " || { cat "$logs/hiveos-screen.out" >&2; fail "the HiveOS miner did not mine"; }
echo "config file: $(tr '\n' ' ' <"$host/hive/miners/custom/vl-gpu-miner/vl-gpu-miner.conf")"
grep -E 'mining thread up|GPUs |status' "$hive_log" || true
check "HiveOS: the Extra config arguments' --api" "$(
    summary "$USER_API_PORT" >/dev/null || echo "nothing answers on the user's port $USER_API_PORT"
    ! summary "$API_PORT" >/dev/null 2>&1 || echo "the package's own port $API_PORT answers too")"

step "HiveOS: h-stats.sh sourced as the agent does, against /summary"
stats_between_summaries "$USER_API_PORT" stand_in API_TIMEOUT=15 stats ||
    fail "no steady /summary around the stats"
echo "$stats_output" | tee "$logs/hiveos-stats.out"
khs=$(sed -n 's/^khs=//p' <<<"$stats_output")
stats=$(sed -n 's/^stats=//p' <<<"$stats_output")
sanitized=$(sed -n 's/^sanitized=//p' <<<"$stats_output")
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
            ($s.temp == [64, null] | failed("temp is \($s.temp), not [64, null] (card 1 has no reading)")),
            ($s.fan == [55, null] | failed("fan is \($s.fan), not [55, null] (card 1 has no reading)")),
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
# What reaches HiveOS: the sanitizer rounds the rates (to 4 places, to whole kH/s from 10,000
# kH/s) and keeps null.
check "HiveOS stats after the agent's sanitizer" "$(comparison \
    jq -n -r --arg sanitized "$sanitized" --arg stats "$stats" --arg khs "$khs" "$JQ_COMPARE"'
        def rounded($z; $x): (($z - $x) | abs) <= (if $x >= 10000 then 0.5 else 0.00005 end);
        ($sanitized | fromjson? // null) as $z | ($stats | fromjson) as $s
        | if $z == null then "the sanitizer lost the record: \($sanitized)" else
            ($z.stats.temp == [64, null] | failed("temp is \($z.stats.temp) after it, not [64, null]")),
            ($z.stats.fan == [55, null] | failed("fan is \($z.stats.fan) after it, not [55, null]")),
            ([range($s.hs | length) as $i | rounded($z.stats.hs[$i]; $s.hs[$i])] | all
                | failed("hs \($z.stats.hs) after it are not \($s.hs) rounded")),
            (rounded($z.khs; $khs | tonumber) | failed("khs \($z.khs) after it is not \($khs) rounded")),
            ($z.stats.bus_numbers == $s.bus_numbers and $z.stats.ar == $s.ar and $z.stats.uptime == $s.uptime
                | failed("it changed bus_numbers, ar or uptime: \($z.stats)"))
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
# The status endpoint the stats read for an --api value: the URL, or "-" for none.
api_cases='4068|http://127.0.0.1:4068
0.0.0.0:4068|http://127.0.0.1:4068
192.168.1.20:04068|http://192.168.1.20:4068
[::]:4068|http://[::1]:4068
[fd00::1]:4068|http://[fd00::1]:4068
0|-
65536|-
localhost:4068|-
127.0.0.1:|-
4068;touch /tmp/x|-
|-'
check "--api addresses read by the stats (vl-arguments.sh)" "$(comparison in_stand_in bash -c '
    . /hive/miners/custom/vl-gpu-miner/vl-arguments.sh
    while IFS="|" read -r address url; do
        vl_api_base "$address" || vl_api_url=-
        [[ "$vl_api_url" == "$url" ]] || echo "\"$address\": \"$vl_api_url\", not \"$url\""
    done <<<"$1"
    vl_last_value --api --rig r --api 4068 --api 0.0.0.0:4090 --temp-limit 80
    [[ "$vl_found $vl_value" == "1 0.0.0.0:4090" ]] || echo "the last --api is \"$vl_value\" ($vl_found)"
    vl_last_value --api --rig r --api
    [[ "$vl_found $vl_value" == "1 " ]] || echo "an --api without a value is \"$vl_value\" ($vl_found)"' api_cases "$api_cases")"

step "HiveOS: miner stop, then a program that does not answer"
hive_miner_stop
tail -n 3 "$hive_log"
check "HiveOS's miner stop" "$(
    for where in "$hive_log" "$host/run/miner.1"; do
        grep -q "stopping on SIGINT after" "$where" || echo "$(basename "$where") lacks the program's last line"
    done)"
output=$(stand_in API_TIMEOUT=15 stats)
echo "$output"
check "HiveOS stats of a stopped program" "$(
    grep -qx 'khs=0' <<<"$output" || echo "khs is not 0"
    grep -qx 'stats=' <<<"$output" || echo "stats is not empty"
    grep -q "no answer from its status endpoint http://127.0.0.1:$USER_API_PORT" <<<"$output" ||
        echo "it did not say that the user's endpoint does not answer"
    grep -qx 'agent goes on' <<<"$output" || echo "the agent did not go on")"
# A listener that takes the connection and never answers (the simulator's silent mode) holds it
# for 60 s: h-stats.sh must give up after the agent's API_TIMEOUT (2 s here), well before.
"$sim" --host 127.0.0.1 --port "$USER_API_PORT" --silent --duration 60 >"$work/silent.out" 2>&1 &
silent_pid=$!
for _ in $(seq 100); do
    grep -q '^listening on ' "$work/silent.out" && break
    sleep 0.1
done
output=$(stand_in API_TIMEOUT=2 stats)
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
hive_fresh
rm -f "$messages"
hive_run "$logs/hiveos-other-pool.out" STAND_IN_TEMPLATE="$WALLET.hive" STAND_IN_URL="$OTHER_POOL" STAND_IN_STARTS=3
cat "$logs/hiveos-other-pool.out"
hive_all_logs >"$logs/hiveos-other-pool.logs"
stand_in log >"$logs/hiveos-other-pool.miner-log"
package_pool=$(sed -n 's/^VL_POOL=//p' "$host/hive/miners/custom/vl-gpu-miner/h-manifest.conf")
echo "the logs after three starts: $(hive_log_files); the starts took $seconds s"
cat "$messages"
check "HiveOS with another pool" "$(
    [[ "$status" -eq 3 ]] || echo "h-run.sh ended with status $status, not 3"
    for where in "$logs/hiveos-other-pool.out" "$logs/hiveos-other-pool.logs"; do
        for text in "WILL NOT MINE with this flight sheet" "is not the pool this miner is built for" \
            "Pool URL $package_pool" "sent to HiveOS's dashboard as a message"; do
            lines=$(count "$text" "$where")
            [[ "$lines" -eq 1 ]] || echo "$(basename "$where") says \"$text\" $lines times, not once"
        done
        grep -q "\"Configure in miner\"" "$where" || echo "$(basename "$where") does not say what to set"
        lines=$(count "refused again (exit status 3)" "$where")
        [[ "$lines" -eq 2 ]] || echo "$(basename "$where") points to the explanation $lines times, not at each later start"
        lines=$(count "REFUSED" "$where")
        [[ "$lines" -eq 3 ]] || echo "$(basename "$where") has the program's refusal $lines times, not once a start"
    done
    ! grep -qE "connecting to|mining thread up" "$logs/hiveos-other-pool.logs" || echo "the miner went on to mine"
    grep -q "Pool URL $package_pool" "$hive_logs/vl-gpu-miner.refused.log" ||
        echo "vl-gpu-miner.refused.log does not keep what was said"
    [[ "$(message_count)" -eq 1 ]] || echo "$(message_count) messages went to HiveOS, not one"
    grep -q "^danger: vl-gpu-miner WILL NOT MINE with this flight sheet: its pool is not $package_pool" "$messages" ||
        echo "no error message with the gist went to HiveOS"
    grep -q "^    .*Pool URL $package_pool" "$messages" || echo "the message's payload does not say what to set"
    grep -q "REFUSED" "$logs/hiveos-other-pool.miner-log" && grep -q "refused again" "$logs/hiveos-other-pool.miner-log" ||
        echo "\"miner log\" does not show the refusal and the line pointing to the explanation"
    # What HiveOS's wrapper does, which h-run.sh must live with.
    [[ "$(hive_log_files)" == "vl-gpu-miner.1.log.gz vl-gpu-miner.2.log.gz vl-gpu-miner.log vl-gpu-miner.refused.log " ]] ||
        echo "the logs are not moved aside at every start: $(hive_log_files)"
    zcat "$hive_logs/vl-gpu-miner.2.log.gz" | grep -q "WILL NOT MINE" ||
        echo "the explanation is not in the first start's log"
    ! grep -q "WILL NOT MINE" "$hive_log" || echo "the last start's log has the explanation again"
    [[ "$seconds" -ge 6 ]] || echo "three starts took $seconds s: the wrapper waits 3 s between them")"

step "HiveOS: a wallet with 0x (status 2), then an unknown option without HiveOS's message command"
hive_fresh
hive_run "$logs/hiveos-0x.out" STAND_IN_TEMPLATE="0x$WALLET.hive" STAND_IN_URL="stratum+tcp://127.0.0.1:$port" STAND_IN_STARTS=2
cat "$logs/hiveos-0x.out"
check "HiveOS with a wallet with 0x" "$(
    [[ "$status" -eq 2 ]] || echo "h-run.sh ended with status $status, not 2"
    for text in "WILL NOT MINE with this flight sheet" "starts with 0x: give the address without 0x (\"$WALLET\")" \
        "it refused its arguments (exit status 2): error: --wallet must be a 40-hex-char address" \
        "refused again (exit status 2)"; do
        lines=$(count "$text" "$logs/hiveos-0x.out")
        [[ "$lines" -eq 1 ]] || echo "the screen says \"$text\" $lines times, not once"
    done
    [[ "$(message_count)" -eq 2 ]] || echo "$(($(message_count) - 1)) messages went to HiveOS, not one"
    grep -q "^danger: vl-gpu-miner WILL NOT MINE with this flight sheet: give the wallet without 0x" "$messages" ||
        echo "no message saying \"give the wallet without 0x\" went to HiveOS")"
hive_fresh
hive_run "$logs/hiveos-unknown.out" STAND_IN_TEMPLATE="$WALLET.hive" STAND_IN_URL="stratum+tcp://127.0.0.1:$port" \
    STAND_IN_EXTRA="--no-such-option" STAND_IN_MESSAGE=none
cat "$logs/hiveos-unknown.out"
check "HiveOS with an unknown option and no message command" "$(
    [[ "$status" -eq 2 ]] || echo "h-run.sh ended with status $status, not 2"
    for where in "$logs/hiveos-unknown.out" "$hive_log"; do
        grep -q "it refused its arguments (exit status 2): unknown arg: --no-such-option" "$where" ||
            echo "$(basename "$where") does not say what the program refused"
        grep -q "Extra config arguments" "$where" || echo "$(basename "$where") does not say where to mend it"
    done
    ! grep -qiE "command not found|message command failed" "$logs/hiveos-unknown.out" ||
        echo "h-run.sh tried a message command that is not there"
    [[ "$(message_count)" -eq 2 ]] || echo "a message went to HiveOS without its message command")"

step "HiveOS: the flight sheet mended (the package's own port), the next wrong one is said again"
hive_fresh
start_group stand_in STAND_IN_TEMPLATE="$WALLET.hive" STAND_IN_URL="stratum+tcp://127.0.0.1:$port" \
    start >"$logs/hiveos-mended.out" 2>&1
wait_for_log "$hive_log" "| total " || { cat "$logs/hiveos-mended.out" >&2; fail "the mended HiveOS miner did not mine"; }
output=$(stand_in API_TIMEOUT=15 stats)
echo "$output"
check "HiveOS stats from the package's own port $API_PORT" "$(
    stats=$(sed -n 's/^stats=//p' <<<"$output")
    jq -e '.hs | length == 2' <<<"$stats" >/dev/null 2>&1 || echo "stats is not a record of two cards: $stats"
    summary "$API_PORT" >/dev/null || echo "nothing answers on $API_PORT")"
stop_group
hive_run "$logs/hiveos-other-pool-again.out" STAND_IN_TEMPLATE="$WALLET.hive" STAND_IN_URL="$OTHER_POOL"
check "HiveOS with another pool after a good one" "$(
    [[ "$status" -eq 3 ]] || echo "h-run.sh ended with status $status, not 3"
    grep -q "WILL NOT MINE with this flight sheet" "$logs/hiveos-other-pool-again.out" ||
        echo "it was not said again"
    [[ "$(message_count)" -eq 3 ]] || echo "the message was not sent again")"

step "HiveOS: a rebuilt archive of the same file name, then a stamped one"
# A rebuild under the same name: the installer keeps what it has.
rebuilt="$work/rebuilt/vl-gpu-miner"
mkdir -p "$(dirname "$rebuilt")"
cp -a "$portable_dir/hiveos-loopback/vl-gpu-miner" "$rebuilt"
echo "rebuilt" >"$rebuilt/REBUILT"
portable_pack "$rebuilt" "$host/stand-in/server/$(basename "${hiveos_archive[loopback]}")"
again=$(stand_in install "$hive_url" 2>&1) || true
echo "$again"
rm -rf "$host/hive/miners/custom/vl-gpu-miner"
kept=$(stand_in install "$hive_url" 2>&1) || true
echo "$kept"
mining_os_version "$(mining_os_commit_stamp)"
mining_os_make_hiveos "$BUILD_DIR" loopback
package_version=""
stamped_archive="$package_archive"
cp "$stamped_archive" "$host/stand-in/server/"
stamped_url="$SERVER/$(basename "$stamped_archive")"
stamped=$(stand_in install "$stamped_url" 2>&1) || true
echo "$stamped"
stamped_version=$(basename "$stamped_archive" .tar.gz)
stamped_version="${stamped_version#vl-gpu-miner-}"
check "HiveOS's installer and a new build" "$(
    grep -qx "Already installed" <<<"$again" || echo "the same file name was not \"Already installed\""
    ! grep -q "REBUILT" <<<"$kept$(ls "$host/hive/miners/custom/vl-gpu-miner")" ||
        echo "the rebuilt archive reached the rig under the same file name"
    [[ "$stamped_version" == "$portable_version+"* && "$stamped_version" != *-* ]] ||
        echo "the stamped version $stamped_version is not $portable_version+STAMP without a dash"
    grep -qx "miner=vl-gpu-miner version=$stamped_version" <<<"$stamped" ||
        echo "the wrapper would not take vl-gpu-miner $stamped_version from $stamped_url"
    ! grep -q "Already installed" <<<"$stamped" || echo "the stamped archive was \"Already installed\""
    grep -qx "CUSTOM_VERSION=$stamped_version" "$host/hive/miners/custom/vl-gpu-miner/h-manifest.conf" ||
        echo "the installed manifest is not the stamped build's")"

step "mmpOS: mmp-launch.sh with a profile's arguments, two cards"
mmpos_log="$host/log/mmpos.log"
start_group in_stand_in bash -c 'cd "$1" && exec ./mmp-launch.sh --pool "$2" --user "$3" --password x \
    --algo blake3 --api-port "$4" >/var/log/miner/mmpos.log 2>&1' mmpos "$mmpos_in_root" \
    "127.0.0.1:$port" "$WALLET.mmp" "$MMPOS_API_PORT"
wait_for_log "$mmpos_log" "| total " || { cat "$mmpos_log" >&2; fail "the mmpOS miner did not mine"; }
grep -E 'mining thread up' "$mmpos_log"
echo "vl-api-address: $(cat "$mmpos_folder/vl-api-address")"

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

step "mmpOS: a program that does not answer, an --api of the profile's arguments, another pool, a wallet with 0x"
stop_group
status=0
output=$(in_stand_in "$mmpos_in_root/mmp-stats.sh" 2 /var/log/miner/mmpos.log 2>"$logs/mmpos-stats.err") || status=$?
cat "$logs/mmpos-stats.err"
check "mmpOS stats of a stopped program" "$(
    [[ -z "$output" ]] || echo "it printed: $output"
    [[ "$status" -eq 1 ]] || echo "it ended with status $status, not 1"
    grep -q "no answer" "$logs/mmpos-stats.err" || echo "it did not say why")"
start_group in_stand_in bash -c 'cd "$1" && exec ./mmp-launch.sh --pool "$2" --user "$3" --api-port "$4" \
    --api "$5" >/var/log/miner/mmpos-api.log 2>&1' mmpos "$mmpos_in_root" \
    "127.0.0.1:$port" "$WALLET.mmp" "$MMPOS_API_PORT" "127.0.0.1:$MMPOS_USER_API_PORT"
wait_for_summary "$MMPOS_USER_API_PORT" || { cat "$host/log/mmpos-api.log" >&2; fail "the mmpOS miner's --api did not answer"; }
output=$(in_stand_in "$mmpos_in_root/mmp-stats.sh" 2 /var/log/miner/mmpos.log 2>&1) || true
echo "$output"
check "mmpOS with an --api of the profile's arguments" "$(
    jq -e '.hash | length == 2' <<<"$output" >/dev/null 2>&1 || echo "mmp-stats.sh did not read the user's port: $output"
    ! summary "$MMPOS_API_PORT" >/dev/null 2>&1 || echo "the profile's --api-port $MMPOS_API_PORT answers too"
    grep -q "is the status endpoint, not the profile's --api-port $MMPOS_API_PORT" "$host/log/mmpos-api.log" ||
        echo "mmp-launch.sh did not say which endpoint it is")"
stop_group
status=0
in_stand_in bash -c 'cd "$1" && exec ./mmp-launch.sh --pool "$2" --user "$3"' mmpos "$mmpos_in_root" \
    "$OTHER_POOL" "$WALLET.mmp" >"$logs/mmpos-other-pool.out" 2>&1 || status=$?
cat "$logs/mmpos-other-pool.out"
check "mmpOS with another pool" "$(
    [[ "$status" -eq 3 ]] || echo "mmp-launch.sh ended with status $status, not 3"
    lines=$(count "is not the pool this miner is built for" "$logs/mmpos-other-pool.out")
    [[ "$lines" -eq 1 ]] || echo "it says it $lines times, not once"
    ! grep -qE "connecting to|mining thread up" "$logs/mmpos-other-pool.out" || echo "the miner went on to mine")"
status=0
in_stand_in bash -c 'cd "$1" && exec ./mmp-launch.sh --pool "$2" --user "$3"' mmpos "$mmpos_in_root" \
    "127.0.0.1:$port" "0x$WALLET.mmp" >"$logs/mmpos-0x.out" 2>&1 || status=$?
cat "$logs/mmpos-0x.out"
check "mmpOS with a wallet with 0x" "$(
    [[ "$status" -eq 2 ]] || echo "mmp-launch.sh ended with status $status, not 2"
    lines=$(count "starts with 0x: give the address without 0x (\"$WALLET\")" "$logs/mmpos-0x.out")
    [[ "$lines" -eq 1 ]] || echo "it says \"without 0x\" $lines times, not once"
    [[ "$(head -n 1 "$logs/mmpos-0x.out")" == *"without 0x"* ]] || echo "it is not said first")"

stop_both
cp "$work/sim.out" "$logs/sim.out"
echo "the simulator: shares accepted $(sim_figure accepted), rejected $(sim_figure rejected), invalid $(sim_figure invalid)"
[[ "$(sim_figure invalid)" == 0 ]] || { echo "mining-os-check: invalid shares" >&2; failures=$((failures + 1)); }
if [[ "$failures" -ne 0 ]]; then
    echo "mining-os-check: FAILED: $failures check(s) (logs in $logs)" >&2
    exit 1
fi
echo "mining-os-check: passed (logs in $logs)"
