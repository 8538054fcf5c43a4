#!/usr/bin/env bash
# shellcheck disable=SC2154  # runner_number (tools/sim-harness.sh) sets the option variables
# The README's picture of the status page: the loopback miner on two software cards with --api,
# against the pool simulator, for a while; then Debian's chromium, headless, takes the page
# (scripts/dashboard-screenshot.sh --help for the options).
set -euo pipefail

# shellcheck source=tools/sim-harness.sh
source "$(dirname "$0")/../tools/sim-harness.sh"
private_loopback "$@"

runner_about "Runs the loopback miner on two software cards (lavapipe given to the Vulkan loader
twice) with --api against the pool simulator on 127.0.0.1, a new job every 20 s, card 0 with an
amdgpu card's sensor files (a stand-in sysfs folder: VL_TEST_SENSOR_ROOT and
VL_TEST_PCI_ADDRESSES), card 1 failing after --fail-after batches (the loopback build's
VL_TEST_FAIL_CARD; 0: never) and then waiting 10 minutes to be opened again, and after
--minutes takes the page at / with Debian's chromium, headless, into docs/dashboard.png (--width
CSS pixels wide). pngquant (Debian package pngquant), where it is installed, then reduces the
picture to 64 colours to keep it small."
runner_number --minutes minutes 15 1 60 "minutes of mining before the picture"
runner_number --fail-after fail_after 0 0 "" "batches after which card 1 fails (0: never)"
runner_number --width width 1100 400 2000 "width of the picture in CSS pixels"
runner_options "$@"
cd "$(dirname "$0")/.."
out=docs/dashboard.png
wallet="$TEST_WALLET"
api_port=4068

programs_in_build "$build"
command -v chromium >/dev/null || fail "no chromium (Debian package chromium)"
harness_begin
software_cards 2
if [[ "$fail_after" -gt 0 ]]; then
    export VL_TEST_FAIL_CARD="1:$fail_after" VL_TEST_RECOVERY_WAIT_MS="1:600000"
fi
address=0000:03:00.0
hwmon="$work/sysfs/sys/bus/pci/devices/$address/hwmon/hwmon0"
mkdir -p "$hwmon"
for attribute in name=amdgpu temp1_input=64000 temp1_label=edge temp2_input=78000 \
    temp2_label=junction power1_average=182000000 fan1_input=1850 pwm1=140 pwm1_max=255; do
    echo "${attribute#*=}" >"$hwmon/${attribute%%=*}"
done
export VL_TEST_SENSOR_ROOT="$work/sysfs" VL_TEST_PCI_ADDRESSES="$address"

start_simulator --host 127.0.0.1 --port "$port" --zero-bits 20 \
    --job-interval 20 --worker "$wallet.rig1"
start_miner "$miner" --wallet "$wallet" --rig rig1 --api "127.0.0.1:$api_port" \
    "${miner_options[@]}" >"$work/miner.out" 2>"$work/miner.err"
echo "dashboard-screenshot: mining for $minutes min (page at http://127.0.0.1:$api_port/ in this namespace) ..."
on_failure() { [[ ! -s "$work/miner.err" ]] || cat "$work/miner.err" >&2; }
# The stand-in card warms up and settles, a degree every 10 s (the monitor reads every 2 s).
for ((second = 0; second < minutes * 60; second += 10)); do
    celsius=$((second < 120 ? 52 + second / 10 : 64 + (second / 10) % 3))
    echo "$((celsius * 1000))" >"$hwmon/temp1_input.new" && mv "$hwmon/temp1_input.new" "$hwmon/temp1_input"
    mine_for 10 || fail "the miner ended early"
done

# The page draws after its first answers: virtual time lets those fetches finish first.
mkdir -p "$work/profile"
chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
    --disable-background-networking --disable-component-update --disable-sync \
    --user-data-dir="$work/profile" --hide-scrollbars --window-size="$width,1600" \
    --virtual-time-budget=3000 --screenshot="$work/page.png" "http://127.0.0.1:$api_port/" \
    >"$work/chromium.log" 2>&1 || { cat "$work/chromium.log" >&2; exit 1; }
stop_both
mkdir -p "$(dirname "$out")"
if command -v pngquant >/dev/null; then
    pngquant --force --speed 1 --output "$out" 64 "$work/page.png"
else
    cp "$work/page.png" "$out"
fi
echo "dashboard-screenshot: $out ($(stat -c %s "$out") bytes)"
