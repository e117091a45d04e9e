#include "orvane/common/labels/InGameLabelReusable.hpp"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ComponentType.hpp"
#include "engine/core/VectorMath.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "orvane/common/labels/InGameLabelFacing.hpp"

namespace orvane::common {

ENGINE_TYPE(InGameLabelReusable);

namespace {
constexpr glm::vec3 kWorldUp{0.0f, 1.0f, 0.0f};

// The rotation that looks from the camera at `c` through `p` (at the point
// p - (c - p)), upright.
glm::quat LookingAwayFrom(const glm::vec3& p, const glm::vec3& c) {
  return engine::vec::LookRotation(p - c, kWorldUp);
}
}  // namespace

void InGameLabelReusable::OnCreate() {
  if (!animation) animation = engine::Ref<engine::AnimationPlayer>(GetComponent<engine::AnimationPlayer>());
  // Looked up once: labels are frequent and the camera stays.
  if (engine::Camera* camera = engine::Camera::Main())
    cameraTransform_ = engine::Ref<engine::Transform>(&camera->GetTransform());
}

float InGameLabelReusable::Duration() const {
  const engine::AnimationPlayer* player = animation.Get();
  return player ? player->Length() : 0.0f;
}

void InGameLabelReusable::ApplyStyle(const InGameLabelStyleData& style) {
  TransformCache().SetLocalScale(glm::vec3(1.0f));
  if (engine::AnimationPlayer* player = animation.Get()) {
    if (player->IsPlaying()) player->Stop();
    player->clip = style.AnimationClip;
  }
  rollAngle_ = GetWorld().GetRandom().Range(style.RandomAngleMin, style.RandomAngleMax);
  ForgetFacing();  // a new roll
  offset_ = glm::vec3(style.BaseOffset.x, style.BaseOffset.y, 0.0f);
}

void InGameLabelReusable::Show(std::string_view) {
  engine::Transform& own = TransformCache();
  own.SetLocalPosition({offset_.x, offset_.y, own.LocalPosition().z});
  GetObject().SetActive(true);
  ForgetFacing();
  if (engine::AnimationPlayer* player = animation.Get()) player->Play();
  // It faces the camera from its first frame, and in every frame after
  // while it stays shown and switched on.
  if (!GetObject().ActiveInHierarchy()) return;
  FaceCamera();
  InGameLabelFacing::Of(GetWorld()).Add(*this);
}

void InGameLabelReusable::Hide() {
  StopFacing();
  if (engine::AnimationPlayer* player = animation.Get()) player->Stop();
  GetObject().SetActive(false);
}

void InGameLabelReusable::OnDisable() { StopFacing(); }

void InGameLabelReusable::OnDestroy() { StopFacing(); }

void InGameLabelReusable::StopFacing() {
  if (facingSlot_ < 0) return;
  if (InGameLabelFacing* facing = GetWorld().FindService<InGameLabelFacing>()) facing->Remove(*this);
  facingSlot_ = -1;
}

void InGameLabelReusable::FaceCamera() {
  const engine::Transform* camera = cameraTransform_.Get();
  if (!camera) return;
  engine::Transform& own = TransformCache();
  engine::Transform* text = textTransform.Get();
  if (text == &own) text = nullptr;
  // Most frames neither the camera, the label nor its text moved: the last
  // turn still holds. A text below the label watches the label too.
  if (cameraWatch_.Unchanged(*camera) &&
      (text ? textWatch_.Unchanged(*text) && (textBelowOwn_ || ownWatch_.Unchanged(own))
            : ownWatch_.Unchanged(own)))
    return;
  const glm::vec3 c = camera->Position();
  const glm::quat facing = LookingAwayFrom(own.Position(), c);
  // Rolling about the line from the camera through the label leaves it where
  // it is, so the roll is one turn about its new forward axis, set together
  // with the facing.
  const glm::vec3 forward = facing * glm::vec3(0.0f, 0.0f, 1.0f);
  own.SetRotation(glm::angleAxis(glm::radians(rollAngle_), forward) * facing);
  // The text stays upright while the rest of the label carries the roll.
  if (text) {
    text->SetRotation(LookingAwayFrom(text->Position(), c));
    textWatch_.Note(*text);
    // While the text's line of ancestors stays as noted, so does this.
    textBelowOwn_ = textWatch_.Holds(own);
  }
  ownWatch_.Note(own);
  cameraWatch_.Note(*camera);
}

void InGameLabelReusable::ForgetFacing() {
  ownWatch_.Forget();
  textWatch_.Forget();
  cameraWatch_.Forget();
}

}  // namespace orvane::common
