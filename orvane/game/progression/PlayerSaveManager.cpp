/*
 * Keeps one controller pointed at the data holder's live save record. Both accessors compare the
 * held record with the holder's and call Bind when they differ. Bind also subscribes itself to the
 * holder's recreation event, so a rebind comes either from that event or at the next access.
 */
#include "orvane/game/progression/PlayerSaveManager.hpp"

#include "log/Log.hpp"
#include "orvane/common/core/Seam.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(PlayerSaveManager);

namespace {
[[maybe_unused]] const bool kProvided = common::Seam<network::IMainPlayerLevel>::Provide(
    []() -> network::IMainPlayerLevel* { return PlayerSaveManager::Instance(); });
}

void PlayerSaveManager::OnCreate() { IMainPlayerProgress::Install(this); }

void PlayerSaveManager::OnDestroy() {
  // Clears the slot only while it still holds this object, so an instance installed later keeps
  // its place.
  if (IMainPlayerProgress::Current() == this) IMainPlayerProgress::Install(nullptr);
}

bool PlayerSaveManager::IsCurrent(const PlayerSaveHolder* save) {
  // A null `save` never counts as current, so without a record each access runs Bind, and its
  // error log, again.
  common::CommonDataHolder* holder = common::CommonDataHolder::Instance();
  return save && holder && holder->GetSave().Asset() == save;
}

// The pointer is owned through save_, and a later Bind may release that record, so callers should
// ask again instead of storing it.
PlayerSaveHolder* PlayerSaveManager::SaveHolder() {
  if (!IsCurrent(save_.get())) Bind();
  return save_.get();
}

void PlayerSaveManager::Bind() {
  std::shared_ptr<PlayerSaveHolder> fetched;
  if (common::CommonDataHolder* holder = common::CommonDataHolder::Instance()) {
    fetched = holder->GetSave<PlayerSaveHolder>();
    // Bind runs more than once, so the earlier subscription goes first; otherwise each rebind
    // would add another.
    holder->OnSaveInstanceRecreated.RemoveOwner(this);
    holder->OnSaveInstanceRecreated.Add(this, &PlayerSaveManager::Bind);
  }
  if (!fetched)
    logging::Error("progression", "PlayerSaveManager: the data holder has no PlayerSaveHolder save");
  // The controller moves to the new record before the old one may go.
  if (fetched)
    mainPlayer_.Initialize(&fetched->GetPlayerProgress(), &fetched->GetPlayerSetup(),
                           &fetched->GetCurrencyStorage());
  else
    mainPlayer_.Initialize(nullptr, nullptr, nullptr);
  save_ = std::move(fetched);
  bound_ = true;
}

PlayerRPGController& PlayerSaveManager::GetMainPlayerRPGController() {
  if (!bound_ || !IsCurrent(save_.get())) Bind();
  return mainPlayer_;
}

}  // namespace orvane::gralmok
