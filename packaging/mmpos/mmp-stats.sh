#!/usr/bin/env bash
# Run by mmpOS's agent as "mmp-stats.sh DEVICE_COUNT LOG_FILE": prints the program's figures as
# the JSON record mmpOS reads (index, busid, hash, units, air, shares, miner_name,
# miner_version), from the program's /summary read with curl and turned with jq
# (vl-summary.jq), at the address mmp-launch.sh kept in vl-api-address (127.0.0.1 at
# mmp-external.conf's port without one). A card without a PCI address has a null bus id (not 0,
# which is a bus of its own). When the program does not answer, it prints nothing, says so on
# standard error and ends with status 1.
cd "$(dirname "$0")" || exit 1
# shellcheck source=/dev/null
. ./mmp-external.conf
# shellcheck source=../mining-os/vl-arguments.sh
. ./vl-arguments.sh

address="127.0.0.1:$CUSTOM_API_PORT"
[[ ! -r vl-api-address ]] || read -r address <vl-api-address
if ! vl_api_base "$address"; then
    echo "vl-gpu-miner: its --api \"$address\" is not an address the stats can read" >&2
    exit 1
fi
if ! summary=$(curl --silent --fail --globoff --noproxy '*' --connect-timeout 2 --max-time 10 \
    "$vl_api_url/summary") || [[ -z "$summary" ]]; then
    echo "vl-gpu-miner: no answer from its status endpoint $vl_api_url" >&2
    exit 1
fi
jq -c -L . --arg name "$EXTERNAL_NAME" --arg version "$EXTERNAL_VERSION" \
    'include "vl-summary"; mmpos($name; $version)' <<<"$summary"
