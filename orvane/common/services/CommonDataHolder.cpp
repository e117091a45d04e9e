#include "orvane/common/services/CommonDataHolder.hpp"

#include "engine/data/Resources.hpp"
#include "log/Log.hpp"
#include "orvane/common/core/AnyDataAsset.hpp"

namespace orvane::common {

void CommonDataHolder::EnsureInitialized() {
  if (initialized_) return;
  initialized_ = true;
  configInstances.clear();
  for (const std::string& path : configs) {
    const std::shared_ptr<engine::Asset> asset = AnyDataAsset::Load(path);
    if (!asset) {
      logging::Error("cloud", "CommonDataHolder: config '{}' is missing", path);
      continue;
    }
    if (std::shared_ptr<engine::Asset> copy = engine::Resources::Copy(*asset))
      configInstances.push_back(copy);
  }
  saveInstance = playerSave.Clone();
}

}  // namespace orvane::common
