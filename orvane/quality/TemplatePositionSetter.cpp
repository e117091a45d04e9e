#include "orvane/quality/TemplatePositionSetter.hpp"

#include "engine/core/Object.hpp"

namespace orvane::quality {

ENGINE_COMPONENT(TemplatePositionSetter);
ENGINE_TYPE(TemplatePositionSetter);

void TemplatePositionSetter::OnStart() {
  engine::Transform& t = GetTransform();
  glm::vec3 p = t.Position();
  if (setPosX) p.x = position.x;
  if (setPosY) p.y = position.y;
  if (setPosZ) p.z = position.z;
  // Per-axis overrides of a turn are only a turn again as angles: writing
  // single quaternion components would leave no rotation at all.
  glm::vec3 euler = t.EulerAngles();
  if (setRotX) euler.x = rotation.x;
  if (setRotY) euler.y = rotation.y;
  if (setRotZ) euler.z = rotation.z;
  t.SetPosition(p);
  t.SetEulerAngles(euler);
}

}  // namespace orvane::quality
