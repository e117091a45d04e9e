#pragma once
#include <memory>
#include <string>

#include "engine/data/Asset.hpp"
#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::common {

// A keyed data asset of the cloud data holder; `parsable` marks the assets
// the document reader fills.
struct ScriptableData {
  ScriptableData() = default;
  ScriptableData(std::shared_ptr<engine::Asset> asset, std::string key)
      : scriptableObject(std::move(asset)), objectKey(std::move(key)) {}

  // A copy with its own working copy of the asset.
  ScriptableData Clone() const;

  engine::AssetRef<engine::Asset> scriptableObject;
  std::string objectKey;
  bool parsable = false;

  ENGINE_FIELDS(ScriptableData, scriptableObject, objectKey, parsable)
};

}  // namespace orvane::common
