#pragma once
#include "engine/core/Object.hpp"

namespace orvane::common {

class EngineObjectExtensions {
 public:
  // Active in the scene hierarchy: itself and all its parents active.
  static bool GetActive(const engine::Object* object) { return object && object->ActiveInHierarchy(); }
};

}  // namespace orvane::common
