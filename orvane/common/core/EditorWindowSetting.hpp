#pragma once
#include "engine/data/Asset.hpp"

namespace orvane::common {

// Base of the settings asset an authoring window keeps for itself: the
// window sets `instance` to the asset it opened with and reads it back
// through Instance(). Unlike SingletonDataAsset it loads and creates
// nothing, so before a window has set one Instance() is null.
template <class T>
class EditorWindowSetting : public engine::Asset {
 public:
  static T* Instance() { return instance; }

  static inline T* instance = nullptr;
};

}  // namespace orvane::common
