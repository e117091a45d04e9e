/*
 * Serves each request from the slot class its size rounds up to: a freed slot if TakeFreed has
 * one, otherwise the next piece of a 64 KiB block. Nothing is stored beside a slot, so Free finds
 * the class again from the use and size it is given, and these must match the ones passed to
 * Allocate. Each use has its own lock, lists and count. Component's operator new and delete come
 * through here unless the type asks for a special alignment.
 */
#include "engine/core/SlotStorage.hpp"

#include <array>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "engine/core/Component.hpp"

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_CORE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_CORE_ASAN 1
#endif
#endif
#if defined(ENGINE_CORE_ASAN)
#include <sanitizer/asan_interface.h>
#endif

namespace engine {
namespace slot_storage {
namespace {

constexpr std::size_t kClasses = kLargestSlot / kSlotGranule;
constexpr std::size_t kBlockBytes = 64 * 1024;
#if defined(ENGINE_CORE_ASAN)
// Freed slots wait behind this many others before reuse, so a use after
// free still lands in poisoned memory.
constexpr std::size_t kQuarantine = 256;
#endif

void Poison([[maybe_unused]] void* p, [[maybe_unused]] std::size_t n) {
#if defined(ENGINE_CORE_ASAN)
  ASAN_POISON_MEMORY_REGION(p, n);
#endif
}
void Unpoison([[maybe_unused]] void* p, [[maybe_unused]] std::size_t n) {
#if defined(ENGINE_CORE_ASAN)
  ASAN_UNPOISON_MEMORY_REGION(p, n);
#endif
}

struct SizeClass {
  std::byte* next = nullptr;  // the unused rest of its newest block
  std::byte* end = nullptr;
  std::vector<void*> freed;
#if defined(ENGINE_CORE_ASAN)
  std::size_t head = 0;  // oldest freed slot not yet reused
#endif
};

struct Storage {
  std::mutex mutex;
  std::array<SizeClass, kClasses> classes;
  std::vector<std::unique_ptr<std::byte[]>> blocks;  // kept for the process
  std::size_t inUse = 0;
};

// Never destroyed: components and routines owned by statics may be freed
// after main.
Storage& TheStorage(Use use) {
  static Storage* const storages = new Storage[2];
  return storages[use == Use::Components ? 0 : 1];
}

// Sizes 1 to 16 give class 0, 17 to 32 class 1, and 1024 class 63. 1025 gives 64, which equals
// kClasses and sends the request to the general allocator. Zero is handled apart because size - 1
// would wrap around.
std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kSlotGranule; }

void* TakeFreed(SizeClass& c) {
#if defined(ENGINE_CORE_ASAN)
  // The oldest freed slot goes out first, and only while more than kQuarantine wait: with exactly
  // 256 waiting the answer is null and Allocate cuts a new slot.
  if (c.freed.size() - c.head <= kQuarantine) return nullptr;
  void* p = c.freed[c.head++];
  if (c.head * 2 > c.freed.size()) {
    c.freed.erase(c.freed.begin(), c.freed.begin() + static_cast<std::ptrdiff_t>(c.head));
    c.head = 0;
  }
  return p;
#else
  if (c.freed.empty()) return nullptr;
  void* p = c.freed.back();
  c.freed.pop_back();
  return p;
#endif
}

}  // namespace

void* Allocate(Use use, std::size_t size) {
  const std::size_t k = ClassOf(size);
  if (k >= kClasses) return ::operator new(size);
  const std::size_t slot = (k + 1) * kSlotGranule;
  Storage& s = TheStorage(use);
  std::lock_guard lock(s.mutex);
  SizeClass& c = s.classes[k];
  void* p = TakeFreed(c);
  if (!p) {
    if (c.next == nullptr || static_cast<std::size_t>(c.end - c.next) < slot) {
      // A whole number of slots, so the block runs out exactly at its end. For 48-byte slots that
      // is 65536 - 16 = 65520 bytes, or 1365 slots.
      const std::size_t bytes = kBlockBytes - kBlockBytes % slot;
      s.blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(bytes));
      c.next = s.blocks.back().get();
      c.end = c.next + bytes;
      Poison(c.next, bytes);
    }
    p = c.next;
    c.next += slot;
  }
  ++s.inUse;
  Unpoison(p, slot);
  return p;
}

void Free(Use use, void* p, std::size_t size) noexcept {
  if (!p) return;
  const std::size_t k = ClassOf(size);
  if (k >= kClasses) {
    ::operator delete(p);
    return;
  }
  Storage& s = TheStorage(use);
  std::lock_guard lock(s.mutex);
  Poison(p, (k + 1) * kSlotGranule);
  try {
    s.classes[k].freed.push_back(p);
  } catch (...) {
    // Out of memory for the list: the slot is lost, nothing else.
  }
  --s.inUse;
}

std::size_t SlotsInUse(Use use) {
  Storage& s = TheStorage(use);
  std::lock_guard lock(s.mutex);
  return s.inUse;
}

}  // namespace slot_storage

void* Component::operator new(std::size_t size) {
  return slot_storage::Allocate(slot_storage::Use::Components, size);
}
// Slots promise no more than the alignment of their block and a 16-byte spacing, so over-aligned
// types bypass them, and the matching delete below does too.
void* Component::operator new(std::size_t size, std::align_val_t align) {
  return ::operator new(size, align);
}
void Component::operator delete(void* p, std::size_t size) noexcept {
  slot_storage::Free(slot_storage::Use::Components, p, size);
}
void Component::operator delete(void* p, std::size_t, std::align_val_t align) noexcept {
  ::operator delete(p, align);
}

}  // namespace engine
