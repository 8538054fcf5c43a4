#!/usr/bin/env bash
# Sourced by HiveOS's custom-miner wrapper when it starts the miner (once, before the loop that
# runs h-run.sh again whenever it ends), with the flight sheet's settings in scope: writes the
# program's arguments to $CUSTOM_CONFIG_FILENAME, one a line, for h-run.sh and h-stats.sh.
#   CUSTOM_TEMPLATE     the wallet and worker template, "WALLET.RIG" (%WAL%.%WORKER_NAME%): the
#                       part before the first full stop is the wallet, the rest the rig name
#                       (the rig's WORKER_NAME when there is no full stop);
#   CUSTOM_URL          the pool URL (the first, when there are several): it must name the pool
#                       this build mines on; another one is passed on, so that the program
#                       refuses it (vl-pool-url.sh), and the line that says so is left in
#                       $CUSTOM_CONFIG_FILENAME.pool-note for h-run.sh (vl-refusal.sh), which
#                       says it once;
#   CUSTOM_USER_CONFIG  the extra arguments, separated by blanks, passed as they are (nothing in
#                       them is expanded or run); an --api among them is the status endpoint.
# The program checks the wallet and the rig name itself. Sourced, so it never exits.

vl_hiveos_config() {
    local dir template="${CUSTOM_TEMPLATE:-}" wallet rig url
    local args=() extra=()
    dir="$(dirname "${BASH_SOURCE[0]}")"
    # shellcheck source=../mining-os/vl-pool-url.sh.in
    . "$dir/vl-pool-url.sh"
    wallet="${template%%.*}"
    if [[ "$template" == *.* ]]; then rig="${template#*.}"; else rig="${WORKER_NAME:-}"; fi
    [[ -z "$wallet" ]] || args+=(--wallet "$wallet")
    [[ -z "$rig" ]] || args+=(--rig "$rig")

    read -r url _ <<<"${CUSTOM_URL:-}"
    vl_pool_url "$url" "the flight sheet's pool URL"
    args+=("${vl_pool_args[@]}")

    read -r -d '' -a extra <<<"${CUSTOM_USER_CONFIG:-}" || true
    args+=("${extra[@]}")

    if [[ -z "${CUSTOM_CONFIG_FILENAME:-}" ]]; then
        echo "vl-gpu-miner: CUSTOM_CONFIG_FILENAME is not set (h-manifest.conf not read?)"
        return 1
    fi
    mkdir -p "$(dirname "$CUSTOM_CONFIG_FILENAME")" || return 1
    if [[ -n "$vl_pool_note" ]]; then
        echo "$vl_pool_note" >"$CUSTOM_CONFIG_FILENAME.pool-note"
    else
        rm -f "$CUSTOM_CONFIG_FILENAME.pool-note"
    fi
    if [[ ${#args[@]} -gt 0 ]]; then
        printf '%s\n' "${args[@]}" >"$CUSTOM_CONFIG_FILENAME"
    else
        : >"$CUSTOM_CONFIG_FILENAME"
    fi
}

vl_hiveos_config
