#!/usr/bin/env bash
# Run by mmpOS's agent as "mmp-stats.sh DEVICE_COUNT LOG_FILE": prints the program's figures as
# the JSON record mmpOS reads (index, busid, hash, units, air, shares, miner_name,
# miner_version), from the program's /summary read with curl and turned with jq
# (vl-summary.jq). A card without a PCI address has a null bus id. When the program does not
# answer, it prints nothing, says so on standard error and ends with status 1.
cd "$(dirname "$0")" || exit 1
# shellcheck source=/dev/null
. ./mmp-external.conf

if ! summary=$(curl --silent --fail --noproxy '*' --connect-timeout 2 --max-time 10 \
    "http://127.0.0.1:$CUSTOM_API_PORT/summary") || [[ -z "$summary" ]]; then
    echo "vl-gpu-miner: no answer from its status endpoint 127.0.0.1:$CUSTOM_API_PORT" >&2
    exit 1
fi
jq -c -L . --arg name "$EXTERNAL_NAME" --arg version "$EXTERNAL_VERSION" \
    'include "vl-summary"; mmpos($name; $version)' <<<"$summary"
