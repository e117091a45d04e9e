#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/data/Asset.hpp"
#include "engine/data/Codecs.hpp"
#include "engine/data/Fields.hpp"
#include "engine/render/Bounds.hpp"

namespace engine {

// The shape of a model part, as a data asset ("Models/Wolf/Wolf_LOD0"): its
// vertices, the names of the bones a skinned mesh's vertices follow (empty
// for a rigid one) and the box around it in its own space. Nothing is drawn
// on a headless machine, so triangles and weights are not kept.
class Mesh : public Asset {
 public:
  std::string name;
  std::vector<glm::vec3> vertices;
  std::vector<std::string> boneNames;
  Bounds bounds;

  // Replaces the vertices and fits the bounds around them.
  void SetVertices(std::vector<glm::vec3> points);
  void RecalculateBounds() { bounds = Bounds::Around(vertices); }

  // A file that gives vertices but no "bounds" gets the box around them.
  static bool FillAsset(Mesh& mesh, const nlohmann::json& in, ReadContext& ctx);

  ENGINE_FIELDS(Mesh, name, vertices, boneNames, bounds)
};

}  // namespace engine
