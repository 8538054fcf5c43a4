#!/usr/bin/env bash
# Makes the portable release of a build's pool: BUILD_DIR/vl-gpu-miner-<version>-linux-x86_64.tar.gz,
# one folder of that name holding
#   vl-gpu-miner                 the program, for any x86-64 Linux with glibc 2.31 or later;
#   lib/libvulkan.so.1           Debian 11's Vulkan loader, used where the machine has none;
#   vl-gpu-miner.1               the manual page;
#   README, LICENSE, licenses/   what it is and how to run it; the licences of what it holds;
#   prometheus/                  the alerting rules.
# The program has the pool, port and dev-fee wallet that BUILD_DIR was configured with; how it is
# built is in tools/portable-build.sh. The program is checked as it is packed: no glibc symbol
# newer than 2.31 (objdump -T), no shared library but glibc's own (readelf -d), no RUNPATH.
#
#   scripts/package-tarball.sh [BUILD_DIR]      (default: $BUILD_DIR or build)
#
# A BUILD_DIR that does not exist yet is configured as a Release build. The first run makes the
# Debian 11 root the build needs (mmdebstrap, as root or where user namespaces are allowed; see
# tools/portable-build.sh); later runs reuse it. Prints the path of the tarball last; the
# unpacked folder stays in BUILD_DIR/portable/stage for the other packages.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tools/portable-build.sh
source tools/portable-build.sh
BUILD_DIR=${1:-${BUILD_DIR:-build}}

if [[ "$(uname -m)" != x86_64 ]]; then
    portable_fail "the portable release is built for x86-64 Linux, on x86-64 Linux"
fi
if [[ ! -f "$BUILD_DIR/CMakeCache.txt" ]]; then
    cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
portable_build_programs "$BUILD_DIR"

for program in vl-gpu-miner vl-gpu-miner-loopback; do
    portable_check_program "$portable_programs/$program"
done

name="vl-gpu-miner-$portable_version-linux-x86_64"
stage="$portable_dir/stage/$name"
rm -rf "$portable_dir/stage"
mkdir -p "$stage/lib" "$stage/licenses" "$stage/prometheus"

install -m 755 "$portable_programs/vl-gpu-miner" "$stage/vl-gpu-miner"
# The loader's library itself (libvulkan.so.1 is a link to it in the root), under its soname.
install -m 644 "$(readlink -f "$portable_root/usr/lib/x86_64-linux-gnu/libvulkan.so.1")" \
    "$stage/lib/libvulkan.so.1"
install -m 644 "$portable_dir/tree/packaging/vl-gpu-miner.1" "$stage/vl-gpu-miner.1"
install -m 644 LICENSE "$stage/LICENSE"
install -m 644 packaging/prometheus/vl-gpu-miner.rules.yml "$stage/prometheus/"

package_version() { dpkg-query --admindir="$portable_root/var/lib/dpkg" -W -f '${Version}' "$1"; }
blake3_dir=$(portable_cache_value "$portable_dir/tree" VL_BLAKE3_DIR)
install -m 644 "$blake3_dir/../LICENSE" "$stage/licenses/BLAKE3"
install -m 644 "$portable_root/usr/share/doc/libvulkan1/copyright" "$stage/licenses/libvulkan1"
install -m 644 "$portable_root$portable_microhttpd_prefix/usr/share/doc/libmicrohttpd-dev/copyright" \
    "$stage/licenses/libmicrohttpd"
install -m 644 "$portable_root/usr/share/common-licenses/LGPL-2.1" "$stage/licenses/LGPL-2.1"
install -m 644 "$portable_root/usr/share/doc/gcc-10-base/copyright" "$stage/licenses/gcc-runtime"

microhttpd_version=$(dpkg-deb -f "$portable_root$portable_microhttpd_prefix"/libmicrohttpd-dev_*.deb Version)
sed -e "s|@VERSION@|$portable_version|g" \
    -e "s|@POOL@|$(portable_cache_value "$portable_dir/tree" VL_POOL_HOST):$(portable_cache_value "$portable_dir/tree" VL_POOL_PORT)|g" \
    -e "s|@LIBVULKAN_VERSION@|$(package_version libvulkan1)|g" \
    -e "s|@MICROHTTPD_VERSION@|$microhttpd_version|g" \
    packaging/portable/README.in >"$stage/README"

tarball="$(cd "$BUILD_DIR" && pwd)/$name.tar.gz"
portable_pack "$stage" "$tarball"
echo "$tarball"
