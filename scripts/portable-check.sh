#!/usr/bin/env bash
# Checks the portable release where its users run it (the test stage "portable"): makes it as
# scripts/package-tarball.sh does (which checks the program's glibc versions and shared
# libraries), unpacks it in the Debian 11 root of tools/portable-build.sh (glibc 2.31, libvulkan1,
# mesa-vulkan-drivers) and runs it there by chroot, with nothing of this machine but the kernel
# and the network:
#   - --version prints the agent text;
#   - --list-gpus lists lavapipe, through the root's own Vulkan loader;
#   - with the root's loader hidden, through the copy in the release's lib/;
#   - with no Vulkan driver, and with no loader at all, it says which packages give them and
#     still ends normally;
#   - the loopback program of the same portable build mines for MINE_SECONDS (default 30, from
#     its first batch) in the root against the pool simulator running outside it: shares
#     accepted, none invalid.
# Needs root (chroot, mount namespaces). The logs stay in BUILD_DIR/portable/check.
#
#   scripts/portable-check.sh [--build BUILD_DIR]      (default: build)
set -euo pipefail
# shellcheck source=tools/sim-harness.sh
source "$(dirname "$0")/../tools/sim-harness.sh"
# shellcheck source=tools/portable-build.sh
source "$(dirname "$0")/../tools/portable-build.sh"
[[ "$(id -u)" -eq 0 ]] || fail "needs root (it runs in a Debian 11 root by chroot)"
# The root is made (the first time) before the run moves to a network namespace of its own,
# which has no way to the mirror.
portable_make_root
private_loopback "$@"
cd "$(dirname "$0")/.."
runner_about "Checks the portable release in a Debian 11 root (see the head of the script)."
runner_without_port  # the loopback pool's port is the portable build's
runner_without_miner_options
runner_options "$@"
BUILD_DIR="$build"
MINE_SECONDS=${MINE_SECONDS:-30}
WALLET="$TEST_WALLET"

step() { echo "--- portable-check: $*"; }

step "building the release"
started=$(date +%s)
configure_if_needed "$BUILD_DIR"
portable_make_release "$BUILD_DIR"
tarball="$portable_tarball"
echo "$(basename "$tarball"): $(stat -c %s "$tarball") bytes, made in $(($(date +%s) - started)) s"
tar -tvzf "$tarball"
portable_check_setup "$BUILD_DIR" "$portable_dir/check"

harness_begin
# The release is unpacked inside the root, in a folder removed again on any exit.
inside=$(mktemp -d "$portable_root/tmp/vl-portable-check.XXXXXX")
trap 'portable_stop_group; harness_cleanup; rm -rf "$inside"' EXIT
tar -xzf "$tarball" -C "$inside"
release="${inside#"$portable_root"}/$(basename "$tarball" .tar.gz)"
install -m 755 "$portable_programs/vl-gpu-miner-loopback" "$portable_root$release/"
system_loader=$(readlink -f "$portable_root/usr/lib/x86_64-linux-gnu/libvulkan.so.1")
system_loader="${system_loader#"$portable_root"}"

# The loader a --list-gpus run opened, from the dynamic linker's account of it (LD_DEBUG=libs).
loader_used() {  # debug log
    sed -n 's/.*calling init: \(.*libvulkan\.so\.1[.0-9]*\)$/\1/p' "$1" | head -n 1
}

step "--version in Debian 11 ($(cat "$portable_root/etc/debian_version"), glibc $(readlink "$portable_root/lib/x86_64-linux-gnu/libc.so.6" | sed 's/libc-\(.*\)\.so/\1/'))"
version=$(portable_in_root "$release/vl-gpu-miner" --version) || fail "--version failed"
echo "$version"
[[ "$version" == "k7-gpu/$portable_version" ]] || fail "--version printed: $version"

step "--list-gpus through the root's own Vulkan loader"
portable_in_root LD_DEBUG=libs VL_GPU_ALLOW_CPU=1 "$release/vl-gpu-miner" --list-gpus \
    >"$logs/list.out" 2>"$logs/list.err" || fail "--list-gpus failed: $(cat "$logs/list.err")"
