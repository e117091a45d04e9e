#include "orvane/common/core/ScriptableData.hpp"

#include "engine/data/Resources.hpp"
#include "orvane/common/core/AnyDataAsset.hpp"

namespace orvane::common {

ScriptableData::ScriptableData(std::shared_ptr<engine::Asset> asset, std::string key)
    : scriptableObject(asset ? asset->ResourcePath() : std::string()),
      objectKey(std::move(key)),
      asset_(std::move(asset)) {}

engine::Asset* ScriptableData::Asset() const {
  if (!asset_) asset_ = AnyDataAsset::Load(scriptableObject);
  return asset_.get();
}

std::shared_ptr<engine::Asset> ScriptableData::SharedAsset() const {
  Asset();
  return asset_;
}

ScriptableData ScriptableData::Clone() const {
  ScriptableData copy;
  copy.scriptableObject = scriptableObject;
  if (const engine::Asset* asset = Asset()) copy.asset_ = engine::Resources::Copy(*asset);
  copy.objectKey = objectKey;
  copy.parsable = parsable;
  return copy;
}

}  // namespace orvane::common
