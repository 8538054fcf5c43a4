#!/usr/bin/env bash
# Started by HiveOS's custom-miner wrapper (in the package's folder; started again a few seconds
# after it ends): runs the program with the arguments h-config.sh wrote, the status endpoint on
# 127.0.0.1:$MINER_API_PORT for h-stats.sh and the automatic geometry, its output to the screen
# and to $CUSTOM_LOG_BASENAME.log. Ends with the program's exit status.
#
# Status 3 is a flight sheet whose pool is not this build's: the program refuses it at once,
# the wrapper starts it again, and so on for ever. Why it will not mine and what to set is said
# once for each such configuration, on the screen and in the log; $CUSTOM_CONFIG_FILENAME.refused
# keeps the configuration it was said for, until a start with another.
cd "$(dirname "$0")" || exit 1
# shellcheck source=/dev/null
. ./h-manifest.conf

if [[ ! -r "$CUSTOM_CONFIG_FILENAME" ]]; then
    echo "vl-gpu-miner: no $CUSTOM_CONFIG_FILENAME: h-config.sh has not run"
    exit 1
fi
mapfile -t args <"$CUSTOM_CONFIG_FILENAME"
mkdir -p "$(dirname "$CUSTOM_LOG_BASENAME")"
# A configuration other than the refused one is said again if it is refused too.
refused="$CUSTOM_CONFIG_FILENAME.refused"
cmp -s "$CUSTOM_CONFIG_FILENAME" "$refused" || rm -f "$refused"

# --pool-timeout before the flight sheet's arguments: one of their own there wins.
./vl-gpu-miner --pool-timeout 60 "${args[@]}" --api "127.0.0.1:$MINER_API_PORT" --auto-geometry 2>&1 |
    tee --append "$CUSTOM_LOG_BASENAME.log"
status="${PIPESTATUS[0]}"

if [[ "$status" -eq 3 ]]; then
    if [[ ! -e "$refused" ]]; then
        {
            echo "vl-gpu-miner: WILL NOT MINE with this flight sheet."
            if [[ -r "$CUSTOM_CONFIG_FILENAME.pool-note" ]]; then
                cat "$CUSTOM_CONFIG_FILENAME.pool-note"
            else
                echo "vl-gpu-miner: --host or --port in the flight sheet's extra config arguments name another pool than this build's ($VL_POOL)"
            fi
            echo "vl-gpu-miner: it mines only on $VL_POOL. HiveOS starts it again every few seconds and it refuses again each time, until the flight sheet changes."
            echo "vl-gpu-miner: to mine, edit the flight sheet: Pool \"Configure in miner\"; in Setup Miner Config, Pool URL $VL_POOL (and no --host or --port in Extra config arguments); then apply it to the rig."
            echo "vl-gpu-miner: (this is said once; each new start only repeats the program's refusal)"
        } | tee --append "$CUSTOM_LOG_BASENAME.log"
        cp "$CUSTOM_CONFIG_FILENAME" "$refused"
    fi
fi
exit "$status"
