#pragma once
#include <glm/vec3.hpp>
#include <string_view>

#include "engine/anim/AnimationPlayer.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/PoseWatch.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/Reusable.hpp"
#include "orvane/common/labels/InGameLabelStyleData.hpp"

namespace orvane::common {

// One pooled floating label. Styled when taken, then shown at its target's
// offset: it plays its clip (which moves, scales and fades it) and faces the
// camera, rolled by its style's random angle, until hidden. Its world's
// InGameLabelFacing turns it every frame while it is shown; it is turned
// again only in frames where the camera, the label or its text moved. The
// variants put the text in a world text or a canvas text.
class InGameLabelReusable : public Reusable {
 public:
  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override;

  virtual void ApplyStyle(const InGameLabelStyleData& style);
  virtual void Show(std::string_view text);
  virtual void Hide();
  // What the label shows now.
  virtual std::string_view Text() const = 0;

  // The length of the clip, 0 without an animation player.
  float Duration() const;
  float RollAngle() const { return rollAngle_; }
  const glm::vec3& Offset() const { return offset_; }
  // Turns it towards the camera when the camera, the label or its text
  // moved since the last turn.
  void FaceCamera();

  // The type the factory styled it for last.
  InGameLabelType Type() const { return type_; }
  void SetType(InGameLabelType type) { type_ = type; }

  engine::Ref<engine::AnimationPlayer> animation;

 protected:
  InGameLabelReusable() = default;
  InGameLabelReusable(const InGameLabelReusable& o) : Reusable(o), animation(o.animation) {}
  InGameLabelReusable& operator=(const InGameLabelReusable& o) {
    animation = o.animation;
    return *this;
  }

  // The node of the text; the label's own node when the text sits on it.
  engine::Ref<engine::Transform> textTransform;

 private:
  friend class InGameLabelFacing;

  // The next turn is worked out whatever moved.
  void ForgetFacing();
  void StopFacing();

  // What a frame's look at whether to turn reads comes first, together.
  engine::Ref<engine::Transform> cameraTransform_;
  bool textBelowOwn_ = false;  // the text was noted with the label among its ancestors
  int facingSlot_ = -1;        // in its world's InGameLabelFacing while shown
  // The poses the last turn was worked out from.
  engine::PoseWatch cameraWatch_;
  engine::PoseWatch textWatch_;
  engine::PoseWatch ownWatch_;
  float rollAngle_ = 0.0f;
  glm::vec3 offset_{0.0f};
  InGameLabelType type_ = InGameLabelType::DamageSelf;

  ENGINE_FIELDS(InGameLabelReusable, animation)
};

}  // namespace orvane::common
