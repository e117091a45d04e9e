#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::quality {

// Overrides chosen axes of a placed template's position and turn at start.
// `rotation` holds Euler angles in degrees.
class TemplatePositionSetter : public engine::Component {
 public:
  void OnStart() override;

  glm::vec3 position{0.0f};
  glm::vec3 rotation{0.0f};
  bool setPosX = false;
  bool setPosY = false;
  bool setPosZ = false;
  bool setRotX = false;
  bool setRotY = false;
  bool setRotZ = false;

  ENGINE_FIELDS(TemplatePositionSetter, position, rotation, setPosX, setPosY, setPosZ, setRotX, setRotY,
                setRotZ)
};

}  // namespace orvane::quality
