#!/usr/bin/env bash
# A stand-in for HiveOS's message command (the project's own code), which sends a line to the
# farm's dashboard: "message TYPE TEXT [payload]", the payload read from standard input only when
# the word payload is given; TYPE error or err is sent as danger, warn as warning, ok as success.
# It prints what it sends, as HiveOS's does, and records it in /stand-in/messages.log (a "TYPE:
# TEXT" line, then the payload's lines indented, then a line "--") for scripts/mining-os-check.sh.
set -u
if [[ $# -lt 2 ]]; then
    echo "Usage: $0 success|danger|warning|info|file \"message\" [payload]"
    exit 1
fi
type="$1" text="$2" payload="" with=""
shift 2
case "$type" in
    error | err) type=danger ;;
    warn) type=warning ;;
    ok) type=success ;;
esac
for word in "$@"; do
    if [[ "$word" == payload ]]; then
        payload=$(cat)
        with="with payload "
    fi
done
echo "> Sending ${with}\"$type\": $text"
{
    echo "$type: $text"
    [[ -z "$payload" ]] || sed 's/^/    /' <<<"$payload"
    echo "--"
} >>/stand-in/messages.log
