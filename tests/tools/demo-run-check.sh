#!/usr/bin/env bash
# The demo as a user sees it (tools/demo-run.sh, 20 s): the rate lines among a few shares a
# second, not scrolled away by them, and a last line that counts the worker's and the dev fee's
# accepted shares as the simulator counted them.
#
#   tests/tools/demo-run-check.sh MINER     (the loopback build, vl-gpu-miner-loopback)
set -euo pipefail
demo="$(cd "$(dirname "$0")/../.." && pwd)/tools/demo-run.sh"
seconds=20
out="$(mktemp)"
counters="$(mktemp)"
trap 'rm -f "$out" "$counters"' EXIT
failures=0
fail() { echo "demo-run-check: FAILED: $*" >&2; failures=$((failures + 1)); }

"$demo" --seconds "$seconds" --counters "$counters" "$1" >"$out" 2>&1 || fail "status $?"
number() { tr -d , <<<"$1"; }
figure() { sed -n "s/^$1=//p" "$counters"; }

last="$(tail -n 1 "$out")"
echo "$last"
re='^20 s on .*: ([0-9,]+) accepted under the worker and ([0-9,]+) under the dev fee, ([0-9,]+) invalid, [0-9]+\.[0-9] MH/s as the pool saw it$'
if [[ "$last" =~ $re ]]; then
    [[ "$(number "${BASH_REMATCH[1]}")" == "$(figure accepted)" ]] || fail "worker's shares: $last"
    [[ "$(number "${BASH_REMATCH[2]}")" == "$(figure accepted_devfee)" ]] || fail "dev fee's: $last"
    [[ "$(number "${BASH_REMATCH[3]}")" == 0 ]] || fail "invalid shares: $last"
else
    fail "the last line: $last"
fi
rates="$(grep -c '| total .* MH/s | submitted=' "$out" || true)"
submits="$(grep -c '\] SUBMIT' "$out" || true)"
echo "rate lines: $rates; shares submitted: $submits in $seconds s; set_target lines: $(figure set_targets)"
[[ "$rates" -ge 1 ]] || fail "no rate line"
[[ "$(figure set_targets)" -ge 1 ]] || fail "the pool never set the target to the rig's rate"
# A few a second at most (the first 2 s at the demo's start target included), never the
# hundred and more of a fixed easy target that hid the rate lines.
[[ "$submits" -ge 1 && "$submits" -le $((8 * seconds)) ]] || fail "$submits shares in $seconds s"
[[ "$failures" -eq 0 ]] || { cat "$out" >&2; exit 1; }
echo "demo-run-check: ok"
