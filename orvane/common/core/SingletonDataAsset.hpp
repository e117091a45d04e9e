#pragma once
#include <memory>
#include <string_view>

#include "engine/core/World.hpp"
#include "engine/data/Asset.hpp"
#include "engine/data/Resources.hpp"
#include "log/Log.hpp"
#include "orvane/common/core/TypeNames.hpp"

namespace orvane::common {

// Base of data assets that exist once per world and load themselves by a
// fixed resource path: each subclass offers
//   static Holder* Instance() { return LoadInstance(kResourcePath); }
// A loaded asset stays cached in the world; a failed load is logged and
// tried again on the next call.
template <class T>
class SingletonDataAsset : public engine::Asset {
 protected:
  static T* LoadInstance(std::string_view path) {
    Slot& slot = engine::World::Get().template Service<Slot>();
    if (!slot.instance) {
      slot.instance = engine::Resources::Load<T>(path);
      if (!slot.instance) {
        logging::Error("resources",
                       "Asset: {} not found at path: {}. Create one or change a path in proper script.",
                       SimpleTypeName(typeid(T)), path);
      }
    }
    return slot.instance.get();
  }

 private:
  struct Slot {
    std::shared_ptr<T> instance;
  };
};

}  // namespace orvane::common
