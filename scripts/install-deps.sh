#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running the miner need (clang-14,
# its sanitizer and libFuzzer runtimes and llvm-14's symbolizer serve the fuzz targets; the
# Khronos validation layer serves the validation stage of the tests).
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends \
    build-essential cmake pkg-config \
    libgtest-dev libgmock-dev libbenchmark-dev \
    librust-blake3-dev b3sum \
    libvulkan-dev mesa-vulkan-drivers glslang-tools vulkan-validationlayers \
    clang-14 libclang-rt-14-dev llvm-14
