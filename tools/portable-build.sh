# shellcheck shell=bash
# Shell functions of the portable build, shared by scripts/package-tarball.sh (which makes the
# release), scripts/package-hiveos.sh, scripts/package-mmpos.sh and the checks that run what they
# make (scripts/portable-check.sh, scripts/mining-os-check.sh). Sourced, not run.
#
# The portable program is built by this machine's clang-14 against a Debian 11 root as its
# sysroot (cmake/portable-toolchain.cmake): glibc 2.31 headers and libraries, GCC 10's C++ library
# linked in statically, Debian 11's static libmicrohttpd (below), and the Vulkan loader opened at
# run time (VL_VULKAN_AT_RUN_TIME). The root also holds what the checks run the program with:
# libvulkan1 (whose library the release ships beside the program), mesa-vulkan-drivers
# (lavapipe), curl and jq.
#
# Kept between runs, in ${VL_CACHE_DIR:-$HOME/.cache/vl-gpu-miner}:
#   bullseye-portable-root/          the root (mmdebstrap, about 450 MB), remade when the recipe
#                                    below changes (bullseye-portable-root.made-with says what it
#                                    was made with);
#   bullseye-portable-root/opt/vl-libmicrohttpd/   libmicrohttpd-dev's files, unpacked there.
# The build tree is BUILD_DIR/portable/tree. It sources tools/sim-harness.sh (cache_value,
# configure_if_needed).

# shellcheck source=tools/sim-harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/sim-harness.sh"

portable_cache_dir="${VL_CACHE_DIR:-$HOME/.cache/vl-gpu-miner}"
portable_root="$portable_cache_dir/bullseye-portable-root"
portable_microhttpd_prefix=/opt/vl-libmicrohttpd  # inside the root
PORTABLE_MIRROR=http://deb.debian.org/debian
PORTABLE_SECURITY_MIRROR=http://deb.debian.org/debian-security
PORTABLE_PACKAGES=libc6-dev,libstdc++-10-dev,nlohmann-json3-dev,libvulkan1,mesa-vulkan-drivers,curl,jq

portable_say() { echo "--- portable: $*"; }
portable_fail() {
    echo "portable: FAILED: $*" >&2
    exit 1
}

# The sources the root is made from: Debian 11 with its updates and security fixes.
portable_sources() {
    echo "deb $PORTABLE_MIRROR bullseye main"
    echo "deb $PORTABLE_MIRROR bullseye-updates main"
    echo "deb $PORTABLE_SECURITY_MIRROR bullseye-security main"
}

# What a root is made with; a root made otherwise is made again.
portable_root_recipe() {
    echo "mmdebstrap --variant=essential --include=$PORTABLE_PACKAGES bullseye"
    portable_sources
    echo "apt-get download libmicrohttpd-dev"
    echo "library links made relative"
}

# The root's links to libraries are absolute ("/lib/x86_64-linux-gnu/libdl.so.2"): as a sysroot,
# they would lead the linker to this machine's own libraries. Made relative, they lead to the
# same files inside the root and out of it.
portable_relative_links() {  # root
    local link target
    while IFS= read -r -d '' link; do
        target=$(readlink "$link")
        ln -sfn "$(realpath -s -m --relative-to="$(dirname "$link")" "$1$target")" "$link"
    done < <(find "$1/lib" "$1/lib64" "$1/usr/lib" -type l -lname '/*' -print0)
}

