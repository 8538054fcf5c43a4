#!/usr/bin/env bash
# Makes the portable release of a build's pool: BUILD_DIR/vl-gpu-miner-<version>-linux-x86_64.tar.gz,
# one folder of that name holding
#   vl-gpu-miner                 the program, for any x86-64 Linux with glibc 2.31 or later;
#   lib/libvulkan.so.1           Debian 11's Vulkan loader, used where the machine has none;
#   vl-gpu-miner.1               the manual page;
#   README, LICENSE, licenses/   what it is and how to run it; the licences of what it holds;
#   prometheus/                  the alerting rules.
# The program has the pool, port and dev-fee wallet that BUILD_DIR was configured with; how it is
# built is in tools/portable-build.sh. It is checked as it is packed: no glibc symbol newer than
# 2.31 (objdump -T), no shared library but glibc's own (readelf -d), no RUNPATH.
#
#   scripts/package-tarball.sh [BUILD_DIR]      (default: $BUILD_DIR or build)
#
# A BUILD_DIR that does not exist yet is configured as a Release build. The first run makes the
# Debian 11 root the build needs (mmdebstrap: as root, or where user namespaces are allowed; a few
# minutes), later runs reuse it. Prints the path of the tarball last.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tools/portable-build.sh
source tools/portable-build.sh
BUILD_DIR=${1:-${BUILD_DIR:-build}}

configure_if_needed "$BUILD_DIR"
portable_make_release "$BUILD_DIR"
echo "$portable_tarball"
