#!/usr/bin/env bash
# The service under a real systemd: a Debian 12 root (made once by mmdebstrap and kept in the
# cache folder) booted with systemd-nspawn, the Debian package of the release build installed
# in it, and its unit run with the loopback program against the pool simulator outside the
# container (scripts/systemd-check.sh --help for the options). It checks that:
#   - the unit reaches "active (running)" as Type=notify, and systemctl status shows the
#     miner's STATUS line;
#   - a miner frozen inside a batch is killed by the watchdog and started again;
#   - a card lost for good (status 4, --exit-on-lost-card from the defaults file) starts it
#     again;
#   - an argument error (status 2) does not.
# Needs root, systemd-nspawn (Debian package systemd-container) and mmdebstrap; the cache
# folder is ${VL_CACHE_DIR:-$HOME/.cache/vl-gpu-miner}. Exit status 0 when every check holds,
# 1 otherwise, 2 on a usage error.
set -euo pipefail

# shellcheck source=tools/sim-harness.sh
source "$(dirname "$0")/../tools/sim-harness.sh"
script_arguments=("$@")
cd "$(dirname "$0")/.."

runner_about "Runs the package's unit under systemd in a container (see the head of the script)."
runner_without_miner_options
runner_options "$@"

cache="${VL_CACHE_DIR:-$HOME/.cache/vl-gpu-miner}"
root="$cache/bookworm-systemd-root"
wallet="$TEST_WALLET"
name="$harness_name"
say() { echo "$name: $*"; }
failures=0
check() {  # description, command...
    local what="$1"
    shift
    if "$@"; then say "ok: $what"; else say "FAILED: $what"; failures=$((failures + 1)); fi
}

[[ "$(id -u)" -eq 0 ]] || { say "needs root (systemd-nspawn)"; exit 1; }
command -v systemd-nspawn >/dev/null || { say "no systemd-nspawn (Debian package systemd-container)"; exit 1; }

# Before the run moves into a network namespace of its own (which reaches no package mirror):
# the package, and the root with the packages it depends on, systemd to boot and lavapipe to
# mine on (udev makes the render group the unit's SupplementaryGroups= names), made again when
# that list changes.
if [[ "${VL_PRIVATE_LOOPBACK:-}" != entered ]]; then
    deb="$(scripts/package-deb.sh "$build" | tail -n 1)"
    depends="$(dpkg-deb -f "$deb" Depends | sed 's/([^)]*)//g; s/[[:space:]]//g')"
    include="systemd,systemd-sysv,dbus,udev,mesa-vulkan-drivers,$depends"
    if [[ ! -f "$root/.vl-include" || "$(cat "$root/.vl-include")" != "$include" ]]; then
        say "making the Debian 12 root in $root (once)"
        rm -rf "$root"
        mkdir -p "$cache"
        mmdebstrap --quiet --variant=minbase --include="$include" bookworm "$root"
        echo "$include" >"$root/.vl-include"
    fi
fi
private_loopback "${script_arguments[@]}"
deb="$(ls "$build"/vl-gpu-miner_*.deb | head -n 1)"
programs_in_build "$build"

harness_begin
container="$work/root"
nspawn_pid=""
stop_container() {
    if [[ -n "$nspawn_pid" ]] && kill -0 "$nspawn_pid" 2>/dev/null; then
        kill -TERM "$nspawn_pid" 2>/dev/null || true
        for _ in $(seq 100); do kill -0 "$nspawn_pid" 2>/dev/null || break; sleep 0.1; done
        kill -KILL "$nspawn_pid" 2>/dev/null || true
    fi
    harness_cleanup
}
trap stop_container EXIT

# A copy of the root for this run, with the package installed and the loopback program beside
# it; the unit's drop-in runs that program instead, on the software card.
cp -a --reflink=auto "$root" "$container"
cp "$deb" "$container/tmp/miner.deb"
chroot "$container" dpkg -i /tmp/miner.deb >/dev/null
install -m 0755 "$miner" "$container/usr/local/bin/vl-gpu-miner-loopback"
sed -i "s/^VL_WALLET=.*/VL_WALLET=$wallet/" "$container/etc/default/vl-gpu-miner"
dropins="$container/etc/systemd/system/vl-gpu-miner@rig1.service.d"
mkdir -p "$dropins"
cat >"$dropins/loopback.conf" <<'EOF'
[Service]
ExecStart=
ExecStart=/usr/local/bin/vl-gpu-miner-loopback --wallet ${VL_WALLET} --rig %I $VL_EXTRA_ARGS $VL_API_ARGS
Environment=VL_GPU_ALLOW_CPU=1
# Shorter than the unit's, so that the run stays short: the watchdog in 20 s, a restart after 2.
WatchdogSec=20s
RestartSec=2s
EOF

