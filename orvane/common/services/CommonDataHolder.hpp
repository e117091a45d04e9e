#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Fields.hpp"
#include "orvane/common/core/ScriptableData.hpp"
#include "orvane/common/core/SingletonDataAsset.hpp"

namespace orvane::common {

// Holds every configuration and save asset of the game. The shipped assets
// (`configs`) stay as loaded; the game works on copies made once, on first
// use, so a session's changes never reach the shipped data.
class CommonDataHolder : public SingletonDataAsset<CommonDataHolder> {
 public:
  static constexpr std::string_view kResourcePath = "DataModule/CommonDataHolder";
  static CommonDataHolder* Instance() { return LoadInstance(kResourcePath); }

  // The first working configuration that is a T, or null.
  template <class T>
  T* GetConfig() {
    EnsureInitialized();
    for (const std::shared_ptr<engine::Asset>& instance : configInstances)
      if (T* config = dynamic_cast<T*>(instance.get())) return config;
    return nullptr;
  }

  // The working copy of the save entry's asset when it is a T, or null.
  template <class T>
  T* GetSaveHolder() {
    EnsureInitialized();
    return dynamic_cast<T*>(saveInstance.Asset());
  }

  // The same, shared, for holders that keep it weakly to notice a replacement.
  template <class T>
  std::shared_ptr<T> GetSaveInstance() {
    EnsureInitialized();
    return std::dynamic_pointer_cast<T>(saveInstance.SharedAsset());
  }
  // A loaded save takes the place of the working one.
  void ReplaceSaveInstance(std::shared_ptr<engine::Asset> save) {
    EnsureInitialized();
    saveInstance.SetAsset(std::move(save));
  }

  // The entries of the working configs, each with its key; with `parsable`
  // true only those the cloud documents fill. The same objects every call.
  const std::vector<ScriptableData>& GetConfigs(bool parsable) {
    EnsureInitialized();
    return parsable ? parsableInstances_ : entryInstances_;
  }

  void EnsureInitialized();
  bool Initialized() const { return initialized_; }

  std::vector<ScriptableData> configs;  // the shipped configs by resource path and key
  ScriptableData playerSave;
  std::vector<std::shared_ptr<engine::Asset>> configInstances;
  ScriptableData saveInstance;

 private:
  bool initialized_ = false;
  std::vector<ScriptableData> entryInstances_;
  std::vector<ScriptableData> parsableInstances_;

  ENGINE_FIELDS(CommonDataHolder, configs, playerSave)
};

}  // namespace orvane::common
