#!/usr/bin/env bash
# Checks the Debian package of the release build the way an administrator meets it, on this
# machine (as root: it installs the package and removes it again):
#   - builds it (scripts/package-deb.sh BUILD_DIR) and prints its control data;
#   - lintian reports no error (its warnings and notes are printed);
#   - dpkg -i installs it (apt-get install -f brings missing dependencies);
#   - the installed program has the hardening of a Debian package (hardening-check) and answers
#     from the PATH: --version, and --list-gpus on the software adapter;
#   - man -w finds the manual page, which renders without a warning;
#   - systemd-analyze verify has nothing to say about the unit, and its exposure is at most 1.6;
#   - dpkg -r removes every file but the defaults file (a conffile), dpkg -P that one too.
#
#   scripts/package-check.sh [--build BUILD_DIR]      (default: build)
#
# The package must not be on the machine before; whatever happens, it is purged at the end.
set -euo pipefail
# shellcheck source=tools/sim-harness.sh
source "$(dirname "$0")/../tools/sim-harness.sh"
cd "$(dirname "$0")/.."
runner_about "Checks the Debian package of the release build (see the head of the script)."
runner_without_port
runner_without_miner_options
runner_options "$@"
BUILD_DIR="$build"
PACKAGE=vl-gpu-miner
MAX_EXPOSURE=1.6
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

step() { echo "--- package-check: $*"; }
package_status() { dpkg-query -W -f='${Status}' "$PACKAGE" 2>/dev/null || true; }

case "$(package_status)" in
    "" | *not-installed) ;;
    *) fail "$PACKAGE is already on this machine ($(package_status)); remove it first: dpkg -P $PACKAGE" ;;
esac

installed=0
purge_on_exit() {
    if [[ $installed == 1 ]]; then $SUDO dpkg -P "$PACKAGE" >/dev/null 2>&1 || true; fi
}
trap purge_on_exit EXIT

step "building the package"
log="$BUILD_DIR/package-deb.log"
mkdir -p "$BUILD_DIR"
if ! scripts/package-deb.sh "$BUILD_DIR" >"$log" 2>&1; then
    cat "$log"
    fail "the package build failed"
fi
deb=$(tail -n 1 "$log")
echo "$deb"
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"

step "lintian"
# lintian refuses nothing as root here; --fail-on error makes only errors fatal.
lintian --display-info --fail-on error "$deb" || fail "lintian reports an error"

step "dpkg -i"
installed=1
if ! $SUDO dpkg -i "$deb"; then
    echo "package-check: dpkg -i left dependencies missing; apt-get install -f"
    $SUDO apt-get install -f -y --no-install-recommends
fi
[[ "$(package_status)" == "install ok installed" ]] || fail "$PACKAGE is not installed: $(package_status)"

step "hardening of the installed program"
# The ELF mark of control-flow protection (IBT, SHSTK) needs every object linked in to carry
# it, and Debian 12's C start files (crt1.o, crti.o) do not: no program of Debian 12 has the
# mark, so hardening-check is told not to ask for it. On x86-64 the instructions are counted
# instead: -fcf-protection starts every function that may be called indirectly with endbr64
# (hundreds here, against the start files' two without it).
hardening-check --nocfprotection /usr/bin/vl-gpu-miner || fail "the installed program lacks hardening"
if [[ "$(dpkg --print-architecture)" == amd64 ]]; then
    marks=$(objdump -d --no-show-raw-insn /usr/bin/vl-gpu-miner | grep -c endbr64 || true)
    echo " endbr64 instructions: $marks"
    ((marks >= 100)) || fail "the installed program was not built with -fcf-protection"
fi

