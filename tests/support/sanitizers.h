#pragma once

// Which sanitizer this test program was built with (scripts/sanitize.sh): GCC says so by
// __SANITIZE_ADDRESS__ and __SANITIZE_THREAD__, clang by __has_feature. Their allocators and
// shadow memory change what resident memory and malloc's figures say, so some tests judge
// those only without them.
namespace vl::test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool ADDRESS_SANITIZER = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool ADDRESS_SANITIZER = true;
#else
inline constexpr bool ADDRESS_SANITIZER = false;
#endif
#else
inline constexpr bool ADDRESS_SANITIZER = false;
#endif

#if defined(__SANITIZE_THREAD__)
inline constexpr bool THREAD_SANITIZER = true;
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
inline constexpr bool THREAD_SANITIZER = true;
#else
inline constexpr bool THREAD_SANITIZER = false;
#endif
#else
inline constexpr bool THREAD_SANITIZER = false;
#endif

inline constexpr bool ANY_SANITIZER = ADDRESS_SANITIZER || THREAD_SANITIZER;

}  // namespace vl::test
