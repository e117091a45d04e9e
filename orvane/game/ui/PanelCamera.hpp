#pragma once
#include <cstdint>
#include <glm/vec3.hpp>

#include "engine/core/PoseWatch.hpp"
#include "engine/core/Transform.hpp"

namespace orvane::gralmok {

// The camera's world position and up as the world-space panels read them:
// one per world, worked out once a frame (and again whenever the camera moved
// since), not once per panel. Every panel of a frame reads the same camera,
// and the camera's pose is a walk up its hierarchy.
class PanelCamera {
 public:
  struct View {
    glm::vec3 position{0.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
  };
  // As camera.Position() and camera.Up() read now; `frame` is the world's
  // frame count, so that nothing is kept from one frame to the next.
  const View& Of(const engine::Transform& camera, std::uint64_t frame);

 private:
  const engine::Transform* camera_ = nullptr;
  std::uint64_t frame_ = 0;
  engine::PoseWatch watch_;
  View view_;
};

}  // namespace orvane::gralmok
