#pragma once
#include <string_view>

#include "orvane/common/characters/CharacterAnimationController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"

namespace orvane::common {

// Fires an animator trigger on a character; nothing without the character
// or its animation controller.
inline void FireAnimationTrigger(CharacterCache* character, std::string_view trigger) {
  if (auto* animation = character ? character->GetCachedComponent<CharacterAnimationController>() : nullptr)
    animation->SetTrigger(trigger);
}

}  // namespace orvane::common
