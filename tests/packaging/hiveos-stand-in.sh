#!/usr/bin/env bash
# A stand-in for HiveOS (the project's own, not HiveOS's code): what HiveOS's custom-miner wrapper
# and its agent do with a custom miner's four files, with the variables they set. The package is
# unpacked in /hive/miners/custom/vl-gpu-miner, as HiveOS's installer leaves it.
# scripts/mining-os-check.sh runs it in the Debian 11 root.
#
#   hiveos-stand-in.sh start   the wrapper starting the miner: the flight sheet's variables (from
#                              STAND_IN_TEMPLATE, STAND_IN_URL, STAND_IN_EXTRA) and the rig's
#                              WORKER_NAME in scope, h-manifest.conf then h-config.sh sourced,
#                              then h-run.sh run in the package's folder; a miner that ends is
#                              started so again a second later, STAND_IN_STARTS times in all (1
#                              unless given; HiveOS's wrapper does it for ever); ends with the
#                              last status
#   hiveos-stand-in.sh stats   the agent's stats cycle: within a function, h-manifest.conf and
#                              h-stats.sh sourced with khs=0 and stats empty and API_TIMEOUT set;
#                              prints "khs=..." and "stats=..." as h-stats.sh left them, the
#                              seconds it took ("seconds=..."), then "agent goes on" (the agent
#                              must live through anything h-stats.sh meets)
# Neither runs under "set -e", as HiveOS's scripts do not.
# shellcheck disable=SC2034  # the variables are for the scripts it sources
set -u
MINER_DIR=/hive/miners/custom
CUSTOM_MINER=vl-gpu-miner

case "${1:-}" in
    start)
        WORKER_NAME=standin
        CUSTOM_TEMPLATE="${STAND_IN_TEMPLATE:-}"
        CUSTOM_URL="${STAND_IN_URL:-}"
        CUSTOM_PASS=x
        CUSTOM_ALGO=blake3
        CUSTOM_USER_CONFIG="${STAND_IN_EXTRA:-}"
        status=0
        for ((start = 1; start <= ${STAND_IN_STARTS:-1}; start++)); do
            [[ "$start" -eq 1 ]] || sleep 1
            # shellcheck source=/dev/null
            . "$MINER_DIR/$CUSTOM_MINER/h-manifest.conf"
            # shellcheck source=/dev/null
            . "$MINER_DIR/$CUSTOM_MINER/h-config.sh"
            cd "$MINER_DIR/$CUSTOM_MINER" || exit 1
            "$MINER_DIR/$CUSTOM_MINER/h-run.sh"
            status=$?
        done
        exit "$status"
        ;;
    stats)
        API_TIMEOUT="${API_TIMEOUT:-15}"
        miner_stats() {
            khs=0
            stats=
            # shellcheck source=/dev/null
            source "$MINER_DIR/$CUSTOM_MINER/h-manifest.conf"
            # shellcheck source=/dev/null
            source "$MINER_DIR/$CUSTOM_MINER/h-stats.sh"
        }
        started="$EPOCHREALTIME"
        miner_stats
        ended="$EPOCHREALTIME"
        echo "khs=$khs"
        echo "stats=$stats"
        awk -v a="$started" -v b="$ended" 'BEGIN { printf "seconds=%.1f\n", b - a }'
        echo "agent goes on"
        ;;
    *)
        echo "usage: hiveos-stand-in.sh start|stats" >&2
        exit 2
        ;;
esac
