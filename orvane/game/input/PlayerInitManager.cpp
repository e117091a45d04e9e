#include "orvane/game/input/PlayerInitManager.hpp"

#include "engine/core/Object.hpp"
#include "orvane/common/cameras/CameraController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/common/characters/HandleController.hpp"
#include "orvane/game/input/CharacterInputController.hpp"
#include "orvane/network/PlayerGroupManager.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(PlayerInitManager);

void PlayerInitManager::OnStart() {
  auto* registry = common::CharacterCaches::Instance();
  addedId_ = registry->OnMyCacheAdded.Add(this, &PlayerInitManager::SetUpPlayer);
  if (common::CharacterCache* player = registry->GetPlayerCache()) SetUpPlayer(player);
}

void PlayerInitManager::OnDestroy() {
  if (common::CharacterCaches::hasInstance())
    common::CharacterCaches::Instance()->OnMyCacheAdded.Remove(addedId_);
}

void PlayerInitManager::SetUpPlayer(common::CharacterCache* player) {
  if (!player || !player->IsPlayer()) return;
  if (auto* input = engine::FindFirst<CharacterInputController>()) input->SetCharacterCache(player);
  auto* handles = player->GetCachedComponent<common::HandleController>();
  engine::Transform* cameraHandle = handles ? handles->GetHandle(common::HandleType::Camera) : nullptr;
  auto* camera = common::CameraController::FindActive();
  if (camera && cameraHandle) camera->ChangeTarget(cameraHandle, true);
  // The player sends and receives in the groups around it from now on.
  if (network::PlayerGroupManager::hasInstance()) network::PlayerGroupManager::Instance()->SetPlayer(player);
}

}  // namespace orvane::gralmok
