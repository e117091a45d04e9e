#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::common {

// A keyed data asset of the cloud data holder; `parsable` marks the assets
// the document reader fills. An authored entry names its asset by resource
// path and loads it on first use; a working copy holds its own asset and
// never loads one, so a destroyed copy stays absent.
struct ScriptableData {
  ScriptableData() = default;
  ScriptableData(std::shared_ptr<engine::Asset> asset, std::string key);

  // Null when the asset is missing or was destroyed.
  engine::Asset* Asset() const;
  // The same, shared: holders that must notice a destroyed copy keep it weakly.
  std::shared_ptr<engine::Asset> SharedAsset() const;
  // A new entry with the same key and flag whose asset is a fresh copy.
  ScriptableData Clone() const;
  // Lets go of the asset: whoever keeps it weakly now reads it as absent.
  void Destroy();

  std::string scriptableObject;  // resource path of the asset
  std::string objectKey;
  bool parsable = false;

  ENGINE_FIELDS(ScriptableData, scriptableObject, objectKey, parsable)

 private:
  mutable std::shared_ptr<engine::Asset> asset_;
  mutable bool resolved_ = false;  // the asset is held (or known absent); no load by path
};

// The assets of `entries` that are a T (or derived from T), in order;
// missing and destroyed ones are passed over.
template <class T>
std::vector<T*> AssetsOf(const std::vector<ScriptableData>& entries) {
  std::vector<T*> out;
  for (const ScriptableData& entry : entries)
    if (T* typed = dynamic_cast<T*>(entry.Asset())) out.push_back(typed);
  return out;
}

}  // namespace orvane::common