step "the installed program from the PATH"
program=$(command -v vl-gpu-miner) || fail "vl-gpu-miner is not on the PATH"
[[ "$program" == /usr/bin/vl-gpu-miner ]] || fail "vl-gpu-miner on the PATH is $program"
version=$(cd / && vl-gpu-miner --version) || fail "vl-gpu-miner --version failed"
echo "$ vl-gpu-miner --version"
echo "$version"
[[ "$version" =~ ^k7-gpu/[0-9]+\.[0-9]+$ ]] || fail "unexpected version text: $version"
package_version=$(dpkg-query -W -f '${Version}' vl-gpu-miner)
[[ "$version" == "k7-gpu/$package_version" ]] ||
    fail "the agent text $version does not carry the package version $package_version"
listing=$(cd / && VL_GPU_ALLOW_CPU=1 vl-gpu-miner --list-gpus) || fail "vl-gpu-miner --list-gpus failed"
echo "$ VL_GPU_ALLOW_CPU=1 vl-gpu-miner --list-gpus"
echo "$listing"
grep -Eq 'classification: .* would use [1-9][0-9]* GPU\(s\)$' <<<"$listing" ||
    fail "--list-gpus found no adapter to use"

step "manual page"
page=$(man -w vl-gpu-miner) || fail "man -w vl-gpu-miner finds no page"
echo "$page"
[[ "$page" == /usr/share/man/man1/vl-gpu-miner.1.gz ]] || fail "unexpected manual page $page"
warnings=$({ zcat "$page" | groff -man -ww -z; } 2>&1)
[[ -z "$warnings" ]] || fail "groff warns about the manual page: $warnings"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
[[ -z "$warnings" ]] || fail "man warns about the manual page: $warnings"

step "systemd unit"
unit=$(dpkg -L "$PACKAGE" | grep '/vl-gpu-miner@\.service$') || fail "the package has no unit"
echo "$unit"
verified=$(systemd-analyze verify vl-gpu-miner@ci.service 2>&1) ||
    fail "systemd-analyze verify failed: $verified"
[[ -z "$verified" ]] || fail "systemd-analyze verify has something to say: $verified"
security=$(systemd-analyze security --offline=true --no-pager "$unit" 2>&1) ||
    fail "systemd-analyze security failed: $security"
overall=$(grep 'Overall exposure level' <<<"$security") || fail "no exposure level in: $security"
echo "$overall"
exposure=$(sed -E 's/.*: ([0-9]+\.[0-9]+).*/\1/' <<<"$overall")
awk -v e="$exposure" -v max="$MAX_EXPOSURE" 'BEGIN { exit !(e <= max) }' ||
    fail "exposure $exposure is above $MAX_EXPOSURE"

step "dpkg -r, then dpkg -P"
mapfile -t paths < <(dpkg -L "$PACKAGE")
conffiles=$(dpkg-query -W -f='${Conffiles}' "$PACKAGE" | awk '{ print $1 }')
files=()
for path in "${paths[@]}"; do
    # Not the folders, nor links to folders (/lib on a merged /usr).
    if [[ (-f "$path" || -L "$path") && ! -d "$path" ]]; then files+=("$path"); fi
done
$SUDO dpkg -r "$PACKAGE"
[[ "$(package_status)" == "deinstall ok config-files" ]] ||
    fail "after dpkg -r the package is in state: $(package_status)"
for path in "${files[@]}"; do
    if grep -qxF "$path" <<<"$conffiles"; then
        [[ -f "$path" ]] || fail "dpkg -r removed the conffile $path"
    elif [[ -e "$path" || -L "$path" ]]; then
        fail "dpkg -r left $path"
    fi
done
for path in "${paths[@]}"; do
    if [[ "$path" == *vl-gpu-miner* && -d "$path" ]]; then fail "dpkg -r left the folder $path"; fi
done
$SUDO dpkg -P "$PACKAGE"
installed=0
case "$(package_status)" in
    "" | *not-installed) ;;
    *) fail "after dpkg -P the package is in state: $(package_status)" ;;
esac
while read -r conffile; do
    [[ -z "$conffile" || ! -e "$conffile" ]] || fail "dpkg -P left $conffile"
done <<<"$conffiles"
echo "package-check: ${#files[@]} files installed and removed; $overall"
