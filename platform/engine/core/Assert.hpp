#pragma once
// Checks of what must hold inside the engine and the game's own code: an
// expired reference dereferenced, registry bookkeeping gone wrong, a pooled
// instance returned twice. A failed check is a fault of our code, never of
// outside input (documents, saves, packets keep their log-and-refuse path).
// On in debug builds (the sanitizer test build is one) and when
// ENGINE_ASSERTS is defined; compiled out, condition and all, in release.
//
//   ENGINE_ASSERT(slot < pending_.size() && "a pending start slot out of range");

#if !defined(NDEBUG) || defined(ENGINE_ASSERTS)
#define ENGINE_ASSERTS_ON 1
#define ENGINE_ASSERT(cond) ((cond) ? void(0) : ::engine::detail::AssertFailed(#cond, __FILE__, __LINE__))
#else
#define ENGINE_ASSERTS_ON 0
#define ENGINE_ASSERT(cond) ((void)0)
#endif

namespace engine::detail {
// Writes the failed check to the error stream and aborts.
[[noreturn]] void AssertFailed(const char* condition, const char* file, int line);
}  // namespace engine::detail
