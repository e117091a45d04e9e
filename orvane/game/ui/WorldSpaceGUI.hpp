#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/PoseWatch.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UIRoot.hpp"

namespace orvane::gralmok {

// The root of a small panel hanging in the world over a character (on a
// canvas placed in the world). Each frame it fades the panel in while the
// main camera is neither too near nor too far and the owner has not hidden
// it, turns it to face the camera and scales it with the distance, so that
// its size on screen shrinks only slowly. A faded-out panel is not drawn.
// The distance, turn and scale are worked out again only in frames where the
// panel (or a parent) or the camera moved, or its scale was changed.
class WorldSpaceGUI : public engine::Component {
 public:
  // Nearer than this the panel fades out (exclusive).
  static constexpr float kNearDistance = 2.0f;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  // √(dist / 2) * scale: the panel's size in the world at that distance.
  float GetScaleForDistance(float dist) const;
  bool InRange() const { return inRange; }

  // Set by the owner: fade out whatever the distance, and keep the last
  // rotation and scale.
  bool hidden = false;
  float scale = 0.0025f;
  float maxDistance = 20.0f;

 private:
  void ApplyFade();
  void FaceCamera(const glm::vec3& direction, const glm::vec3& cameraUp);
  void ApplyDistanceScale(float dist);

  engine::Ref<engine::Object> cameraTransform;
  engine::Ref<engine::ui::UIRoot> uiRoot;
  engine::Ref<engine::ui::CanvasGroup> fadeGroup;
  bool inRange = false;
  // The poses the distance was measured from, and the turn and scale last
  // applied (posed) at that distance.
  engine::PoseWatch panelWatch_;
  engine::PoseWatch cameraWatch_;
  glm::vec3 fromCamera_{0.0f};
  float distance_ = 0.0f;
  float posedScale_ = 0.0f;
  bool posed_ = false;

  ENGINE_FIELDS(WorldSpaceGUI, hidden, scale, maxDistance)
};

}  // namespace orvane::gralmok
