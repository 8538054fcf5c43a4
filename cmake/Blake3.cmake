# BLAKE3 from the official C sources that Debian's librust-blake3-dev ships.
file(GLOB _vl_blake3_candidates LIST_DIRECTORIES true "/usr/share/cargo/registry/blake3-*/c")
set(VL_BLAKE3_HINT "")
if(_vl_blake3_candidates)
    list(SORT _vl_blake3_candidates COMPARE NATURAL ORDER DESCENDING)
    list(GET _vl_blake3_candidates 0 VL_BLAKE3_HINT)
endif()
set(VL_BLAKE3_DIR "${VL_BLAKE3_HINT}" CACHE PATH "Folder holding the BLAKE3 C sources (blake3.c, blake3.h)")
if(NOT EXISTS "${VL_BLAKE3_DIR}/blake3.c" OR NOT EXISTS "${VL_BLAKE3_DIR}/blake3.h")
    message(FATAL_ERROR
        "BLAKE3 C sources not found. Install the Debian package librust-blake3-dev "
        "(apt-get install librust-blake3-dev) or set -DVL_BLAKE3_DIR=<folder with blake3.c>.")
endif()

add_library(blake3 STATIC
    ${VL_BLAKE3_DIR}/blake3.c
    ${VL_BLAKE3_DIR}/blake3_dispatch.c
    ${VL_BLAKE3_DIR}/blake3_portable.c)
target_include_directories(blake3 SYSTEM PUBLIC ${VL_BLAKE3_DIR})
set_target_properties(blake3 PROPERTIES POSITION_INDEPENDENT_CODE ON)

if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$" AND NOT WIN32)
    enable_language(ASM)
    target_sources(blake3 PRIVATE
        ${VL_BLAKE3_DIR}/blake3_sse2_x86-64_unix.S
        ${VL_BLAKE3_DIR}/blake3_sse41_x86-64_unix.S
        ${VL_BLAKE3_DIR}/blake3_avx2_x86-64_unix.S
        ${VL_BLAKE3_DIR}/blake3_avx512_x86-64_unix.S)
else()
    # Portable code only; the library's own switches turn the SIMD paths off.
    target_compile_definitions(blake3 PRIVATE
        BLAKE3_NO_SSE2 BLAKE3_NO_SSE41 BLAKE3_NO_AVX2 BLAKE3_NO_AVX512 BLAKE3_USE_NEON=0)
endif()
