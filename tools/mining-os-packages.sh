# shellcheck shell=bash disable=SC2154  # portable_dir and the like are set by tools/portable-build.sh
# The packages for the mining systems, HiveOS's custom miner (scripts/package-hiveos.sh) and
# mmpOS's (scripts/package-mmpos.sh), made from the portable release (tools/portable-build.sh,
# sourced first; portable_make_release must have run). Sourced, not run; the checks of
# scripts/mining-os-check.sh use the same functions.
#
# Each package comes in two kinds: "builtin", the program and pool of the build (what rigs get),
# and "loopback", the loopback program of the same portable build with the loopback pool in the
# scripts, which the checks run against the pool simulator.

# Fills a mining system's package folder with the unpacked release and the files the packages
# share: vl-pool-url.sh for the build's pool, vl-arguments.sh and vl-summary.jq. With "loopback"
# the program is the loopback one (the same portable build, with the loopback pool compiled in),
# for the checks against the pool simulator. Sets package_pool_host and package_pool_port.
MINING_OS_API_PORT=4088  # the status endpoint's port in the mining systems' packages
mining_os_fill_package() {  # folder, "builtin" or "loopback"
    local folder="$1" tree="$portable_dir/tree"
    local release=("$portable_dir/stage"/vl-gpu-miner-*-linux-x86_64)
    [[ -d "${release[0]}" ]] || portable_fail "no unpacked release in $portable_dir/stage (run scripts/package-tarball.sh)"
    rm -rf "$folder"
    mkdir -p "$(dirname "$folder")"
    cp -a "${release[0]}" "$folder"
    if [[ "$2" == loopback ]]; then
        install -m 755 "$portable_programs/vl-gpu-miner-loopback" "$folder/vl-gpu-miner"
        package_pool_host=$(cache_value "$tree" VL_TEST_POOL_HOST)
        package_pool_port=$(cache_value "$tree" VL_TEST_POOL_PORT)
    else
        package_pool_host=$(cache_value "$tree" VL_POOL_HOST)
        package_pool_port=$(cache_value "$tree" VL_POOL_PORT)
    fi
    mining_os_configure_file packaging/mining-os/vl-pool-url.sh.in "$folder/vl-pool-url.sh" 644
    install -m 644 packaging/mining-os/vl-summary.jq "$folder/vl-summary.jq"
    install -m 644 packaging/mining-os/vl-arguments.sh "$folder/vl-arguments.sh"
}

# Copies a packaging file with @VERSION@ (the package's version: package_version, else the
# release's), @POOL_HOST@, @POOL_PORT@ and @API_PORT@ filled in.
mining_os_configure_file() {  # source, destination, mode
    sed -e "s|@VERSION@|${package_version:-$portable_version}|g" -e "s|@POOL_HOST@|$package_pool_host|g" \
        -e "s|@POOL_PORT@|$package_pool_port|g" -e "s|@API_PORT@|$MINING_OS_API_PORT|g" \
        "$1" >"$2"
    chmod "$3" "$2"
}

# A mining system's package: the release and the shared files (mining_os_fill_package), the
# system's configured file, its README (packaging/SYSTEM/README.in, when there is one, put before
# the release's) and its scripts from packaging/SYSTEM, packed as ARCHIVE in BUILD_DIR,
# or for "loopback" in BUILD_DIR/SYSTEM-loopback. Leaves the archive's path in package_archive.
mining_os_make_package() {  # system, build dir, kind, archive, configured file, scripts...
    local system="$1" out="$2" kind="$3" archive="$4" configured="$5" script
    shift 5
    local folder="$portable_dir/$system-$kind/vl-gpu-miner"
    mining_os_fill_package "$folder" "$kind"
    mining_os_configure_file "packaging/$system/$configured.in" "$folder/$configured" 644
    # A system's own README comes first, then the portable release's.
    if [[ -f "packaging/$system/README.in" ]]; then
        mining_os_configure_file "packaging/$system/README.in" "$folder/README.system" 644
        cat "$folder/README" >>"$folder/README.system"
        mv "$folder/README.system" "$folder/README"
    fi
    for script in "$@"; do
        install -m 755 "packaging/$system/$script" "$folder/$script"
    done
    [[ "$kind" == builtin ]] || out="$out/$system-loopback"
    mkdir -p "$out"
    package_archive="$(cd "$out" && pwd)/$archive"
    portable_pack "$folder" "$package_archive"
}

