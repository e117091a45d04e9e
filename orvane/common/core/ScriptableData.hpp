#pragma once
#include <memory>
#include <string>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::common {

// A keyed data asset of the cloud data holder; `parsable` marks the assets
// the document reader fills. The asset is stored by its resource path and
// loaded on first use.
struct ScriptableData {
  ScriptableData() = default;
  ScriptableData(std::shared_ptr<engine::Asset> asset, std::string key);

  engine::Asset* Asset() const;
  // The same, shared: holders that must notice a replaced asset keep it weakly.
  std::shared_ptr<engine::Asset> SharedAsset() const;
  // Puts another asset in the entry (a loaded save replacing the template);
  // the old one goes once nobody else holds it.
  void SetAsset(std::shared_ptr<engine::Asset> asset) { asset_ = std::move(asset); }
  // A copy with its own working copy of the asset.
  ScriptableData Clone() const;

  std::string scriptableObject;  // resource path of the asset
  std::string objectKey;
  bool parsable = false;

  ENGINE_FIELDS(ScriptableData, scriptableObject, objectKey, parsable)

 private:
  mutable std::shared_ptr<engine::Asset> asset_;
};

}  // namespace orvane::common