# Makes the root unless the cached one was made with the same recipe. mmdebstrap works in a
# folder of its own, renamed when it succeeded; one left by an interrupted run is removed first,
# unless something is still mounted in it.
portable_make_root() {
    local recipe="$portable_root.made-with" partial="$portable_root.partial"
    if [[ -d "$portable_root" && -f "$recipe" ]] && [[ "$(cat "$recipe")" == "$(portable_root_recipe)" ]]; then
        return 0
    fi
    mkdir -p "$portable_cache_dir"
    if [[ -e "$partial" ]]; then
        if grep -qF " $partial/" /proc/self/mounts || grep -qF " $partial " /proc/self/mounts; then
            portable_fail "$partial has file systems mounted in it (an interrupted mmdebstrap); unmount them and remove it"
        fi
        rm -rf "$partial"
    fi
    portable_say "making the Debian 11 root in $portable_root (mmdebstrap; a few minutes, once)"
    local sources=() attempt
    mapfile -t sources < <(portable_sources)
    # A second try after a failure: a mirror's index can be between updates for a moment.
    for attempt in 1 2; do
        # libmicrohttpd-dev is fetched, not installed (it would bring GnuTLS's development
        # files), by apt with the root's own configuration (mmdebstrap hands it to the hook).
        if mmdebstrap --variant=essential --include="$PORTABLE_PACKAGES" --quiet \
            --customize-hook="mkdir -p \"\$1$portable_microhttpd_prefix\" && cd \"\$1$portable_microhttpd_prefix\" && APT_CONFIG=\"\$MMDEBSTRAP_APT_CONFIG\" apt-get --quiet --yes download libmicrohttpd-dev >/dev/null" \
            bullseye "$partial" "${sources[@]}"; then
            break
        fi
        [[ "$attempt" -eq 1 ]] ||
            portable_fail "mmdebstrap could not make the root (is $PORTABLE_MIRROR reachable?)"
        if grep -qF " $partial" /proc/self/mounts; then
            portable_fail "mmdebstrap failed and left file systems mounted in $partial"
        fi
        rm -rf "$partial"
        portable_say "mmdebstrap failed; once more in 30 s"
        sleep 30
    done
    portable_relative_links "$partial"
    rm -rf "$portable_root" "$recipe"
    mv "$partial" "$portable_root"
    portable_root_recipe >"$recipe"
}

# The compiler as the root's builds use it, for builds outside CMake.
portable_cc() {
    echo "clang-14 --sysroot=$portable_root --gcc-toolchain=$portable_root/usr"
}

# Unpacks Debian 11's libmicrohttpd-dev in the root's /opt/vl-libmicrohttpd for the build:
# its static library and header, and a pkg-config file that the build finds. (Debian's source
# packages cannot be had from every mirror, so the library is not built again without HTTPS.)
# That library is built with HTTPS, which the program never asks for: the GnuTLS functions it
# names are defined by packaging/portable/gnutls-unused.c (the library's start-up calls
# gnutls_global_init, which succeeds; any other call aborts), compiled into a second library the
# pkg-config file lists, so that no TLS library is linked or shipped. Done again only when the
# package or that file changes.
portable_prepare_microhttpd() {
    local prefix="$portable_root$portable_microhttpd_prefix" deb recipe
    deb=$(find "$prefix" -maxdepth 1 -name 'libmicrohttpd-dev_*.deb' | sort | tail -n 1)
    [[ -n "$deb" ]] || portable_fail "no libmicrohttpd-dev package in $prefix"
    recipe="$(basename "$deb") $(sha256sum <packaging/portable/gnutls-unused.c | cut -c1-16) $(portable_cc)"
    if [[ "$(cat "$prefix/made-with" 2>/dev/null)" == "$recipe" ]]; then
        return 0
    fi
    portable_say "unpacking $(basename "$deb") for the build"
    rm -rf "${prefix:?}/usr" "${prefix:?}/lib"
    dpkg-deb -x "$deb" "$prefix"
    local libdir="$prefix/usr/lib/x86_64-linux-gnu"
    rm -f "$libdir/libmicrohttpd.so"  # a link to the shared library, which is not there
    mkdir -p "$prefix/lib"
    $(portable_cc) -O2 -fPIC -fstack-protector-strong -fcf-protection -c \
        packaging/portable/gnutls-unused.c -o "$prefix/lib/gnutls-unused.o"
    ar rcs "$libdir/libvl-gnutls-unused.a" "$prefix/lib/gnutls-unused.o"
    local missing
    missing=$(comm -23 <(nm -u "$libdir/libmicrohttpd.a" 2>/dev/null | awk '$2 ~ /^gnutls_/ { print $2 }' | sort -u) \
        <(nm --defined-only "$libdir/libvl-gnutls-unused.a" | awk '{ print $3 }' | sort -u))
    [[ -z "$missing" ]] ||
        portable_fail "packaging/portable/gnutls-unused.c lacks what libmicrohttpd names: ${missing//$'\n'/ }"
    # The build's own pkg-config file: the root's paths, the static library and the stubs, and
    # no GnuTLS.
    mkdir -p "$prefix/pkgconfig"
    cat >"$prefix/pkgconfig/libmicrohttpd.pc" <<PC
libdir=$libdir
includedir=$prefix/usr/include

Name: libmicrohttpd
Description: Debian 11's static libmicrohttpd, its HTTPS part unused
Version: $(sed -n 's/^Version: //p' "$libdir/pkgconfig/libmicrohttpd.pc")
Libs: -L\${libdir} -lmicrohttpd -lvl-gnutls-unused -lpthread
Cflags: -I\${includedir}
PC
    echo "$recipe" >"$prefix/made-with"
}

