#pragma once
#include "engine/render/Renderer.hpp"

namespace engine {

class Mesh;

// Draws the mesh of the MeshFilter on its object; its box is the mesh's
// bounds once it is created or the filter's mesh changes.
class MeshRenderer : public Renderer {
 public:
  // The filter's mesh, or null.
  Mesh* GetMesh() const;
  void OnCreate() override;

  ENGINE_FIELDS_WITH_BASE(MeshRenderer, Renderer)
};

}  // namespace engine
