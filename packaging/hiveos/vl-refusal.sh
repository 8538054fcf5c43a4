# shellcheck shell=bash disable=SC2154  # vl_value and vl_wallet_note: vl-arguments.sh, sourced first
# Sourced by h-run.sh: says why the program will not mine with this flight sheet when it ends
# with exit status 2 (an argument it refuses) or 3 (a pool that is not this build's). HiveOS's
# wrapper starts it again 3 seconds later, for ever, and moves the log aside at every start, so
# a line written once is gone from the logs within about 30 seconds: the explanation goes, once
# for each such configuration, to the screen and the log, to $CUSTOM_LOG_BASENAME.refused.log
# (which the wrapper leaves alone) and to HiveOS's dashboard through its "message" command, when
# there is one; each start after it adds one line pointing there. $CUSTOM_CONFIG_FILENAME.refused
# keeps the configuration it was said for, until a start with another.
# Needs h-manifest.conf and vl-arguments.sh sourced first.

# Before a start: forgets what was said for another configuration.
vl_refusal_begin() {
    cmp -s "$CUSTOM_CONFIG_FILENAME" "$CUSTOM_CONFIG_FILENAME.refused" ||
        rm -f "$CUSTOM_CONFIG_FILENAME.refused"
}

# After a start that ended with STATUS: for 2 and 3, the explanation or the line pointing to it.
# ERROR is the program's own line for status 2 ("error: ..." or "unknown arg: ..."); the
# arguments are the program's.
vl_refusal() {  # status, error, arguments...
    local status="$1" error="$2" record="$CUSTOM_CONFIG_FILENAME.refused"
    local saved="$CUSTOM_LOG_BASENAME.refused.log" text
    shift 2
    [[ "$status" -eq 2 || "$status" -eq 3 ]] || return 0
    if [[ -e "$record" ]]; then
        echo "vl-gpu-miner: refused again (exit status $status): why and what to set is in $saved"
        return 0
    fi
    vl_refusal_reasons "$status" "$error" "$@"
    text="vl-gpu-miner: WILL NOT MINE with this flight sheet."$'\n'"$vl_reasons"
    text+=$'\n'"vl-gpu-miner: HiveOS starts it again every few seconds and it refuses again each time, until the flight sheet changes."
    echo "$text"
    { date '+%Y-%m-%d %H:%M:%S %Z' && echo "$text"; } >"$saved"
    echo "vl-gpu-miner: (said once for this flight sheet and kept in $saved; each start after this one shows the program's refusal and a line pointing there)"
    if command -v message >/dev/null 2>&1; then
        local sent=0
        timeout 30 message error "vl-gpu-miner WILL NOT MINE with this flight sheet: $vl_title" \
            payload <<<"$text" >/dev/null 2>&1 || sent=$?
        if [[ "$sent" -eq 0 ]]; then
            echo "vl-gpu-miner: sent to HiveOS's dashboard as a message"
        else
            echo "vl-gpu-miner: HiveOS's message command failed (status $sent): the dashboard does not show this"
        fi
    fi
    cp "$CUSTOM_CONFIG_FILENAME" "$record"
}

# Why, and what to set: the lines in vl_reasons, the gist for the message's title in vl_title.
vl_refusal_reasons() {  # status, error, arguments...
    local status="$1" error="$2" wallet rig
    shift 2
    if [[ "$status" -eq 3 ]]; then
        if [[ -r "$CUSTOM_CONFIG_FILENAME.pool-note" ]]; then
            vl_reasons=$(cat "$CUSTOM_CONFIG_FILENAME.pool-note")
        else
            vl_reasons="vl-gpu-miner: --host or --port in the flight sheet's extra config arguments name another pool than this build's ($VL_POOL)"
        fi
        vl_reasons+=$'\n'"vl-gpu-miner: it mines only on $VL_POOL."
        vl_reasons+=$'\n'"vl-gpu-miner: to mine, edit the flight sheet: Pool \"Configure in miner\"; in Setup Miner Config, Pool URL $VL_POOL (and no --host or --port in Extra config arguments); then apply it to the rig."
        vl_title="its pool is not $VL_POOL, the only one it mines on"
        return 0
    fi
    vl_reasons="vl-gpu-miner: it refused its arguments (exit status 2): ${error:-see its lines above}"
    vl_title="${error:-it refused its arguments}"
    vl_last_value --wallet "$@"
    wallet="$vl_value"
    vl_last_value --rig "$@"
    rig="$vl_value"
    vl_wallet_note "$wallet" "the flight sheet's wallet"
    if [[ "$error" == "error: --wallet "* && -n "$vl_wallet_note" ]]; then
        vl_reasons+=$'\n'"$vl_wallet_note"
        vl_reasons+=$'\n'"vl-gpu-miner: to mine, set the wallet's address without 0x (Wallets, or the flight sheet's wallet), then apply the flight sheet again."
        vl_title="give the wallet without 0x"
    elif [[ "$error" == "error: --wallet "* ]]; then
        vl_reasons+=$'\n'"vl-gpu-miner: the flight sheet's wallet \"$wallet\" is not a velmora address, 40 hex digits: set the wallet's address (Wallets), with the template %WAL%.%WORKER_NAME% in Setup Miner Config, then apply the flight sheet again."
    elif [[ "$error" == "error: --rig "* ]]; then
        vl_reasons+=$'\n'"vl-gpu-miner: the rig name \"$rig\" (the template's part after its first full stop, else the worker's name) holds a character a pool's line cannot carry: rename the worker or mend the template, then apply the flight sheet again."
    else
        vl_reasons+=$'\n'"vl-gpu-miner: mend the flight sheet's Extra config arguments (./vl-gpu-miner --help lists the options), then apply it again."
    fi
}
