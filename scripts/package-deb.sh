#!/usr/bin/env bash
# Makes the Debian package of a release build: BUILD_DIR/vl-gpu-miner_<version>_<arch>.deb,
# with the pool, port and dev-fee wallet that BUILD_DIR was configured with.
#
#   scripts/package-deb.sh [BUILD_DIR]      (default: $BUILD_DIR or build)
#
# A BUILD_DIR that does not exist yet is configured as a Release build; an existing one must
# be a Release build without sanitizers. Prints the path of the package last.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-${BUILD_DIR:-build}}

if [[ ! -f "$BUILD_DIR/CMakeCache.txt" ]]; then
    cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release
fi
cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$BUILD_DIR/CMakeCache.txt"; }
if [[ "$(cache_value CMAKE_BUILD_TYPE)" != Release || -n "$(cache_value VL_SANITIZE)" ]]; then
    echo "package-deb: $BUILD_DIR is not a plain Release build (CMAKE_BUILD_TYPE=Release," \
        "VL_SANITIZE empty)" >&2
    exit 2
fi

# Only the program goes into the package (its manual page is made when BUILD_DIR is
# configured): the tests and the other programs are not built for it.
echo "package-deb: building vl-gpu-miner in $BUILD_DIR"
cmake --build "$BUILD_DIR" -j"${JOBS:-$(nproc)}" --target vl-gpu-miner
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$BUILD_DIR/CPackConfig.cmake")
arch=$(dpkg --print-architecture)
deb="$BUILD_DIR/vl-gpu-miner_${version}_${arch}.deb"
rm -f "$deb"
echo "package-deb: making $deb"
(cd "$BUILD_DIR" && cpack -G DEB --config CPackConfig.cmake)
[[ -f "$deb" ]] || { echo "package-deb: cpack made no $deb" >&2; exit 1; }
echo "$deb"
