/*
 * Limits how often a changed player name is passed on. UpdateName drops a name the backend already
 * has, asks MaySend about the rate, and lets Send request a save and then update the backend. The
 * backend state takes the new name only in the reply callback, so until then the same name still
 * counts as changed.
 */
#include "orvane/game/customization/NameUpdateController.hpp"

#include "baas/Client.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/backend/BackendClient.hpp"
#include "orvane/cloud/backend/CloudBackendPlayerState.hpp"
#include "orvane/cloud/backend/InnerCloudStatus.hpp"
#include "orvane/game/progression/GralSaveController.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(NameUpdateController);
ENGINE_TYPE(NameUpdateController);

GralSaveController* NameUpdateController::GralSave() {
  // An empty result is not remembered: the search runs again at the next call until a controller
  // is found.
  if (!gralSave_.Get()) gralSave_ = engine::FindFirst<GralSaveController>();
  return gralSave_.Get();
}

void NameUpdateController::UpdateName(const std::string& name) {
  if (cloud::InnerCloudStatus::Instance()->IsCloudConnectEnabled() &&
      name == cloud::CloudBackendPlayerState::Instance()->playerName)
    return;
  const float now = static_cast<float>(GetWorld().GetTime().realtimeSinceStartup);
  if (MaySend(now)) {
    Send(name);
    // Counts the attempt, even if Send stopped before reaching the backend.
    ++nameUpdatesCount;
  } else {
    logging::Info("ui", "Name update refused by the rate limit ({} sent)", nameUpdatesCount);
  }
  lastUpdateTime = now;
  if (firstUpdateTime < 0.0f) firstUpdateTime = now;
}

bool NameUpdateController::MaySend(float now) const {
  // Count is the number already sent, so 0 to 10 pass freely. With 11 sent, the next needs 11 ×
  // 300 = 3300 s since the first update, or 1200 s without a call.
  return nameUpdatesCount <= kFreeUpdates ||
         now - firstUpdateTime >= static_cast<float>(nameUpdatesCount) * kSpacingPerUpdate ||
         now - lastUpdateTime >= kPauseAfterLastCall;
}

void NameUpdateController::Send(const std::string& name) {
  // Comes before the cloud checks, so the save is requested even when the backend gets nothing.
  if (GralSaveController* save = GralSave()) save->SaveIfPossible(true, kSaveDelay);
  if (!cloud::InnerCloudStatus::Instance()->IsCloudSaveEnabled()) return;
  baas::Client* client = cloud::BackendClient::Current();
  if (!client) return;
  // A failure is not retried: the state keeps the old name, so the next
  // update of this name passes the change check again.
  client->UpdatePlayerName(name, [name](const std::string&) {
    if (cloud::CloudBackendPlayerState::hasInstance())
      cloud::CloudBackendPlayerState::Instance()->playerName = name;
  });
}

}  // namespace orvane::gralmok
