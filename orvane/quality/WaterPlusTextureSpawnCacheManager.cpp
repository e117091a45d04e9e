/*
 * Loads the water animation frames and hands them out by index as non-owning pointers. The first
 * getter call runs Initialize, which fills both frame lists side by side; the lists keep the
 * shared ownership, so a returned pointer is only good while this manager holds its frames.
 */
#include "orvane/quality/WaterPlusTextureSpawnCacheManager.hpp"

#include <string>

#include "engine/core/Object.hpp"
#include "engine/data/Resources.hpp"
#include "log/Log.hpp"

namespace orvane::quality {

ENGINE_COMPONENT(WaterPlusTextureSpawnCacheManager);
ENGINE_TYPE(WaterPlusTextureSpawnCacheManager);

void WaterPlusTextureSpawnCacheManager::Initialize() {
  normalmapAnimation_.clear();
  dudvfoamAnimation_.clear();
  for (int i = 0; i < kFrameCount; ++i) {
    // Frame numbers are padded to two digits: 7 loads "water_hm07", 12 loads "water_hm12".
    const std::string suffix = (i < 10 ? "0" : "") + std::to_string(i);
    auto normal = engine::Resources::Load<engine::Texture2D>("water_hm" + suffix);
    auto foam = engine::Resources::Load<engine::Texture2D>("dudv_foam" + suffix);
    const bool normalMissing = !normal;
    const bool foamMissing = !foam;
    // Both results are stored before either is checked, so the lists keep equal length and the
    // missing frame itself is a null entry.
    normalmapAnimation_.push_back(std::move(normal));
    dudvfoamAnimation_.push_back(std::move(foam));
    if (normalMissing) {
      logging::Error("quality", "unable to find normalmap animation file 'water_normal_{}'. Aborting.",
                     suffix);
      break;
    }
    if (foamMissing) {
      logging::Error("quality", "unable to find dudv animation file 'dudv_foam{}'. Aborting.", suffix);
      break;
    }
  }
  // Set after a failed load too, so later requests do not try again.
  initialized_ = true;
}

engine::Texture2D* WaterPlusTextureSpawnCacheManager::At(
    const std::vector<std::shared_ptr<engine::Texture2D>>& frames, int index) {
  if (index < 0 || index >= static_cast<int>(frames.size())) return nullptr;
  return frames[static_cast<std::size_t>(index)].get();
}

engine::Texture2D* WaterPlusTextureSpawnCacheManager::GetNormalMapAtIndex(int index) {
  if (!initialized_) Initialize();
  return At(normalmapAnimation_, index);
}

engine::Texture2D* WaterPlusTextureSpawnCacheManager::GetDUDVFoamAtIndex(int index) {
  if (!initialized_) Initialize();
  return At(dudvfoamAnimation_, index);
}

}  // namespace orvane::quality
