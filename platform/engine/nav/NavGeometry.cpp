/*
 * Turns boxes, quads and loose triangles into one world-space vertex and index list; the shapes go
 * through AddTriangles, which shifts each batch's indices past the vertices already stored, so
 * batches can be added in any order.
 */
#include "engine/nav/NavGeometry.hpp"

namespace engine {

void NavGeometry::AddTriangles(std::span<const glm::vec3> verts, std::span<const std::uint32_t> tris,
                               const glm::mat4& toWorld) {
  // Taken before the new vertices go in: with 8 vertices stored, index 2 of this batch becomes 10.
  const auto base = static_cast<std::uint32_t>(vertices.size());
  for (const glm::vec3& v : verts) vertices.push_back(glm::vec3(toWorld * glm::vec4(v, 1.0f)));
  for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
    // One index outside `verts` drops the whole triangle; shifted by `base`, it could name a
    // vertex of a later batch.
    if (tris[i] >= verts.size() || tris[i + 1] >= verts.size() || tris[i + 2] >= verts.size()) continue;
    indices.push_back(base + tris[i]);
    indices.push_back(base + tris[i + 1]);
    indices.push_back(base + tris[i + 2]);
  }
}

void NavGeometry::AddBox(glm::vec3 size, const glm::mat4& toWorld) {
  const glm::vec3 h = size * 0.5f;
  const glm::vec3 v[8] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z},
                          {-h.x, h.y, -h.z},  {h.x, h.y, -h.z},  {h.x, h.y, h.z},  {-h.x, h.y, h.z}};
  // Counter-clockwise seen from outside, so tops face up.
  static constexpr std::uint32_t kTris[36] = {4, 6, 5, 4, 7, 6,  // top
                                              0, 1, 2, 0, 2, 3,  // bottom
                                              0, 4, 5, 0, 5, 1, 1, 5, 6, 1, 6, 2,
                                              2, 6, 7, 2, 7, 3, 3, 7, 4, 3, 4, 0};
  AddTriangles(v, kTris, toWorld);
}

void NavGeometry::AddQuad(glm::vec3 centre, float sizeX, float sizeZ) {
  const float x = sizeX * 0.5f, z = sizeZ * 0.5f;
  const glm::vec3 v[4] = {centre + glm::vec3(-x, 0, -z), centre + glm::vec3(x, 0, -z),
                          centre + glm::vec3(x, 0, z), centre + glm::vec3(-x, 0, z)};
  // Wound so the normal is +Y; Recast's slope test does not mark downward faces walkable.
  static constexpr std::uint32_t kTris[6] = {0, 2, 1, 0, 3, 2};
  AddTriangles(v, kTris);
}

}  // namespace engine