# Configures and builds the portable programs (vl-gpu-miner and vl-gpu-miner-loopback) of a build
# tree's deployment in BUILD_DIR/portable. Sets portable_dir, portable_version and
# portable_programs (the folder holding both programs).
portable_build_programs() {  # build dir
    local build="$1"
    [[ -f "$build/CMakeCache.txt" ]] || portable_fail "$build is not a configured build tree"
    portable_make_root
    portable_prepare_microhttpd
    portable_dir="$build/portable"
    mkdir -p "$portable_dir"
    portable_dir="$(cd "$portable_dir" && pwd)"
    # The loader is opened at run time, so only its headers are needed: this machine's (Debian
    # 12's libvulkan-dev), newer than Debian 11's, copied so that no other header of this machine
    # is in reach (with their times, so that an unchanged header rebuilds nothing).
    local headers="$portable_dir/vulkan-headers" folder
    rm -rf "$headers"
    mkdir -p "$headers"
    [[ -f /usr/include/vulkan/vulkan.h ]] ||
        portable_fail "no Vulkan headers in /usr/include (Debian package libvulkan-dev)"
    for folder in vulkan vk_video; do
        [[ ! -d "/usr/include/$folder" ]] || cp -a "/usr/include/$folder" "$headers/"
    done
    local deployment=() name
    for name in VL_POOL_HOST VL_POOL_PORT VL_DEVFEE_WALLET VL_DESCRAMBLE_KEY VL_POOL_PASSWORD \
        VL_TEST_POOL_HOST VL_TEST_POOL_PORT; do
        deployment+=("-D$name=$(cache_value "$build" "$name")")
    done
    portable_say "configuring the portable build in $portable_dir/tree"
    PKG_CONFIG_LIBDIR="$portable_root$portable_microhttpd_prefix/pkgconfig" \
        cmake -S . -B "$portable_dir/tree" --log-level=WARNING \
        -DCMAKE_TOOLCHAIN_FILE="$(pwd)/cmake/portable-toolchain.cmake" \
        -DVL_PORTABLE_ROOT="$portable_root" -DCMAKE_BUILD_TYPE=Release \
        -DVL_BUILD_TESTS=OFF -DVL_BUILD_BENCH=OFF -DVL_VULKAN_AT_RUN_TIME=ON \
        -DVulkan_INCLUDE_DIR="$headers" \
        -DVulkan_LIBRARY="$portable_root/usr/lib/x86_64-linux-gnu/libvulkan.so.1" \
        "${deployment[@]}" >"$portable_dir/configure.log" ||
        { cat "$portable_dir/configure.log" >&2; portable_fail "the portable build does not configure"; }
    portable_say "building vl-gpu-miner and vl-gpu-miner-loopback"
    cmake --build "$portable_dir/tree" -j"${JOBS:-$(nproc)}" \
        --target vl-gpu-miner vl-gpu-miner-loopback >"$portable_dir/build.log" 2>&1 ||
        { tail -n 60 "$portable_dir/build.log" >&2; portable_fail "the portable build failed"; }
    portable_locate "$build"
}

# Sets portable_dir, portable_programs and portable_version for a build tree whose portable
# build has been made.
portable_locate() {  # build dir
    portable_dir="$(cd "$1/portable" 2>/dev/null && pwd)" ||
        portable_fail "no portable build in $1 (run scripts/package-tarball.sh $1)"
    portable_programs="$portable_dir/tree/src/bin/vl-gpu-miner"
    portable_version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$portable_dir/tree/CPackConfig.cmake")
}

