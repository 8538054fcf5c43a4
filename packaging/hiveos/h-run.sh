#!/usr/bin/env bash
# Started by HiveOS's custom-miner wrapper in the package's folder, and again 3 seconds after
# it ends, for ever; the wrapper moves the log aside before each start (vl-gpu-miner.1.log.gz
# is the start before). Runs the program with the arguments h-config.sh wrote, the automatic
# geometry and the status endpoint for h-stats.sh: 127.0.0.1:$MINER_API_PORT, unless the
# arguments (Extra config arguments) give an --api of their own, which is then the one. Its
# output goes to the screen and to $CUSTOM_LOG_BASENAME.log. Ends with the program's exit status.
#
# Status 2 (an argument the program refuses: the wallet, the rig name, Extra config arguments)
# and status 3 (a pool that is not this build's) come back at every start until the flight
# sheet changes: vl-refusal.sh says why and what to set once for each such configuration.
cd "$(dirname "$0")" || exit 1
# shellcheck source=/dev/null
. ./h-manifest.conf
# shellcheck source=../mining-os/vl-arguments.sh
. ./vl-arguments.sh
# shellcheck source=vl-refusal.sh
. ./vl-refusal.sh

if [[ ! -r "$CUSTOM_CONFIG_FILENAME" ]]; then
    echo "vl-gpu-miner: no $CUSTOM_CONFIG_FILENAME: h-config.sh has not run"
    exit 1
fi
mapfile -t args <"$CUSTOM_CONFIG_FILENAME"
vl_last_value --api "${args[@]}"
[[ "$vl_found" -eq 1 ]] || args+=(--api "127.0.0.1:$MINER_API_PORT")
log="$CUSTOM_LOG_BASENAME.log"
mkdir -p "$(dirname "$log")"
# Where this start's lines begin in the log, for the program's own line of a refusal.
offset=$(stat -c %s "$log" 2>/dev/null || echo 0)
vl_refusal_begin

# HiveOS stops the miner with Ctrl+C to its screen, which reaches tee too: tee lets it pass, and
# ends with the program's output, its last line included. --pool-timeout before the flight
# sheet's arguments: one of their own there wins.
./vl-gpu-miner --pool-timeout 60 "${args[@]}" --auto-geometry 2>&1 |
    tee --ignore-interrupts --append "$log"
status="${PIPESTATUS[0]}"

vl_refusal "$status" "$(tail -c "+$((offset + 1))" "$log" | grep -m 1 -E '^(error|unknown arg): ')" \
    "${args[@]}" 2>&1 | tee --ignore-interrupts --append "$log"
exit "$status"