cat "$logs/list.out"
grep -Eq '\[adapter[0-9]+\] llvmpipe .* type=Cpu$' "$logs/list.out" || fail "lavapipe is not listed"
grep -Eq 'would use [1-9][0-9]* GPU\(s\)$' "$logs/list.out" || fail "no adapter would be used"
used=$(loader_used "$logs/list.err")
echo "Vulkan loader used: $used"
[[ "$used" == "$system_loader" || "$used" == /lib/*/libvulkan.so.1* || "$used" == /usr/lib/*/libvulkan.so.1* ]] ||
    fail "the root's own loader was not the one used ($used)"

step "--list-gpus with the root's loader hidden: the release's own"
portable_in_root --hide "$system_loader" LD_DEBUG=libs VL_GPU_ALLOW_CPU=1 "$release/vl-gpu-miner" --list-gpus \
    >"$logs/fallback.out" 2>"$logs/fallback.err" || fail "--list-gpus failed: $(cat "$logs/fallback.err")"
grep -Eq '\[adapter[0-9]+\] llvmpipe .* type=Cpu$' "$logs/fallback.out" ||
    fail "lavapipe is not listed: $(cat "$logs/fallback.out")"
used=$(loader_used "$logs/fallback.err")
echo "Vulkan loader used: $used"
[[ "$used" == "$release/lib/libvulkan.so.1" ]] || fail "the release's loader was not the one used ($used)"

step "--list-gpus without any Vulkan driver, then without any Vulkan loader"
portable_in_root VK_ICD_FILENAMES=/nonexistent/icd.json VK_DRIVER_FILES=/nonexistent/icd.json \
    "$release/vl-gpu-miner" --list-gpus >"$logs/no-driver.out" 2>&1 ||
    fail "--list-gpus without a driver did not end normally: $(cat "$logs/no-driver.out")"
grep 'no Vulkan driver found' "$logs/no-driver.out" || fail "no word of the missing driver: $(cat "$logs/no-driver.out")"
grep -q 'mesa-vulkan-drivers' "$logs/no-driver.out" || fail "the packages are not named"
portable_in_root --hide "$system_loader" --hide "$release/lib/libvulkan.so.1" \
    "$release/vl-gpu-miner" --list-gpus >"$logs/no-loader.out" 2>&1 ||
    fail "--list-gpus without a loader did not end normally: $(cat "$logs/no-loader.out")"
grep 'no usable Vulkan loader' "$logs/no-loader.out" || fail "no word of the missing loader: $(cat "$logs/no-loader.out")"
grep -q 'libvulkan1' "$logs/no-loader.out" || fail "the loader's package is not named"

step "the loopback program mining ${MINE_SECONDS} s in the root against the simulator outside it"
start_simulator --host 127.0.0.1 --port "$port" --zero-bits 20 --job-interval 5 \
    --duration $((MINE_SECONDS + 120)) --worker "$WALLET.portable"
# In a process group of its own, stopped as a whole (the program runs under chroot).
portable_start_group portable_in_root VL_GPU_ALLOW_CPU=1 "$release/vl-gpu-miner-loopback" \
    --wallet "$WALLET" --rig portable --auto-geometry >"$logs/miner.out" 2>"$logs/miner.err"
# The 30 s count from the card's first batch.
mine_ok=0
{ wait_for_mining "$logs/miner.out" && mine_for "$MINE_SECONDS"; } || mine_ok=1
portable_stop_group
stop_both
cp "$work/sim.out" "$logs/sim.out"
accepted=$(sim_figure accepted)
echo "shares accepted: ${accepted:-none} (+ dev fee $(sim_figure accepted_devfee)), rejected: $(sim_figure rejected), invalid: $(sim_figure invalid)"
grep -E '\| total ' "$logs/miner.out" | tail -n 1 || true
if [[ "$mine_ok" -ne 0 || -z "$accepted" || "$accepted" -eq 0 || "$(sim_figure invalid)" != 0 ]]; then
    tail -n 30 "$logs/miner.out" "$logs/miner.err" >&2
    fail "the mining run failed (logs in $logs)"
fi
echo "portable-check: passed (logs in $logs)"
