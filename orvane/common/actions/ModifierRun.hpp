#pragma once
#include <cstdint>

#include "engine/core/Ref.hpp"

namespace orvane::common {

class Modifier;

// One stay of a modifier on a character, from AddModifier to its removal. A
// removed modifier object may be added again (and a destroyed one's memory
// reused), so the object alone does not say which stay a holder means; the
// generation does. Once its stay is over a handle reads as gone for good.
struct ModifierRun {
  engine::Ref<Modifier> modifier;
  std::uint32_t generation = 0;  // 0: no stay
};

}  // namespace orvane::common