start_simulator --host 127.0.0.1 --port "$port" --zero-bits 18 --job-interval 5 \
    --worker "$wallet.rig1" --duration 900

systemd-nspawn --quiet --register=no --keep-unit -D "$container" --boot >"$work/boot.log" 2>&1 &
nspawn_pid=$!
leader=""
for _ in $(seq 300); do
    leader="$(pgrep -P "$nspawn_pid" || true)"
    if [[ -n "$leader" ]] && nsenter -t "$leader" -a systemctl is-system-running 2>/dev/null |
        grep -qE '^(running|degraded)$'; then
        break
    fi
    sleep 0.2
done
[[ -n "$leader" ]] || { say "the container did not boot"; cat "$work/boot.log"; exit 1; }
inside() { nsenter -t "$leader" -a "$@"; }
say "systemd $(inside systemctl --version | head -n 1 | cut -d' ' -f2) booted in the container"

unit=vl-gpu-miner@rig1.service
show() { inside systemctl show -p "$1" --value "$unit"; }
wait_for() {  # seconds, description, command...
    local seconds="$1" what="$2"
    shift 2
    for _ in $(seq $((seconds * 5))); do
        if "$@" >/dev/null 2>&1; then return 0; fi
        sleep 0.2
    done
    say "gave up waiting ${seconds}s for: $what"
    return 1
}
mining_status() { show StatusText | grep -q '^1 of 1 cards mining, '; }
restarted() { [[ "$(show NRestarts)" -gt "$1" && "$(show ActiveState)" == active ]]; }
set_fault() {  # the test variables of the unit's next start, or none
    if [[ $# -eq 0 ]]; then
        rm -f "$dropins/fault.conf"
    else
        printf '[Service]\n' >"$dropins/fault.conf"
        printf 'Environment=%s\n' "$@" >>"$dropins/fault.conf"
    fi
    inside systemctl daemon-reload
}

# 1. Ready as Type=notify, with the miner's status line.
started=$(date +%s)
check "the unit starts (Type=notify: systemctl start returns after READY=1)" \
    inside systemctl start "$unit"
check "it is active (running)" test "$(show ActiveState)/$(show SubState)" = active/running
check "its type is notify" test "$(show Type)" = notify
check "the defaults file gives it --pool-timeout 60" inside sh -c \
    "tr '\\0' ' ' </proc/\$(systemctl show --property=MainPID --value $unit)/cmdline | grep -q -e '--pool-timeout 60'"
check "systemctl status shows the miner's STATUS line after a report" \
    wait_for 30 "a status line" mining_status
inside systemctl status --no-pager --lines=0 "$unit" | sed "s/^/$name:   /" || true
say "started in $(($(date +%s) - started)) s"

# 2. Frozen inside a batch: the pings stop once the batch is past its bound, the watchdog ends
# the miner, and systemd starts it again.
set_fault VL_TEST_FAIL_CARD=0:60:freeze
inside systemctl restart "$unit" || true  # a start by hand sets NRestarts back to 0
restarts=$(show NRestarts)
frozen=$(date +%s)
check "a frozen miner is killed by the watchdog and started again" \
    wait_for 150 "a restart after the watchdog" restarted "$restarts"
check "the journal names the watchdog" \
    sh -c "nsenter -t $leader -a journalctl -u $unit --no-pager | grep -q 'Watchdog timeout'"
say "restarted by the watchdog $(($(date +%s) - frozen)) s after the frozen start"
set_fault

# 3. A card lost for good: status 4 (--exit-on-lost-card in the defaults file), started again.
set_fault VL_TEST_FAIL_CARD=0:10:stuck:2 VL_TEST_RECOVERY_WAIT_MS=0
inside systemctl restart "$unit" || true
restarts=$(show NRestarts)
check "a card lost for good ends the miner with status 4 and systemd starts it again" \
    wait_for 150 "a restart after status 4" restarted "$restarts"
check "the journal shows status 4" \
    sh -c "nsenter -t $leader -a journalctl -u $unit --no-pager | grep -q 'status=4/'"
set_fault

# 4. An argument error (status 2) is not retried.
inside systemctl stop "$unit" || true
inside systemctl reset-failed "$unit" 2>/dev/null || true
set_fault
sed -i "s/^VL_WALLET=.*/VL_WALLET=not-a-wallet/" "$container/etc/default/vl-gpu-miner"
inside systemctl start "$unit" 2>/dev/null || true
sleep 5
check "an argument error (status 2) stops the unit for good" \
    test "$(show ActiveState)/$(show ExecMainStatus)/$(show NRestarts)" = failed/2/0

inside journalctl -u "$unit" --no-pager | grep -E 'Watchdog|status=|Started|Scheduled restart' |
    sed "s/^/$name: journal: /" | tail -n 20 || true
if [[ "$failures" -eq 0 ]]; then
    say "ok"
    exit 0
fi
say "$failures check(s) failed"
exit 1
