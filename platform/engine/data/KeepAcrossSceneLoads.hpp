#pragma once
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"

namespace engine {

// Placed in a scene, keeps its object's whole tree (from the root) across
// single-mode scene loads, as Object::KeepAcrossSceneLoads does from code.
class KeepAcrossSceneLoads : public Component {
 public:
  void OnCreate() override;

  ENGINE_FIELDS(KeepAcrossSceneLoads)
};

}  // namespace engine
