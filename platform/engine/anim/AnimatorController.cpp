#include "engine/anim/AnimatorController.hpp"

namespace engine {

const AnimatorLayer* AnimatorController::FindLayer(std::string_view name) const {
  for (const auto& l : layers)
    if (l.name == name) return &l;
  return nullptr;
}

}  // namespace engine
