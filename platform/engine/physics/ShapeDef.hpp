#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {

enum class ShapeKind : std::uint8_t { Box, Sphere, Capsule, Mesh };

// Triangle soup of a static mesh collider, in the body's own axes.
struct TriangleMesh {
  std::vector<glm::vec3> vertices;
  std::vector<std::uint32_t> indices;  // three per triangle
};

// A collision shape in the body's own axes, sizes already scaled.
struct ShapeDef {
  ShapeKind kind = ShapeKind::Box;
  glm::vec3 centre{0.0f};
  glm::vec3 size{1.0f};                      // box: full size along each axis
  float radius = 0.5f;                       // sphere, capsule
  float height = 2.0f;                       // capsule: end to end, including both caps
  int axis = 1;                              // capsule: 0 = x, 1 = y, 2 = z
  std::shared_ptr<const TriangleMesh> mesh;  // mesh: static bodies only

  bool operator==(const ShapeDef& o) const {
    return kind == o.kind && centre == o.centre && size == o.size && radius == o.radius &&
           height == o.height && axis == o.axis && mesh == o.mesh;
  }

  static ShapeDef Box(glm::vec3 size, glm::vec3 centre = glm::vec3(0.0f)) {
    ShapeDef s;
    s.kind = ShapeKind::Box;
    s.size = size;
    s.centre = centre;
    return s;
  }
  static ShapeDef Sphere(float radius, glm::vec3 centre = glm::vec3(0.0f)) {
    ShapeDef s;
    s.kind = ShapeKind::Sphere;
    s.radius = radius;
    s.centre = centre;
    return s;
  }
  static ShapeDef Capsule(float radius, float height, int axis = 1, glm::vec3 centre = glm::vec3(0.0f)) {
    ShapeDef s;
    s.kind = ShapeKind::Capsule;
    s.radius = radius;
    s.height = height;
    s.axis = axis;
    s.centre = centre;
    return s;
  }
  static ShapeDef Mesh(std::shared_ptr<const TriangleMesh> mesh) {
    ShapeDef s;
    s.kind = ShapeKind::Mesh;
    s.mesh = std::move(mesh);
    return s;
  }
};

}  // namespace engine