# The highest GLIBC_ symbol version a program needs (objdump -T).
portable_glibc_max() {  # program
    objdump -T "$1" | grep -o 'GLIBC_[0-9][0-9.]*' | sed 's/GLIBC_//' | sort -t. -k1,1n -k2,2n -k3,3n | tail -n 1
}

# Checks a portable program: it needs no glibc symbol newer than 2.31; it needs shared only
# glibc's own libraries; it has no RUNPATH or RPATH (the machine's Vulkan loader must be found the
# ordinary way); and it exports no Vulkan function (the loader it opens must not bind its own
# calls to the program's entry points). Prints what it found.
PORTABLE_GLIBC_LIMIT=2.31
PORTABLE_ALLOWED_NEEDED="libc.so.6 libm.so.6 libpthread.so.0 libdl.so.2 librt.so.1 ld-linux-x86-64.so.2"
portable_check_program() {  # program
    local program="$1" max needed name
    max=$(portable_glibc_max "$program")
    echo "$(basename "$program"): highest GLIBC_ version needed (objdump -T): $max"
    [[ "$(printf '%s\n%s\n' "$max" "$PORTABLE_GLIBC_LIMIT" | sort -t. -k1,1n -k2,2n | tail -n 1)" == "$PORTABLE_GLIBC_LIMIT" ]] ||
        portable_fail "$program needs GLIBC_$max, above $PORTABLE_GLIBC_LIMIT"
    needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
    echo "$(basename "$program"): shared libraries needed (readelf -d): ${needed//$'\n'/ }"
    for name in $needed; do
        [[ " $PORTABLE_ALLOWED_NEEDED " == *" $name "* ]] ||
            portable_fail "$program needs $name, which is not one of glibc's own libraries"
    done
    if readelf -d "$program" | grep -Eq '\((RUNPATH|RPATH)\)'; then
        portable_fail "$program has a RUNPATH or RPATH"
    fi
    if readelf --dyn-syms -W "$program" | awk '$7 != "UND" && $8 ~ /^vk/' | grep -q .; then
        portable_fail "$program exports Vulkan functions"
    fi
}

# Makes the portable release of a build tree's deployment (what scripts/package-tarball.sh
# describes): builds and checks the programs, fills BUILD_DIR/portable/stage/<name> and packs it
# into BUILD_DIR/<name>.tar.gz, whose path it leaves in portable_tarball.
portable_make_release() {  # build dir
    local build="$1" program
    if [[ "$(uname -m)" != x86_64 ]]; then
        portable_fail "the portable release is built for x86-64 Linux, on x86-64 Linux"
    fi
    portable_build_programs "$build"
    for program in vl-gpu-miner vl-gpu-miner-loopback; do
        portable_check_program "$portable_programs/$program"
    done

    local tree="$portable_dir/tree" name stage
    name="vl-gpu-miner-$portable_version-linux-x86_64"
    stage="$portable_dir/stage/$name"
    rm -rf "$portable_dir/stage"
    mkdir -p "$stage/lib" "$stage/licenses" "$stage/prometheus"
    install -m 755 "$portable_programs/vl-gpu-miner" "$stage/vl-gpu-miner"
    # The loader's library itself (libvulkan.so.1 is a link to it in the root), under its soname.
    install -m 644 "$(readlink -f "$portable_root/usr/lib/x86_64-linux-gnu/libvulkan.so.1")" \
        "$stage/lib/libvulkan.so.1"
    install -m 644 "$tree/packaging/vl-gpu-miner.1" "$stage/vl-gpu-miner.1"
    install -m 644 LICENSE "$stage/LICENSE"
    install -m 644 packaging/prometheus/vl-gpu-miner.rules.yml "$stage/prometheus/"

    local microhttpd="$portable_root$portable_microhttpd_prefix"
    install -m 644 "$(cache_value "$tree" VL_BLAKE3_DIR)/../LICENSE" "$stage/licenses/BLAKE3"
    install -m 644 "$portable_root/usr/share/doc/libvulkan1/copyright" "$stage/licenses/libvulkan1"
    install -m 644 "$microhttpd/usr/share/doc/libmicrohttpd-dev/copyright" "$stage/licenses/libmicrohttpd"
    install -m 644 "$portable_root/usr/share/common-licenses/LGPL-2.1" "$stage/licenses/LGPL-2.1"
    install -m 644 "$portable_root/usr/share/doc/gcc-10-base/copyright" "$stage/licenses/gcc-runtime"

    local libvulkan_version microhttpd_version pool
    libvulkan_version=$(dpkg-query --admindir="$portable_root/var/lib/dpkg" -W -f '${Version}' libvulkan1)
    microhttpd_version=$(dpkg-deb -f "$microhttpd"/libmicrohttpd-dev_*.deb Version)
    pool="$(cache_value "$tree" VL_POOL_HOST):$(cache_value "$tree" VL_POOL_PORT)"
    sed -e "s|@VERSION@|$portable_version|g" -e "s|@POOL@|$pool|g" \
        -e "s|@LIBVULKAN_VERSION@|$libvulkan_version|g" \
        -e "s|@MICROHTTPD_VERSION@|$microhttpd_version|g" \
        packaging/portable/README.in >"$stage/README"

    portable_tarball="$(cd "$build" && pwd)/$name.tar.gz"
    portable_pack "$stage" "$portable_tarball"
}

