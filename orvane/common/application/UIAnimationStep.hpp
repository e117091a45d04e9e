#pragma once
#include <algorithm>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace orvane::common {

// What a show/hide animation changes, and between which values.
struct UIAnimationState {
  bool fade = false;
  bool move = false;
  bool scale = false;
  float startAlpha = 0.0f;
  float endAlpha = 1.0f;
  glm::vec2 startPosition{0.0f};
  glm::vec2 endPosition{0.0f};
  glm::vec3 startScale{1.0f};
  glm::vec3 endScale{1.0f};
};

// Where one step writes: a canvas group's alpha and a rectangle's local
// position and scale. Null targets are skipped.
struct UIAnimationTarget {
  float* alpha = nullptr;
  glm::vec3* localPosition = nullptr;
  glm::vec3* localScale = nullptr;
};

class UIAnimationStep {
 public:
  // t from 0 to 1 (clamped): fade, then move (z = 0), then scale, each when
  // its flag is set.
  static void Apply(const UIAnimationState& state, float t, const UIAnimationTarget& target) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (state.fade && target.alpha)
      *target.alpha = state.startAlpha + (state.endAlpha - state.startAlpha) * t;
    if (state.move && target.localPosition) {
      const glm::vec2 p = state.startPosition + (state.endPosition - state.startPosition) * t;
      *target.localPosition = glm::vec3(p, 0.0f);
    }
    if (state.scale && target.localScale)
      *target.localScale = state.startScale + (state.endScale - state.startScale) * t;
  }
};

}  // namespace orvane::common
