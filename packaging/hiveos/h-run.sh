#!/usr/bin/env bash
# Started by HiveOS's custom-miner wrapper (in the package's folder; started again a few seconds
# after it ends): runs the program with the arguments h-config.sh wrote, the status endpoint on
# 127.0.0.1:$MINER_API_PORT for h-stats.sh and the automatic geometry, its output to the screen
# and to $CUSTOM_LOG_BASENAME.log. Ends with the program's exit status (3: the flight sheet's pool
# is not this build's).
cd "$(dirname "$0")" || exit 1
# shellcheck source=/dev/null
. ./h-manifest.conf

if [[ ! -r "$CUSTOM_CONFIG_FILENAME" ]]; then
    echo "vl-gpu-miner: no $CUSTOM_CONFIG_FILENAME: h-config.sh has not run"
    exit 1
fi
mapfile -t args <"$CUSTOM_CONFIG_FILENAME"
mkdir -p "$(dirname "$CUSTOM_LOG_BASENAME")"

./vl-gpu-miner "${args[@]}" --api "127.0.0.1:$MINER_API_PORT" --auto-geometry 2>&1 |
    tee --append "$CUSTOM_LOG_BASENAME.log"
exit "${PIPESTATUS[0]}"
