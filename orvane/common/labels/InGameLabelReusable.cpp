#include "orvane/common/labels/InGameLabelReusable.hpp"

#include <glm/geometric.hpp>

#include "engine/core/ComponentType.hpp"
#include "engine/core/TransformRotation.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"

namespace orvane::common {

namespace {
constexpr glm::vec3 kWorldUp{0.0f, 1.0f, 0.0f};

// Turns `t` to look along the line from the camera at `c` through it, upright.
void LookAwayFrom(engine::Transform& t, const glm::vec3& c) {
  const glm::vec3 p = t.Position();
  t.LookAt(p - (c - p), kWorldUp);
}
}  // namespace

void InGameLabelReusable::OnCreate() {
  if (!animation) animation = engine::Ref<engine::AnimationPlayer>(GetComponent<engine::AnimationPlayer>());
  updateRoutine_ = UpdateTransform();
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
  offset_ = glm::vec3(style.BaseOffset.x, style.BaseOffset.y, 0.0f);
}

void InGameLabelReusable::Show(std::string_view) {
  engine::Transform& own = TransformCache();
  own.SetLocalPosition({offset_.x, offset_.y, own.LocalPosition().z});
  GetObject().SetActive(true);
  if (engine::AnimationPlayer* player = animation.Get()) player->Play();
  // Its first step runs now: the label faces the camera from its first frame.
  StartRoutine(updateRoutine_);
}

void InGameLabelReusable::Hide() {
  StopRoutine(updateRoutine_);
  if (engine::AnimationPlayer* player = animation.Get()) player->Stop();
  GetObject().SetActive(false);
}

engine::Routine InGameLabelReusable::UpdateTransform() {
  for (;;) {
    FaceCamera();
    co_await engine::WaitFrame{};
  }
}

void InGameLabelReusable::FaceCamera() {
  const engine::Transform* camera = cameraTransform_.Get();
  if (!camera) return;
  const glm::vec3 c = camera->Position();
  engine::Transform& own = TransformCache();
  LookAwayFrom(own, c);
  // The axis runs from the camera through the label: a roll in place.
  engine::RotateAround(own, c, own.Forward(), rollAngle_);
  engine::Transform* text = textTransform.Get();
  if (text && text != &own) {
    // The text stays upright while the rest of the label carries the roll.
    engine::SetUp(*text, kWorldUp);
    LookAwayFrom(*text, c);
  }
}

}  // namespace orvane::common
