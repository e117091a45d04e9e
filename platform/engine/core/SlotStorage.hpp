#pragma once
#include <cstddef>

namespace engine {

// Where components and routine frames live: blocks of equal slots, one run of
// blocks per slot size, so those of one type made together sit back to back
// and a frame walking them reads memory in order. A slot keeps its address
// until it is freed; freed slots are reused by the next request of that size,
// so steady-state frames do not reach the general allocator. Sizes above the
// largest slot go to the general allocator. Safe to use from several threads.
//
// Components and routine frames keep apart, so that the frames of routines
// ending and starting never land between components of one type.
namespace slot_storage {

enum class Use { Components, RoutineFrames };

constexpr std::size_t kSlotGranule = 16;
constexpr std::size_t kLargestSlot = 1024;

void* Allocate(Use use, std::size_t size);
void Free(Use use, void* p, std::size_t size) noexcept;

// Slots of that use handed out and not yet freed, over all sizes.
std::size_t SlotsInUse(Use use);

}  // namespace slot_storage
}  // namespace engine
