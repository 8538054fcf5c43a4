#!/usr/bin/env bash
# Installs the Debian packages that building, testing, packaging and running the miner need
# (clang-14, its sanitizer and libFuzzer runtimes and llvm-14's symbolizer serve the fuzz
# targets; the Khronos validation layer serves the validation stage; dpkg-dev, lintian,
# devscripts' hardening-check, man-db, groff and systemd's systemd-analyze serve the Debian
# package and its checks; prometheus's promtool tests the alerting rules and the metrics, its
# server and curl and jq serve the prometheus stage; libmicrohttpd and nlohmann-json serve the
# status endpoint and the pool simulator; wrk floods the endpoint in bench/endpoint-attacks.sh;
# chromium opens the status page in the browser test;
# iproute2's ip brings up the loopback of the scripts' private network namespaces; mmdebstrap
# makes the Debian 13 root whose Mesa vl-isa-report --trixie compares with this machine's, and
# the Debian 11 root that clang-14 builds the portable release against and that its checks run
# it in). Does nothing when every one of them is installed
# already.
set -euo pipefail
PACKAGES=(
    build-essential cmake pkg-config ccache
    libgtest-dev libgmock-dev libbenchmark-dev
    librust-blake3-dev b3sum
    libvulkan-dev mesa-vulkan-drivers glslang-tools vulkan-validationlayers
    clang-14 libclang-rt-14-dev llvm-14
    dpkg-dev lintian devscripts binutils gzip man-db groff-base systemd systemd-container
    prometheus curl jq libmicrohttpd-dev nlohmann-json3-dev chromium wrk
    iproute2 util-linux
    mmdebstrap
)

missing=()
for package in "${PACKAGES[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
if [[ ${#missing[@]} -eq 0 ]]; then
    echo "install-deps: all ${#PACKAGES[@]} packages are installed"
    exit 0
fi
echo "install-deps: installing ${missing[*]}"

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${PACKAGES[@]}"
