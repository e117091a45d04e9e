#pragma once
#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/characters/CharacterCache.hpp"

namespace orvane::gralmok {

class PlayerRPGController;

// Plays the interface's level-up sound whenever the local player's character
// gains a level. It binds to the first local character (waiting for it when
// there is none yet) and lets go when that character is unregistered.
class LevelMediator : public engine::Component {
 public:
  void OnCreate() override;
  // The model outlives the gameplay scene: the sound handler goes with the
  // component, so sounds do not pile up over games.
  void OnDestroy() override;

 private:
  void OnLocalPlayerAdded(common::CharacterCache* character);
  void BindLevelSound(common::CharacterCache* character);
  void UnbindLevelSound(common::CharacterCache* ignored);
  void PlayLevelUp(int ignoredLevel);
  PlayerRPGController* ModelOf(common::CharacterCache* character) const;

  engine::Ref<common::CharacterCache> character_;
  engine::CallbackId addedId_ = 0;
  engine::CallbackId removedId_ = 0;
  engine::CallbackId levelId_ = 0;

  ENGINE_FIELDS(LevelMediator)
};

}  // namespace orvane::gralmok
