#pragma once
#include <memory>

#include "engine/data/Asset.hpp"
#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "engine/render/Material.hpp"

namespace orvane::quality {

enum class SharedMaterialType { Ground = 0 };
ENGINE_ENUM(SharedMaterialType, Ground)

// One shared material (the ground) that switches between its authored
// state and another material while the shader quality is low.
class SharedMaterialsSwapperParams : public engine::Asset {
 public:
  SharedMaterialType sharedMaterialType = SharedMaterialType::Ground;
  engine::AssetRef<engine::Material> sharedMaterial;
  engine::AssetRef<engine::Material> otherMaterial;
  // The authored state, taken the first time a swapper meets the asset.
  std::shared_ptr<engine::Material> defaultMaterial;
  bool defaultMaterialOn = true;

  ENGINE_FIELDS(SharedMaterialsSwapperParams, sharedMaterialType, sharedMaterial, otherMaterial,
                defaultMaterialOn)
};

}  // namespace orvane::quality
