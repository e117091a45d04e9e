#pragma once
#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::common {
class CharacterCache;
}

namespace orvane::gralmok {

// The player set-up of the gameplay scene: the local player's character,
// once it is registered (and again whenever another takes its place), is
// handed to the scene's character input and gives the camera its Camera
// handle.
class PlayerInitManager : public engine::Component {
 public:
  void OnStart() override;
  void OnDestroy() override;

  void SetUpPlayer(common::CharacterCache* player);

 private:
  engine::CallbackId addedId_ = 0;

  ENGINE_FIELDS(PlayerInitManager)
};

}  // namespace orvane::gralmok
