#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <vector>

namespace engine {

// Triangle soup in world space that a navigation mesh is built from.
struct NavGeometry {
  std::vector<glm::vec3> vertices;
  std::vector<std::uint32_t> indices;  // three per triangle

  void AddTriangles(std::span<const glm::vec3> verts, std::span<const std::uint32_t> tris,
                    const glm::mat4& toWorld = glm::mat4(1.0f));
  // A box of the given full size, centred at the origin of `toWorld`.
  void AddBox(glm::vec3 size, const glm::mat4& toWorld = glm::mat4(1.0f));
  // A flat rectangle facing up, centred at `centre`.
  void AddQuad(glm::vec3 centre, float sizeX, float sizeZ);
  std::size_t TriangleCount() const { return indices.size() / 3; }
};

}  // namespace engine
