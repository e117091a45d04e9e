#pragma once
#include <vector>

#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/quality/SharedMaterialsSwapperParams.hpp"

namespace orvane::quality {

// Puts the other material into shared materials (the ground) for a scene
// played at low shader quality, and the authored state back when the scene
// is unloaded and when the application quits.
class SharedMaterialsSwapper : public common::SingletonBehaviour<SharedMaterialsSwapper> {
 public:
  // Flips the first entry of that type and says so in the log.
  void SwitchMaterial(SharedMaterialType type);
  void SetDefaultMaterial(SharedMaterialType type);
  void SetCustomMaterial(SharedMaterialType type);

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnAppQuit() override;

  std::vector<engine::AssetRef<SharedMaterialsSwapperParams>> entries;

 private:
  SharedMaterialsSwapperParams* Find(SharedMaterialType type) const;
  static void Put(SharedMaterialsSwapperParams& entry, bool defaultOn);
  static bool LowShaderQuality();
  void OnSceneUnloaded();

  bool listening_ = false;

  ENGINE_FIELDS(SharedMaterialsSwapper, entries)
};

}  // namespace orvane::quality
