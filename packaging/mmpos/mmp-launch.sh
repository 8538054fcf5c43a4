#!/usr/bin/env bash
# What an mmpOS miner profile starts (its arguments: see the README's mmpOS section). Takes the
# profile's generic arguments and starts the program with its own, the automatic geometry and
# the status endpoint for mmp-stats.sh:
#   --pool URL          the pool, [SCHEME://]HOST:PORT: it must be the pool this build mines on;
#                       another one is said once, and passed on, so that the program refuses it
#                       (exit status 3; vl-pool-url.sh);
#   --user WALLET.RIG   the wallet and the rig name (%user%); a wallet that starts with 0x is
#                       said once (the program refuses it: exit status 2);
#   --password P, --algo A   accepted and not used (the pool is compiled in);
#   --api-port P        the status endpoint's port on 127.0.0.1 (default: the one in
#                       mmp-external.conf), unless the other arguments hold an --api of their
#                       own, which is then the one;
# anything else goes to the program as it is. Nothing in the arguments is expanded or run. The
# endpoint's address is kept in vl-api-address for mmp-stats.sh. The program replaces this
# script (exec): its exit status is the launcher's, and mmpOS's signals reach it.
cd "$(dirname "$0")" || exit 1
# shellcheck source=/dev/null
. ./mmp-external.conf
# shellcheck source=../mining-os/vl-arguments.sh
. ./vl-arguments.sh

pool="" user="" api_port="$CUSTOM_API_PORT" port_given=0
rest=()
while [[ $# -gt 0 ]]; do
    case "$1" in
        --pool) pool="${2:-}"; shift 2 || shift ;;
        --user) user="${2:-}"; shift 2 || shift ;;
        --password | --algo) shift 2 || shift ;;
        --api-port) api_port="${2:-}" port_given=1; shift 2 || shift ;;
        *) rest+=("$1"); shift ;;
    esac
done
if [[ ! "$api_port" =~ ^[1-9][0-9]{0,4}$ ]] || ((api_port > 65535)); then
    echo "vl-gpu-miner: --api-port $api_port is not a port; using $CUSTOM_API_PORT"
    api_port="$CUSTOM_API_PORT"
fi
api_args=()
vl_last_value --api "${rest[@]}"
if [[ "$vl_found" -eq 1 ]]; then
    address="$vl_value"
    [[ "$port_given" -eq 0 ]] ||
        echo "vl-gpu-miner: the arguments' --api $address is the status endpoint, not the profile's --api-port $api_port"
else
    address="127.0.0.1:$api_port"
    api_args=(--api "$address")
fi
printf '%s\n' "$address" >vl-api-address

args=()
if [[ -n "$user" ]]; then
    args+=(--wallet "${user%%.*}")
    [[ "$user" != *.* ]] || args+=(--rig "${user#*.}")
    vl_wallet_note "${user%%.*}" "the profile's wallet"
    [[ -z "$vl_wallet_note" ]] || echo "$vl_wallet_note"
fi
# shellcheck source=../mining-os/vl-pool-url.sh.in
. ./vl-pool-url.sh
vl_pool_url "$pool" "the profile's pool"
args+=("${vl_pool_args[@]}")
[[ -z "$vl_pool_note" ]] || echo "$vl_pool_note"

# --pool-timeout before the profile's arguments: one of their own there wins.
exec ./vl-gpu-miner --pool-timeout 60 "${args[@]}" "${rest[@]}" "${api_args[@]}" --auto-geometry
