/*
 * Ties the level-up sound to the level callback of the local player's progression model. OnCreate
 * binds at once when the cache registry already holds a local character, and otherwise waits for
 * OnMyCacheAdded. Binding also subscribes to the character's removal, which undoes it. The stored
 * callback ids are the shared state: they start at 0 and go back to 0 when their subscription
 * ends.
 */
#include "orvane/game/ui/LevelMediator.hpp"

#include "orvane/common/audio/SoundManager.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/game/progression/PlayerInfo.hpp"
#include "orvane/game/progression/PlayerRPGController.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(LevelMediator);
ENGINE_TYPE(LevelMediator);

void LevelMediator::OnCreate() {
  common::CharacterCaches* caches = common::CharacterCaches::Instance();
  if (common::CharacterCache* local = caches->GetPlayerCache())
    BindLevelSound(local);
  else
    addedId_ = caches->OnMyCacheAdded.Add(this, &LevelMediator::OnLocalPlayerAdded);
}

void LevelMediator::OnDestroy() {
  // The registry can be gone before this component, so it is used only while an instance exists.
  if (common::CharacterCaches::hasInstance()) {
    common::CharacterCaches::Instance()->OnMyCacheAdded.Remove(addedId_);
    common::CharacterCaches::Instance()->OnMyCacheRemoved.Remove(removedId_);
  }
  addedId_ = removedId_ = 0;
  if (PlayerRPGController* model = ModelOf(character_.Get())) model->OnLevelChange.Remove(levelId_);
  levelId_ = 0;
}

void LevelMediator::OnLocalPlayerAdded(common::CharacterCache* character) {
  // The wait ends with the first character; left in place, a later one would bind the sound again.
  common::CharacterCaches::Instance()->OnMyCacheAdded.Remove(addedId_);
  addedId_ = 0;
  BindLevelSound(character);
}

// Gives null for a null character or one without PlayerInfo, and callers then skip the level
// callback.
PlayerRPGController* LevelMediator::ModelOf(common::CharacterCache* character) const {
  PlayerInfo* info = character ? character->GetCachedComponent<PlayerInfo>() : nullptr;
  return info ? info->playerRPGController() : nullptr;
}

void LevelMediator::BindLevelSound(common::CharacterCache* character) {
  character_ = character;
  removedId_ =
      common::CharacterCaches::Instance()->OnMyCacheRemoved.Add(this, &LevelMediator::UnbindLevelSound);
  if (PlayerRPGController* model = ModelOf(character))
    levelId_ = model->OnLevelChange.Add(this, &LevelMediator::PlayLevelUp);
}

// Works on the stored character_, not on the argument.
void LevelMediator::UnbindLevelSound(common::CharacterCache*) {
  common::CharacterCaches::Instance()->OnMyCacheRemoved.Remove(removedId_);
  removedId_ = 0;
  if (PlayerRPGController* model = ModelOf(character_.Get())) model->OnLevelChange.Remove(levelId_);
  levelId_ = 0;
}

void LevelMediator::PlayLevelUp(int) {
  common::SoundManager::Instance()->playGUISound(common::GUISoundType::LevelUp);
}

}  // namespace orvane::gralmok
