#pragma once
#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/render/Projector.hpp"
#include "orvane/common/actions/HealthController.hpp"

namespace orvane::utils {

// The dark spot under a character where real shadows are too dear: shown
// while it is wanted and the character lives.
class BlobShadowController : public engine::Component {
 public:
  void SetBlob(bool enabled);
  bool Shown() const;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<common::HealthController> characterHealthController;

 private:
  void RefreshProjector();
  void OnDied(common::HealthController*);
  void OnRevived(common::HealthController*);

  engine::Ref<engine::Projector> projector_;
  bool blobEnabled_ = true;
  bool ownerDead_ = false;
  engine::Ref<common::HealthController> listenedTo_;
  engine::CallbackId diedId_ = 0;
  engine::CallbackId revivedId_ = 0;

  ENGINE_FIELDS(BlobShadowController, characterHealthController)
};

}  // namespace orvane::utils
