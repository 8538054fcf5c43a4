# The hardening a Debian package is expected to have (dpkg-buildflags with hardening=+all):
# stack protector, fortified libc calls, stack-clash protection, control-flow protection, format
# checks, full RELRO with immediate binding, and position-independent executables.
#
# On by default; the sanitizer builds leave it off, since _FORTIFY_SOURCE's checked libc calls
# get in the way of ASan's and TSan's own interceptors. Fortification needs the optimiser, so a
# Debug build goes without it.
option(VL_HARDEN "Build with the Debian hardening flags (off under VL_SANITIZE)" ON)

include(CheckCXXCompilerFlag)
include(CheckPIESupported)

function(vl_enable_hardening)
    check_pie_supported(LANGUAGES C CXX)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON PARENT_SCOPE)

    set(flags -fstack-protector-strong -Wformat -Werror=format-security)
    # -fcf-protection exists only on x86; stack-clash protection on most targets but not all.
    foreach(flag -fstack-clash-protection -fcf-protection)
        string(MAKE_C_IDENTIFIER "VL_HAS${flag}" var)
        check_cxx_compiler_flag(${flag} ${var})
        if(${var})
            list(APPEND flags ${flag})
        endif()
    endforeach()
    # The assembly of the BLAKE3 library gets them too: with -fcf-protection it carries the
    # note that marks it as protected, without which the linker drops the mark of the program.
    add_compile_options(${flags}
        "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
    add_link_options(-Wl,-z,relro -Wl,-z,now)
endfunction()

if(VL_HARDEN AND VL_SANITIZE STREQUAL "")
    vl_enable_hardening()
endif()
