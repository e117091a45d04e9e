/*
 * Binds a character to a progression controller and reaches its setup and configuration through
 * it. Remote characters get their own records, while the local player's controller is fetched from
 * the save on demand.
 */
#include "orvane/game/progression/PlayerInfo.hpp"

#include "log/Log.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(PlayerInfo);
ENGINE_TYPE(PlayerInfo);

namespace {
void LogUnbound() { logging::Error("progression", "PlayerInfo not yet initialized."); }
}  // namespace

void PlayerInfo::InitializeRemote(std::string name, int gender, std::string skin) {
  own_ = std::make_unique<OwnRecords>();
  own_->setup.SetName(std::move(name));
  own_->setup.SetGender(gender);
  own_->setup.SetSelectedSkin(std::move(skin));
  // The controller receives pointers to its sibling records, so all of them live in one heap block
  // that own_ keeps.
  own_->controller.Initialize(&own_->progress, &own_->setup, &own_->currencies);
  // Replacing own_ destroyed any earlier controller of its own, so the bound pointer must be
  // renewed here.
  Initialize(&own_->controller);
}

PlayerRPGController* PlayerInfo::Bound() const {
  // Another player's unbound character stays null and is checked again on the next call.
  if (!mRPGController_)
    if (auto* cache = GetComponent<common::CharacterCache>(); cache && cache->IsMine())
      mRPGController_ = &PlayerSaveManager::Instance()->GetMainPlayerRPGController();
  return mRPGController_;
}

PlayerRPGController* PlayerInfo::playerRPGController() const {
  PlayerRPGController* c = Bound();
  if (!c) LogUnbound();
  return c;
}

PlayerSetup* PlayerInfo::playerSetup() const {
  PlayerRPGController* c = playerRPGController();
  return c ? c->GetPlayerSetup() : nullptr;
}

PlayerConfig* PlayerInfo::playerConfig() const {
  PlayerRPGController* c = playerRPGController();
  return c ? c->GetPlayerConfig() : nullptr;
}

}  // namespace orvane::gralmok
