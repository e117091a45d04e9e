/*
 * Collects debug shapes in a list held per world. The static calls stamp each shape with an end
 * time on the current world's clock and pass it to Add; Expire later removes those whose time has
 * come.
 */
#include "engine/render/DebugDraw.hpp"

#include <algorithm>

namespace engine {

namespace {
// Once this many are held, new shapes are dropped and the earlier ones stay.
constexpr std::size_t kShapeLimit = 10000;
}

void DebugDraw::Add(const Shape& s) {
  if constexpr (!kKept) return;
  if (shapes_.size() >= kShapeLimit) return;  // a loop drawing every frame must not grow without end
  shapes_.push_back(s);
}

void DebugDraw::Line(const glm::vec3& from, const glm::vec3& to, const Color& color, float duration) {
  if constexpr (!kKept) return;
  World* w = World::Current();
  if (!w) return;
  // A negative duration counts as zero, making the end time the current time.
  Of(*w).Add({Kind::Line, from, to, 0.0f, color, w->GetTime().time + std::max(duration, 0.0f)});
}

void DebugDraw::RayLine(const glm::vec3& from, const glm::vec3& direction, const Color& color,
                        float duration) {
  // The direction is not normalised: its length is the line's length.
  Line(from, from + direction, color, duration);
}

void DebugDraw::Sphere(const glm::vec3& center, float radius, const Color& color, float duration) {
  if constexpr (!kKept) return;
  World* w = World::Current();
  if (!w) return;
  Of(*w).Add({Kind::Sphere, center, center, radius, color, w->GetTime().time + std::max(duration, 0.0f)});
}

void DebugDraw::Expire(double now) {
  std::erase_if(shapes_, [now](const Shape& s) { return s.until <= now; });
}

}  // namespace engine
