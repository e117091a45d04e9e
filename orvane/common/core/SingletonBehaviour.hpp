#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/World.hpp"
#include "orvane/common/core/TypeNames.hpp"

namespace orvane::common {

// Base of components that exist once per world's running scenes (managers,
// controllers, registries): class SoundManager : public SingletonBehaviour<SoundManager>.
//
// Instance() finds the first active T of the current world or creates an
// object named after T with a T on it. The cached reference is weak: once the
// T is destroyed it reads as absent and the next Instance() finds or makes
// another. Nothing here keeps a T across scene loads or removes duplicates.
template <class T>
class SingletonBehaviour : public engine::Component {
 public:
  static T* Instance() {
    Slot& slot = CurrentSlot();
    if (T* found = Find(slot)) return found;
    engine::Object* object = engine::Object::Create(SimpleTypeName(typeid(T)));
    T* created = object->AddComponent<T>();
    slot.instance = engine::Ref<T>(created);
    return created;
  }

  // Whether a T exists; never creates one, so it is safe while scenes are torn down.
  static bool hasInstance() { return Find(CurrentSlot()) != nullptr; }

 private:
  struct Slot {
    engine::Ref<T> instance;
  };
  static Slot& CurrentSlot() { return engine::World::Get().template Service<Slot>(); }
  static T* Find(Slot& slot) {
    if (T* cached = slot.instance.Get()) return cached;
    T* found = engine::FindFirst<T>();
    slot.instance = engine::Ref<T>(found);
    return found;
  }
};

}  // namespace orvane::common