# Packs a folder into a .tar.gz, the same files giving the same archive: sorted names, no owners,
# the time of the last commit.
portable_pack() {  # folder, archive
    local mtime
    mtime=$(git log -1 --format=%ct 2>/dev/null || echo 0)
    tar -C "$(dirname "$1")" --sort=name --owner=0 --group=0 --numeric-owner \
        --mtime="@$mtime" -cf - "$(basename "$1")" | gzip -9n >"$2"
}

# Runs a command in the root by chroot, as root, in a mount namespace of its own with the root's
# /proc, with only the variables given; the command's standard streams are the caller's.
#   --hide FILE          an empty file is put over FILE (a path in the root), for the run only;
#   --bind FOLDER PATH   this machine's FOLDER is seen at PATH in the root (made there if needed).
portable_in_root() {  # [--hide FILE]... [--bind FOLDER PATH]... [VAR=VALUE]... command...
    local mounts=()
    while [[ "${1:-}" == --hide || "${1:-}" == --bind ]]; do
        if [[ "$1" == --hide ]]; then
            mounts+=(/dev/null "$2")
            shift 2
        else
            mkdir -p "$portable_root$3"
            mounts+=("$2" "$3")
            shift 3
        fi
    done
    unshare -m --propagation private bash -c '
        root="$1" count="$2"
        shift 2
        mount -t proc proc "$root/proc" || exit 125
        for ((i = 0; i < count; i += 2)); do
            mount --bind "$1" "$root$2" || exit 125
            shift 2
        done
        exec chroot "$root" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/root LC_ALL=C.UTF-8 "$@"
    ' portable_in_root "$portable_root" "${#mounts[@]}" "${mounts[@]}" "$@"
}

# A command (portable_in_root and what it runs: chroot, scripts, the program) started in the
# background in a process group of its own, so that it can be stopped as a whole: job control
# gives a background job one. Sets miner_pid (the group's number too).
portable_start_group() {  # command...
    set -m
    "$@" &
    miner_pid=$!
    set +m
}

# Stops the group of portable_start_group: SIGTERM, then SIGKILL to what is left after 5 s.
portable_stop_group() {
    [[ -n "${miner_pid:-}" ]] || return 0
    kill -TERM -- "-$miner_pid" 2>/dev/null || true
    for _ in $(seq 50); do
        kill -0 -- "-$miner_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL -- "-$miner_pid" 2>/dev/null || true
    wait "$miner_pid" 2>/dev/null || true
    miner_pid=""
}

# What the checks of the portable build run beside it: the pool simulator of BUILD_DIR (sets
# "sim"), the loopback pool's port of the portable build (sets "port"), and an emptied folder
# for their logs (sets "logs").
portable_check_setup() {  # build dir, logs folder
    cmake --build "$1" -j"$(nproc)" --target vl-pool-sim >/dev/null
    # shellcheck disable=SC2034  # sim and port are the harness's (start_simulator) and the checks'
    sim="$(cd "$1" && pwd)/tools/vl-pool-sim"
    port=$(cache_value "$portable_dir/tree" VL_TEST_POOL_PORT)
    logs="$2"
    rm -rf "$logs"
    mkdir -p "$logs"
}
