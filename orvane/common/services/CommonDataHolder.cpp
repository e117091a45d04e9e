#include "orvane/common/services/CommonDataHolder.hpp"

#include "engine/data/Resources.hpp"
#include "log/Log.hpp"
#include "orvane/common/core/AnyDataAsset.hpp"

namespace orvane::common {

void CommonDataHolder::EnsureInitialized() {
  if (initialized_) return;
  initialized_ = true;
  configInstances.clear();
  entryInstances_.clear();
  parsableInstances_.clear();
  for (const ScriptableData& entry : configs) {
    const std::shared_ptr<engine::Asset> asset = AnyDataAsset::Load(entry.scriptableObject);
    if (!asset) {
      logging::Error("cloud", "CommonDataHolder: config '{}' is missing", entry.scriptableObject);
      continue;
    }
    std::shared_ptr<engine::Asset> copy = engine::Resources::Copy(*asset);
    if (!copy) continue;
    configInstances.push_back(copy);
    ScriptableData& working = entryInstances_.emplace_back(copy, entry.objectKey);
    working.scriptableObject = entry.scriptableObject;
    working.parsable = entry.parsable;
    if (working.parsable) parsableInstances_.push_back(working);
  }
  saveInstance = playerSave.Clone();
}

}  // namespace orvane::common
