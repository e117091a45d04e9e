#include "orvane/common/core/ScriptableData.hpp"

#include "engine/data/Resources.hpp"
#include "orvane/common/core/AnyDataAsset.hpp"

namespace orvane::common {

ENGINE_TYPE(ScriptableData);

ScriptableData::ScriptableData(std::shared_ptr<engine::Asset> asset, std::string key)
    : scriptableObject(asset ? asset->ResourcePath() : std::string()),
      objectKey(std::move(key)),
      asset_(std::move(asset)),
      resolved_(true) {}

engine::Asset* ScriptableData::Asset() const {
  if (!resolved_) {
    asset_ = AnyDataAsset::Load(scriptableObject);
    resolved_ = true;
  }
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
  copy.resolved_ = true;
  copy.objectKey = objectKey;
  copy.parsable = parsable;
  return copy;
}

void ScriptableData::Destroy() {
  asset_.reset();
  resolved_ = true;
}

}  // namespace orvane::common
