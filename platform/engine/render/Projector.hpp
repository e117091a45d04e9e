/*
 * Holds the settings of a material projection as plain public fields, with no range checks;
 * GetMaterial and SetMaterial go through the asset reference.
 */
#pragma once
#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "engine/render/Material.hpp"

namespace engine {

// Casts a material onto what lies in front of it (blob shadows, decals).
class Projector : public Component {
 public:
  AssetRef<Material> material;
  float nearClipPlane = 0.1f;
  float farClipPlane = 100.0f;
  float fieldOfView = 60.0f;
  float aspectRatio = 1.0f;
  bool orthographic = false;
  float orthographicSize = 10.0f;
  std::uint32_t ignoreLayers = 0;

  Material* GetMaterial() const { return material.Get(); }
  // Wraps the pointer in a new AssetRef, which replaces whatever reference the field held,
  // including one from a template.
  void SetMaterial(std::shared_ptr<Material> m) { material = AssetRef<Material>(std::move(m)); }

  ENGINE_FIELDS(Projector, material, nearClipPlane, farClipPlane, fieldOfView, aspectRatio, orthographic,
                orthographicSize, ignoreLayers)
};

}  // namespace engine
