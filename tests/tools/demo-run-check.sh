#!/usr/bin/env bash
# The demo as a user sees it (tools/demo-run.sh, 20 s): the rate lines among a few shares a
# second, not scrolled away by them, and a last line that counts the worker's and the dev fee's
# accepted shares as the simulator counted them.
#
#   tests/tools/demo-run-check.sh MINER     (the loopback build, vl-gpu-miner-loopback)
set -euo pipefail
demo="$(cd "$(dirname "$0")/../.." && pwd)/tools/demo-run.sh"
seconds=20
# The demo's pool starts at 22 zero bits and aims at 1.5 shares a second.
start_bits=22
shares_per_second=1.5
out="$(mktemp)"
counters="$(mktemp)"
trap 'rm -f "$out" "$counters"' EXIT
failures=0
fail() { echo "demo-run-check: FAILED: $*" >&2; failures=$((failures + 1)); }

"$demo" --seconds "$seconds" --zero-bits "$start_bits" --shares-per-second "$shares_per_second" \
    --counters "$counters" "$1" >"$out" 2>&1 || fail "status $?"
number() { tr -d , <<<"$1"; }
figure() { sed -n "s/^$1=//p" "$counters"; }

last="$(tail -n 1 "$out")"
echo "$last"
re='^20 s on .*: ([0-9,]+) accepted under the worker and ([0-9,]+) under the dev fee, ([0-9,]+) invalid, ([0-9,]+\.[0-9]) MH/s as the pool saw it$'
pool_mhs=""
if [[ "$last" =~ $re ]]; then
    [[ "$(number "${BASH_REMATCH[1]}")" == "$(figure accepted)" ]] || fail "worker's shares: $last"
    [[ "$(number "${BASH_REMATCH[2]}")" == "$(figure accepted_devfee)" ]] || fail "dev fee's: $last"
    [[ "$(number "${BASH_REMATCH[3]}")" == 0 ]] || fail "invalid shares: $last"
    pool_mhs="$(number "${BASH_REMATCH[4]}")"
else
    fail "the last line: $last"
fi
rates="$(grep -c '| total .* MH/s | submitted=' "$out" || true)"
submits="$(grep -c '\] SUBMIT' "$out" || true)"
echo "rate lines: $rates; shares submitted: $submits in $seconds s; set_target lines: $(figure set_targets)"
[[ "$rates" -ge 1 ]] || fail "no rate line"
# The pool sets a new target when the rig's rate calls for one: on a machine whose rig mines
# 4 to 9 MH/s (a busy one), the start's 22 bits are already within the pool's slack of its aim
# and it rightly keeps them. A new target is required once the rate the pool saw is 1.5 bits or
# more from the start's (beyond the slack, with room for the rate's changes over the run).
bits_off="$(awk -v r="${pool_mhs:-0}" -v a="$shares_per_second" -v b="$start_bits" \
    'BEGIN { if (r <= 0) { print 99; exit } d = log(r * 1e6 / a) / log(2) - b; print (d < 0 ? -d : d) }')"
if awk -v d="$bits_off" 'BEGIN { exit !(d >= 1.5) }'; then
    [[ "$(figure set_targets)" -ge 1 ]] ||
        fail "the pool never set the target to the rig's rate ($pool_mhs MH/s, $bits_off bits from the start's)"
fi
# A few a second at most (the first 2 s at the demo's start target included), never the
# hundred and more of a fixed easy target that hid the rate lines.
[[ "$submits" -ge 1 && "$submits" -le $((8 * seconds)) ]] || fail "$submits shares in $seconds s"
[[ "$failures" -eq 0 ]] || { cat "$out" >&2; exit 1; }
echo "demo-run-check: ok"
