#pragma once
#include <type_traits>
#include <unordered_map>

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Trackable.hpp"
#include "engine/core/Transform.hpp"

namespace engine {

// Pairs every object and component of an original tree with its copy, so
// references inside the copy that point into the original can be moved over.
// References to anything outside the copied tree stay as they are.
class CopyMap {
 public:
  void Add(const Trackable& original, Trackable& copy) { map_[&original] = &copy; }
  std::size_t Size() const { return map_.size(); }

  // The copy of original, or nullptr when it is not part of the copied tree.
  template <class T>
  T* Map(const T* original) const {
    if (!original) return nullptr;
    if constexpr (std::is_same_v<std::remove_cv_t<T>, Transform>) {
      Object* o = Map(&original->GetObject());
      return o ? &o->GetTransform() : nullptr;
    } else {
      auto it = map_.find(static_cast<const Trackable*>(original));
      return it == map_.end() ? nullptr : static_cast<T*>(it->second);
    }
  }

  template <class T>
  void Remap(Ref<T>& ref) const {
    if (T* copy = Map(ref.Get())) ref = copy;
  }
  template <class T>
  void Remap(T*& ptr) const {
    if (T* copy = Map(ptr)) ptr = copy;
  }

 private:
  std::unordered_map<const Trackable*, Trackable*> map_;
};

}  // namespace engine
