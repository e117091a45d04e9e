/*
 * Makes working copies of the configs and the player save once; later calls return at once, even
 * if a config was missing the first time.
 */
#include "orvane/common/CommonDataHolder.hpp"

#include "engine/data/Resources.hpp"
#include "log/Log.hpp"

namespace orvane::common {

void CommonDataHolder::EnsureInitialized() {
  if (initialized_) return;
  initialized_ = true;
  configInstances.clear();
  for (const engine::AssetRef<engine::Asset>& config : configs) {
    const engine::Asset* asset = config.Get();
    if (!asset) {
      logging::Error("cloud", "CommonDataHolder: config '{}' is missing", config.Path());
      continue;
    }
    // Skipped configs leave no gap, so positions here can differ from those in `configs`.
    if (std::shared_ptr<engine::Asset> copy = engine::Resources::Copy(*asset))
      configInstances.push_back(copy);
  }
  saveInstance = playerSave.Clone();
}

}  // namespace orvane::common
