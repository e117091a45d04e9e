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
  if (IMainPlayerProgress::Current() == this) IMainPlayerProgress::Install(nullptr);
}

PlayerSaveHolder* PlayerSaveManager::SaveHolder() {
  if (std::shared_ptr<PlayerSaveHolder> cached = saveHolder_.lock()) return cached.get();
  std::shared_ptr<PlayerSaveHolder> fetched;
  if (common::CommonDataHolder* holder = common::CommonDataHolder::Instance())
    fetched = holder->GetSave<PlayerSaveHolder>();
  if (!fetched) {
    logging::Error("progression", "PlayerSaveManager: the data holder has no PlayerSaveHolder save");
    return nullptr;
  }
  saveHolder_ = fetched;
  saveHolderRefetched_ = true;
  return fetched.get();
}

void PlayerSaveManager::Bind() {
  PlayerSaveHolder* save = SaveHolder();
  if (save)
    mainPlayer_.Initialize(&save->GetPlayerProgress(), &save->GetPlayerSetup(), &save->GetCurrencyStorage());
  else
    mainPlayer_.Initialize(nullptr, nullptr, nullptr);
  bound_ = true;
  saveHolderRefetched_ = false;
}

PlayerRPGController& PlayerSaveManager::GetMainPlayerRPGController() {
  if (!bound_ || saveHolderRefetched_ || saveHolder_.expired()) Bind();
  return mainPlayer_;
}

}  // namespace orvane::gralmok
