/*
 * Keeps a character's projector on only while the blob is wanted and its owner lives. SetBlob and
 * the Died and Revived callbacks each change one flag and then go through RefreshProjector, which
 * combines both.
 */
#include "orvane/utils/BlobShadowController.hpp"

#include "engine/core/Object.hpp"

namespace orvane::utils {

ENGINE_COMPONENT(BlobShadowController);
ENGINE_TYPE(BlobShadowController);

void BlobShadowController::OnCreate() { projector_ = GetComponent<engine::Projector>(); }

void BlobShadowController::OnEnable() {
  if (common::HealthController* health = characterHealthController.Get()) {
    diedId_ = health->Died.Add(this, &BlobShadowController::OnDied);
    revivedId_ = health->Revived.Add(this, &BlobShadowController::OnRevived);
    // Remembers which controller holds the callbacks, so OnDisable removes the ids from that one
    // even if characterHealthController has been reassigned meanwhile.
    listenedTo_ = health;
  }
  RefreshProjector();
}

void BlobShadowController::OnDisable() {
  if (common::HealthController* health = listenedTo_.Get()) {
    health->Died.Remove(diedId_);
    health->Revived.Remove(revivedId_);
  }
  listenedTo_ = nullptr;
}

void BlobShadowController::SetBlob(bool enabled) {
  blobEnabled_ = enabled;
  RefreshProjector();
}

// False as well when the object has no projector.
bool BlobShadowController::Shown() const {
  const engine::Projector* projector = projector_.Get();
  return projector && projector->Enabled();
}

void BlobShadowController::RefreshProjector() {
  if (engine::Projector* projector = projector_.Get()) projector->SetEnabled(blobEnabled_ && !ownerDead_);
}

void BlobShadowController::OnDied(common::HealthController*) {
  ownerDead_ = true;
  RefreshProjector();
}

void BlobShadowController::OnRevived(common::HealthController*) {
  ownerDead_ = false;
  RefreshProjector();
}

}  // namespace orvane::utils
