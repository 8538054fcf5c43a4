#!/usr/bin/env bash
# scripts/install-deps.sh on a machine where packages are missing, with stand-ins for the
# system's commands (id, dpkg-query, apt-get, sudo) on a PATH of their own: as root it installs
# them itself; as a user it goes through sudo; as a user without sudo it installs nothing and
# says what to run as root; without dpkg-query and apt-get it names the packages it needs.
set -euo pipefail
script="$(cd "$(dirname "$0")/../.." && pwd)/scripts/install-deps.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "install-deps-check: FAILED: $*" >&2; failures=$((failures + 1)); }

# A PATH of bash and the stand-ins only; every stand-in notes how it was called in calls.txt.
stand_in_path() {  # uid [sudo] [no-debian]
    local bin="$work/bin-$*"
    bin="${bin// /-}"
    mkdir -p "$bin"
    ln -sf "$(command -v bash)" "$bin/bash"
    printf '#!/bin/bash\n[[ "$1" == -u ]] && echo %s\n' "$1" >"$bin/id"
    if [[ " $* " != *" no-debian "* ]]; then
        printf '#!/bin/bash\necho "dpkg-query $*" >>%s/calls.txt\necho "deinstall ok config-files"\n' \
            "$work" >"$bin/dpkg-query"
        printf '#!/bin/bash\necho "apt-get $*" >>%s/calls.txt\n' "$work" >"$bin/apt-get"
    fi
    if [[ " $* " == *" sudo "* ]]; then
        printf '#!/bin/bash\necho "sudo $*" >>%s/calls.txt\n' "$work" >"$bin/sudo"
    fi
    chmod +x "$bin"/*
    echo "$bin"
}

run() {  # expected-status stand-in-arguments...
    local expected="$1" status=0
    shift
    rm -f "$work/calls.txt"
    PATH="$(stand_in_path "$@")" "$script" --run >"$work/out" 2>"$work/err" || status=$?
    [[ "$status" == "$expected" ]] || fail "$*: status $status, not $expected: $(cat "$work/err")"
    touch "$work/calls.txt"
}

run 0 0
grep -qx 'apt-get update' "$work/calls.txt" || fail "as root: no apt-get update"
grep -q '^apt-get install -y --no-install-recommends build-essential ' "$work/calls.txt" ||
    fail "as root: no apt-get install: $(cat "$work/calls.txt")"

run 0 1000 sudo
grep -qx 'sudo env DEBIAN_FRONTEND=noninteractive apt-get update' "$work/calls.txt" ||
    fail "as a user with sudo: $(cat "$work/calls.txt")"
grep -q '^apt-get' "$work/calls.txt" && fail "as a user with sudo: apt-get without sudo"

run 1 1000
grep -q '^apt-get\|^sudo' "$work/calls.txt" && fail "without sudo: it tried to install"
grep -q 'there is no sudo (Debian package sudo). As root, run:' "$work/err" ||
    fail "without sudo: $(cat "$work/err")"
grep -qx '    apt-get update && apt-get install -y --no-install-recommends build-essential .*iproute2 util-linux' \
    "$work/err" || fail "without sudo, no command to run as root: $(cat "$work/err")"

run 1 1000 sudo no-debian
grep -q 'needs a Debian system (dpkg-query and apt-get); the packages, by their Debian names: build-essential ' \
    "$work/err" || fail "without Debian's tools: $(cat "$work/err")"

echo "--- as a user without sudo, install-deps.sh --run said:"
run 1 1000
cat "$work/err"
[[ "$failures" -eq 0 ]] || exit 1
echo "install-deps-check: ok"
