#pragma once
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "engine/render/Bounds.hpp"
#include "engine/render/Material.hpp"

namespace engine {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };
ENGINE_ENUM(ShadowCastingMode, Off, On, TwoSided, ShadowsOnly)

// Draws its object with a list of materials. The list is shared with every
// renderer that uses the same assets until Materials() is asked for: then
// the renderer gets copies of its own, and changing them touches nobody else.
class Renderer : public Component {
 public:
  std::vector<AssetRef<Material>> materials;  // as a template names them
  Bounds localBounds{{0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}};
  ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
  bool receiveShadows = true;
  int sortingOrder = 0;

  const std::vector<std::shared_ptr<Material>>& SharedMaterials() const;
  Material* SharedMaterial() const;
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> list);
  void SetSharedMaterial(std::shared_ptr<Material> m);
  // This renderer's own copies (made on the first call).
  const std::vector<std::shared_ptr<Material>>& Materials();
  Material* GetMaterial();
  bool HasOwnMaterials() const { return instanced_; }

  // The box in world space: localBounds moved, turned and scaled with the
  // object, as an axis-aligned box around it.
  Bounds WorldBounds() const;

  ENGINE_FIELDS(Renderer, materials, localBounds, shadowCastingMode, receiveShadows, sortingOrder)

 private:
  void Resolve() const;
  mutable std::vector<std::shared_ptr<Material>> shared_;
  mutable bool resolved_ = false;
  bool instanced_ = false;
};

}  // namespace engine
