#!/usr/bin/env bash
# Installs the Debian packages the project needs. Does nothing when they are installed already.
#
#   scripts/install-deps.sh          all of them: building, testing, packaging (CI, scripts/test.sh)
#   scripts/install-deps.sh --run    only what building and running the miner and the pool
#                                    simulator need (the demo): compilers, CMake, the BLAKE3
#                                    sources, Vulkan's loader, headers and shader compiler,
#                                    lavapipe, libmicrohttpd, nlohmann-json, and iproute2's ip for
#                                    the loopback of a private network namespace
#
# The rest serve the tests and the packages: clang-14, its sanitizer and libFuzzer runtimes and
# llvm-14's symbolizer the fuzz targets; the Khronos validation layer the validation stage;
# dpkg-dev, lintian, devscripts' hardening-check, man-db, groff and systemd's systemd-analyze
# the Debian package and its checks; prometheus's promtool tests the alerting rules and the
# metrics, its server and curl and jq serve the prometheus stage; wrk floods the endpoint in
# bench/endpoint-attacks.sh; chromium opens the status page in the browser test; mmdebstrap
# makes the Debian 13 root whose Mesa vl-isa-report --trixie compares with this machine's, and
# the Debian 11 root that clang-14 builds the portable release against and that its checks run
# it in; shellcheck checks the scripts.
set -euo pipefail
RUN_PACKAGES=(
    build-essential cmake pkg-config
    librust-blake3-dev
    libvulkan-dev mesa-vulkan-drivers glslang-tools
    libmicrohttpd-dev nlohmann-json3-dev
    iproute2 util-linux
)
TEST_PACKAGES=(
    ccache
    libgtest-dev libgmock-dev libbenchmark-dev
    b3sum
    vulkan-validationlayers
    clang-14 libclang-rt-14-dev llvm-14
    dpkg-dev lintian devscripts binutils gzip man-db groff-base systemd systemd-container
    prometheus curl jq chromium wrk
    mmdebstrap shellcheck
)

case "${1:-}" in
    "") PACKAGES=("${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
    --run) PACKAGES=("${RUN_PACKAGES[@]}") ;;
    *) echo "usage: scripts/install-deps.sh [--run]" >&2; exit 2 ;;
esac

if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
    echo "install-deps: this needs a Debian system (dpkg-query and apt-get); the packages, by" \
        "their Debian names: ${PACKAGES[*]}" >&2
    exit 1
fi
missing=()
for package in "${PACKAGES[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
if [[ ${#missing[@]} -eq 0 ]]; then
    echo "install-deps: all ${#PACKAGES[@]} packages are installed"
    exit 0
fi

# Installing needs root: as root directly, else through sudo; without either, say what to run.
as_root=()
if [[ "$(id -u)" -ne 0 ]]; then
    if ! command -v sudo >/dev/null 2>&1; then
        {
            echo "install-deps: these packages are missing: ${missing[*]}"
            echo "install-deps: installing them needs root, and this user is not root and there" \
                "is no sudo (Debian package sudo). As root, run:"
            echo "    apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
            echo "install-deps: then run this again as this user."
        } >&2
        exit 1
    fi
    as_root=(sudo env DEBIAN_FRONTEND=noninteractive)  # sudo passes on no variable of ours
fi
echo "install-deps: installing ${missing[*]}${as_root:+ (through sudo)}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update
"${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
