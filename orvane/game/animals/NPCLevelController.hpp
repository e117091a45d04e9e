#pragma once
#include <cstdint>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// An animal instance's level.
class NPCLevelController : public engine::Component {
 public:
  int Level() const { return level; }
  // Stores it, announces it, and returns it.
  int SetNPCLevel(int value) {
    level = value;
    LevelChanged.Invoke(level);
    return level;
  }

  std::int32_t level = 1;
  engine::Callbacks<int> LevelChanged;

  ENGINE_FIELDS(NPCLevelController, level)
};

}  // namespace orvane::gralmok
