#pragma once
#include "engine/core/Component.hpp"

namespace engine {

// Where the world is heard from. One is in use at a time: the one switched on
// last (the world's AudioSystem reports it).
class AudioListener : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
