#pragma once
#include <memory>
#include <vector>

#include "engine/data/Fields.hpp"
#include "engine/data/Texture2D.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"

namespace orvane::quality {

// The animation frames of the water surface's normal map and of its
// distortion-and-foam map, loaded on the first request.
class WaterPlusTextureSpawnCacheManager
    : public common::SingletonBehaviour<WaterPlusTextureSpawnCacheManager> {
 public:
  static constexpr int kFrameCount = 60;

  // Null for a frame that is missing or was never loaded (loading stops at
  // the first missing frame).
  engine::Texture2D* GetNormalMapAtIndex(int index);
  engine::Texture2D* GetDUDVFoamAtIndex(int index);
  bool Initialized() const { return initialized_; }

 private:
  void Initialize();
  static engine::Texture2D* At(const std::vector<std::shared_ptr<engine::Texture2D>>& frames, int index);

  std::vector<std::shared_ptr<engine::Texture2D>> normalmapAnimation_;
  std::vector<std::shared_ptr<engine::Texture2D>> dudvfoamAnimation_;
  bool initialized_ = false;

  ENGINE_FIELDS(WaterPlusTextureSpawnCacheManager)
};

}  // namespace orvane::quality
