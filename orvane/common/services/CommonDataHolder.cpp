#include "orvane/common/services/CommonDataHolder.hpp"

#include "engine/core/World.hpp"
#include "log/Log.hpp"

namespace orvane::common {

ENGINE_TYPE(CommonDataHolder);

void CommonDataHolder::Initialize() {
  if (initialized) return;
  ClearInstances();
  CopyEntries(configs, configInstances, parsableConfigInstances);
  CopyEntries(abTests, abTestsInstances, parsableABTestIntances);
  // Set first: whoever re-binds to the new save copy looks it up from here.
  initialized = true;
  RecreateSaveInstance();
}

void CommonDataHolder::ClearInstances() {
  // Readers may still hold earlier copies (a set-up that changed the save
  // template after a lookup): they stay alive, only the lists start afresh.
  for (std::vector<ScriptableData>* list : {&configInstances, &abTestsInstances})
    for (ScriptableData& entry : *list) retired_.push_back(entry.SharedAsset());
  configInstances = {};
  abTestsInstances = {};
  parsableConfigInstances = {};
  parsableABTestIntances = {};
  saveInstance = {};
  initialized = false;
}

void CommonDataHolder::CopyEntries(const std::vector<ScriptableData>& authored,
                                   std::vector<ScriptableData>& copies,
                                   std::vector<ScriptableData>& parsableCopies) {
  copies.reserve(authored.size());
  for (const ScriptableData& entry : authored) {
    // A missing asset keeps its entry (the typed lookups pass over it).
    if (!entry.Asset()) logging::Error("cloud", "CommonDataHolder: '{}' is missing", entry.scriptableObject);
    copies.push_back(entry.Clone());
    // The same copy object in both lists: the entries share it.
    if (entry.parsable) parsableCopies.push_back(copies.back());
  }
}

void CommonDataHolder::RecreateSaveInstance() {
  saveInstance.Destroy();
  saveInstance = save.Clone();
  if (!OnSaveInstanceRecreated.Empty()) OnSaveInstanceRecreated.Invoke();
}

void CommonDataHolder::SetSave(std::shared_ptr<engine::Asset> object, std::string key) {
  const engine::World* world = engine::World::Current();
  if (world && world->GetTime().frameCount > 0) {
    logging::Error("cloud", "Adding data at runtime is not allowed.");
    return;
  }
  save = ScriptableData(std::move(object), std::move(key));
  initialized = false;
}

}  // namespace orvane::common
