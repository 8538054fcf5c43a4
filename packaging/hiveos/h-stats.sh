#!/usr/bin/env bash
# shellcheck disable=SC2034  # khs and stats are for the agent that sources this
# Sourced by HiveOS's agent every cycle: sets khs (the total rate in kH/s) and stats (the JSON
# record: hs, hs_units, temp, fan, uptime, ver, ar, algo, bus_numbers) from the program's
# /summary, which it reads with curl within the agent's API_TIMEOUT and turns with jq
# (vl-summary.jq). The endpoint is the one of the program's arguments: the last --api of
# $CUSTOM_CONFIG_FILENAME (Extra config arguments), else h-run.sh's 127.0.0.1:$MINER_API_PORT. A
# card without a reading gets a null temperature or fan (the agent's sanitizer keeps null, and
# HiveOS then shows no figure rather than 0), a card without a PCI address a null bus number.
# When the program does not answer: khs=0, stats empty, one line saying so; never an exit or an
# error that would stop the agent.

vl_hiveos_stats() {
    local dir summary converted address
    local args=()
    dir="$(dirname "${BASH_SOURCE[0]}")"
    # shellcheck source=/dev/null
    . "$dir/h-manifest.conf"
    # shellcheck source=../mining-os/vl-arguments.sh
    . "$dir/vl-arguments.sh"
    khs=0
    stats=""
    [[ ! -r "$CUSTOM_CONFIG_FILENAME" ]] || mapfile -t args <"$CUSTOM_CONFIG_FILENAME"
    vl_last_value --api "${args[@]}"
    address="127.0.0.1:$MINER_API_PORT"
    [[ "$vl_found" -eq 0 ]] || address="$vl_value"
    if ! vl_api_base "$address"; then
        echo "vl-gpu-miner: its --api \"$address\" is not an address the stats can read"
        return 0
    fi
    if ! summary=$(curl --silent --fail --globoff --noproxy '*' --connect-timeout 2 \
        --max-time "${API_TIMEOUT:-15}" "$vl_api_url/summary") || [[ -z "$summary" ]]; then
        echo "vl-gpu-miner: no answer from its status endpoint $vl_api_url"
        return 0
    fi
    if ! converted=$(jq -r -L "$dir" 'include "vl-summary"; hiveos | (.khs, (.stats | tojson))' \
        <<<"$summary" 2>/dev/null); then
        echo "vl-gpu-miner: its status endpoint answered something that is not its summary"
        return 0
    fi
    { read -r khs && read -r stats; } <<<"$converted" || true
}

vl_hiveos_stats
