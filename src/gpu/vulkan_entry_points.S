// The Vulkan entry points of the portable build (x86-64). The portable program does not name
// libvulkan.so.1 among the libraries the dynamic linker loads before it starts; it opens a loader
// itself (vulkan_library_opened.cpp), so that it can prefer the machine's own loader and fall
// back on the copy beside it. Each function of vulkan_functions.inc is defined here as one jump
// through the pointer vl_vk_<name>, which the opening sets to the loader's function, so that
// the callers stay ordinary calls of the Vulkan API.
#include <cet.h>

#define VL_VULKAN_FUNCTION(name) \
    .globl name;                 \
    .type name, @function;       \
    .p2align 4;                  \
    name:                        \
    _CET_ENDBR;                  \
    jmp *vl_vk_##name(%rip);     \
    .size name, .- name;

    .text
#include "gpu/vulkan_functions.inc"

    .section .note.GNU-stack, "", @progbits
