#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/World.hpp"
#include "engine/data/Color.hpp"

namespace engine {

// Lines and spheres drawn to help development. Only development builds keep
// them; in release builds every call does nothing.
class DebugDraw {
 public:
#ifdef ORV_DEVELOPMENT
  static constexpr bool kKept = true;
#else
  static constexpr bool kKept = false;
#endif

  enum class Kind { Line, Sphere };
  struct Shape {
    Kind kind = Kind::Line;
    glm::vec3 a{0.0f};
    glm::vec3 b{0.0f};  // line end; unused for spheres
    float radius = 0.0f;
    Color color;
    double until = 0.0;  // world time it stays to; drawn for at least one frame
  };

  static DebugDraw& Of(World& world) { return world.Service<DebugDraw>(); }

  // In the current world; nothing without one.
  static void Line(const glm::vec3& from, const glm::vec3& to, const Color& color = {},
                   float duration = 0.0f);
  static void RayLine(const glm::vec3& from, const glm::vec3& direction, const Color& color = {},
                      float duration = 0.0f);
  static void Sphere(const glm::vec3& center, float radius, const Color& color = {}, float duration = 0.0f);

  void Add(const Shape& s);
  const std::vector<Shape>& Shapes() const { return shapes_; }
  // Drops shapes whose time is over (called at the end of each frame).
  void Expire(double now);
  void Clear() { shapes_.clear(); }

 private:
  std::vector<Shape> shapes_;
};

}  // namespace engine
