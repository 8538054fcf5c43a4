#!/usr/bin/env bash
# What an mmpOS miner profile starts (its arguments: see the README's mmpOS section). Takes the
# profile's generic arguments and starts the program with its own, the status endpoint on
# 127.0.0.1 for mmp-stats.sh and the automatic geometry:
#   --pool URL          the pool, [SCHEME://]HOST:PORT: it must be the pool this build mines on;
#                       another one is said once, and passed on, so that the program refuses it
#                       (exit status 3; vl-pool-url.sh);
#   --user WALLET.RIG   the wallet and the rig name (%user%);
#   --password P, --algo A   accepted and not used (the pool is compiled in);
#   --api-port P        the status endpoint's port (default: the one in mmp-external.conf), kept
#                       in mmp-external.conf for mmp-stats.sh;
# anything else goes to the program as it is. Nothing in the arguments is expanded or run.
cd "$(dirname "$0")" || exit 1
# shellcheck source=/dev/null
. ./mmp-external.conf

pool="" user="" api_port="$CUSTOM_API_PORT"
rest=()
while [[ $# -gt 0 ]]; do
    case "$1" in
        --pool) pool="${2:-}"; shift 2 || shift ;;
        --user) user="${2:-}"; shift 2 || shift ;;
        --password | --algo) shift 2 || shift ;;
        --api-port) api_port="${2:-}"; shift 2 || shift ;;
        *) rest+=("$1"); shift ;;
    esac
done
if [[ ! "$api_port" =~ ^[1-9][0-9]{0,4}$ ]] || ((api_port > 65535)); then
    echo "vl-gpu-miner: --api-port $api_port is not a port; using $CUSTOM_API_PORT"
    api_port="$CUSTOM_API_PORT"
fi
if [[ "$api_port" != "$CUSTOM_API_PORT" ]]; then
    sed -i "s/^CUSTOM_API_PORT=.*/CUSTOM_API_PORT=$api_port/" mmp-external.conf
fi

args=()
if [[ -n "$user" ]]; then
    args+=(--wallet "${user%%.*}")
    [[ "$user" != *.* ]] || args+=(--rig "${user#*.}")
fi
# shellcheck source=../mining-os/vl-pool-url.sh.in
. ./vl-pool-url.sh
vl_pool_url "$pool" "the profile's pool"
args+=("${vl_pool_args[@]}")
[[ -z "$vl_pool_note" ]] || echo "$vl_pool_note"

# --pool-timeout before the profile's arguments: one of their own there wins.
exec ./vl-gpu-miner --pool-timeout 60 "${args[@]}" "${rest[@]}" --api "127.0.0.1:$api_port" \
    --auto-geometry
