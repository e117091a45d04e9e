/*
 * Keeps a mesh's box fitted to its vertices.
 */
#include "engine/render/Mesh.hpp"

#include <nlohmann/json.hpp>

#include "engine/data/AssetType.hpp"

namespace engine {

ENGINE_TYPE(Mesh);

void Mesh::SetVertices(std::vector<glm::vec3> points) {
  vertices = std::move(points);
  RecalculateBounds();
}

bool Mesh::FillAsset(Mesh& mesh, const nlohmann::json& in, ReadContext& ctx) {
  if (!detail::FillDataAsset(mesh, in, ctx)) return false;
  // Must follow the fill, which reads the vertices; a box given in the file is kept.
  if (!in.contains("bounds")) mesh.RecalculateBounds();
  return true;
}

}  // namespace engine
