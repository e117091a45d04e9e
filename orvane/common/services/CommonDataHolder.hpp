#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/ScriptableData.hpp"
#include "orvane/common/core/SingletonDataAsset.hpp"

namespace orvane::common {

// Lists every configuration asset, split-test definition and the save
// template of the game, and hands out working copies of them, made once on
// the first lookup: documents loaded from the backend and split tests change
// the copies, never the authored assets. Lookups walk the copy lists from
// the start, so frequent readers keep what they get.
class CommonDataHolder : public SingletonDataAsset<CommonDataHolder> {
 public:
  static constexpr std::string_view PATH = "DataModule/CommonDataHolder";
  static CommonDataHolder* Instance() { return LoadInstance(PATH); }

  // Makes the copies, once: one per authored config and split test (the
  // parsable ones listed again, as the same objects), and the save copy.
  void Initialize();

  // The first working config that is a T (or derived from T), or null.
  template <class T>
  T* GetConfig() {
    Initialize();
    return FirstOf<T>(configInstances);
  }
  // Every working config that is a T, in authoring order.
  template <class T>
  std::vector<T*> GetConfigs() {
    Initialize();
    return AssetsOf<T>(configInstances);
  }
  // The holder's own entry lists (not copies of them); with `parsable` true
  // only the entries the cloud documents read and write.
  const std::vector<ScriptableData>& GetConfigs(bool parsable) {
    Initialize();
    return parsable ? parsableConfigInstances : configInstances;
  }
  template <class T>
  std::vector<T*> GetABTests() {
    Initialize();
    return AssetsOf<T>(abTestsInstances);
  }
  const std::vector<ScriptableData>& GetABTests(bool parsable) {
    Initialize();
    return parsable ? parsableABTestIntances : abTestsInstances;
  }

  // The working copy of the save template.
  const ScriptableData& GetSave() {
    Initialize();
    return saveInstance;
  }
  // The save copy when it is a T, else null. Keep it weakly across frames:
  // RecreateSaveInstance destroys it, and a destroyed copy reads as absent.
  template <class T>
  std::shared_ptr<T> GetSave() {
    Initialize();
    return std::dynamic_pointer_cast<T>(saveInstance.SharedAsset());
  }
  // Destroys the save copy and makes a fresh one from the template (after a
  // logout, so the next player starts from the template's values), then
  // raises OnSaveInstanceRecreated.
  void RecreateSaveInstance();
  // Raised once the new save copy is in place: whoever is bound to the old
  // one re-binds here.
  engine::Callbacks<> OnSaveInstanceRecreated;
  // Set-up only: sets the save template, and the copies are made again on
  // the next lookup. Once the world has run a frame it logs an error and
  // changes nothing.
  void SetSave(std::shared_ptr<engine::Asset> object, std::string key);

  bool Initialized() const { return initialized; }

  std::vector<ScriptableData> configs;  // authored, in authoring order
  std::vector<ScriptableData> abTests;
  ScriptableData save;  // the save template

  std::vector<ScriptableData> configInstances;
  std::vector<ScriptableData> abTestsInstances;
  std::vector<ScriptableData> parsableConfigInstances;
  std::vector<ScriptableData> parsableABTestIntances;
  ScriptableData saveInstance;

 private:
  void ClearInstances();
  static void CopyEntries(const std::vector<ScriptableData>& authored, std::vector<ScriptableData>& copies,
                          std::vector<ScriptableData>& parsableCopies);

  template <class T>
  static T* FirstOf(const std::vector<ScriptableData>& entries) {
    for (const ScriptableData& entry : entries)
      if (T* typed = dynamic_cast<T*>(entry.Asset())) return typed;
    return nullptr;
  }

  bool initialized = false;
  std::vector<std::shared_ptr<engine::Asset>> retired_;  // copies of an earlier Initialize

  ENGINE_FIELDS(CommonDataHolder, configs, abTests, save)
};

}  // namespace orvane::common