# The package's version: the release's, with "+STAMP" after it when a stamp is given (see
# mining_os_package_script). HiveOS's installer installs an archive only under a file name it
# has not installed before, and mmpOS keeps a custom miner in a folder named by its URL's hash:
# a new build reaches a rig only under a new name. Sets package_version, which the packages made
# after it take (made without it, they take the release's).
mining_os_version() {  # stamp (may be empty)
    package_version="$portable_version"
    [[ -z "$1" ]] || package_version+="+$1"
    [[ "$package_version" =~ ^[A-Za-z0-9.+_~]+$ ]] ||
        portable_fail "the package's version \"$package_version\" may hold only letters, digits and . + _ ~ (HiveOS takes the version from after the last dash)"
}

# The stamp of the work tree: its commit, and the time for a tree with changes not committed
# (two such builds of one commit differ).
mining_os_commit_stamp() {
    local stamp
    stamp=$(git rev-parse --short=10 HEAD 2>/dev/null) || portable_fail "--stamp needs a git work tree (or --stamp=TEXT)"
    if ! git diff --quiet HEAD 2>/dev/null; then
        stamp+=".changed.$(date -u +%Y%m%dT%H%M%S)"
    fi
    echo "$stamp"
}

# The HiveOS package (see scripts/package-hiveos.sh): vl-gpu-miner-<version>.tar.gz.
mining_os_make_hiveos() {  # build dir, kind
    [[ -n "${package_version:-}" ]] || mining_os_version ""
    mining_os_make_package hiveos "$1" "$2" "vl-gpu-miner-$package_version.tar.gz" \
        h-manifest.conf h-config.sh h-run.sh h-stats.sh vl-refusal.sh
}

# The mmpOS package (see scripts/package-mmpos.sh): vl-gpu-miner-<version>-mmpos.tar.gz.
mining_os_make_mmpos() {  # build dir, kind
    [[ -n "${package_version:-}" ]] || mining_os_version ""
    mining_os_make_package mmpos "$1" "$2" "vl-gpu-miner-$package_version-mmpos.tar.gz" \
        mmp-external.conf mmp-launch.sh mmp-stats.sh
}

# What scripts/package-hiveos.sh and scripts/package-mmpos.sh run:
# [--loopback] [--stamp[=TEXT]] [BUILD_DIR] (default: $BUILD_DIR or build); the release first,
# then the system's package, whose path is printed last. --stamp puts "+TEXT" after the version
# in the archive's name and the package's files (TEXT: the commit, see mining_os_commit_stamp).
mining_os_package_script() {  # system (hiveos or mmpos), the script's arguments...
    local system="$1" kind=builtin stamp=""
    shift
    while [[ "${1:-}" == --* ]]; do
        case "$1" in
            --loopback) kind=loopback ;;
            --stamp) stamp=$(mining_os_commit_stamp) ;;
            --stamp=*) stamp="${1#--stamp=}" ;;
            *) portable_fail "unknown option $1 (usage: [--loopback] [--stamp[=TEXT]] [BUILD_DIR])" ;;
        esac
        shift
    done
    BUILD_DIR=${1:-${BUILD_DIR:-build}}
    configure_if_needed "$BUILD_DIR"
    portable_make_release "$BUILD_DIR" >/dev/null
    mining_os_version "$stamp"
    "mining_os_make_$system" "$BUILD_DIR" "$kind"
    echo "$package_archive"
}
