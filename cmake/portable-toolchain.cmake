# The portable build (scripts/package-tarball.sh): this machine's clang compiles against a Debian 11
# root (glibc 2.31, GCC 10's C++ library) as its sysroot, so that the program needs no C library
# newer than 2.31, and links the C++ runtime in statically. The root is made by mmdebstrap; its
# folder comes as VL_PORTABLE_ROOT. Programs (glslangValidator for the kernel) are this machine's;
# headers, libraries and CMake packages come from the root only.
#
#   cmake -S . -B BUILD/portable -DCMAKE_TOOLCHAIN_FILE=cmake/portable-toolchain.cmake \
#         -DVL_PORTABLE_ROOT=ROOT ...
if(NOT VL_PORTABLE_ROOT OR NOT EXISTS "${VL_PORTABLE_ROOT}/usr/include/c++/10")
    message(FATAL_ERROR "VL_PORTABLE_ROOT must name a Debian 11 root with libstdc++-10-dev "
                        "(scripts/package-tarball.sh makes one)")
endif()
# The checks CMake compiles in test projects read the toolchain file again, with this value.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VL_PORTABLE_ROOT)

set(CMAKE_SYSROOT "${VL_PORTABLE_ROOT}")
set(CMAKE_C_COMPILER clang-14)
set(CMAKE_CXX_COMPILER clang++-14)
# clang takes the GCC installation (start files, libgcc, libstdc++) from the root too.
set(_vl_gcc "--gcc-toolchain=${VL_PORTABLE_ROOT}/usr")
set(CMAKE_C_FLAGS_INIT "${_vl_gcc}")
set(CMAKE_CXX_FLAGS_INIT "${_vl_gcc}")
set(CMAKE_ASM_FLAGS_INIT "${_vl_gcc}")
# The C++ runtime and libgcc go into the program; only glibc's own libraries stay shared.
set(CMAKE_EXE_LINKER_FLAGS_INIT "${_vl_gcc} -static-libstdc++ -static-libgcc -Wl,--as-needed")

set(CMAKE_FIND_ROOT_PATH "${VL_PORTABLE_ROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
