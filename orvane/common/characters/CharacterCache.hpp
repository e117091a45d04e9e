#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/Fields.hpp"
#include "engine/render/Renderer.hpp"

namespace orvane::common {

class NPCInfo;

// The component every character carries and the handle by which all other
// code refers to it: its components cached by type, its identity (player or
// animal, controlled here or not), and its entry in the character registry,
// made at the end of the frame it is enabled in and removed when disabled.
class CharacterCache : public engine::Component {
 public:
  CharacterCache() = default;
  CharacterCache(const CharacterCache& o) : Component(o), mRenderers(o.mRenderers) {}
  CharacterCache& operator=(const CharacterCache& o) {
    mRenderers = o.mRenderers;
    return *this;
  }

  // The first component of type T (a component class or an interface) on the
  // character's own object, searched once: a miss is remembered too, and only
  // `refresh` searches again for a missing (or destroyed) one.
  template <class T>
  T* GetCachedComponent(bool refresh = false);

  // No NPCInfo on the character (as GetCachedComponent finds it). Asked by
  // many every frame: the known answer is read in the caller.
  bool IsPlayer();
  // Controlled by this device. True offline; the networked cache overrides it.
  virtual bool IsMine() const { return true; }
  bool IsMe() { return IsMine() && IsPlayer(); }

  // The character's renderers (the quality settings and the tint read them):
  // the template's list, or, when it lists none, those of the object and its
  // direct children, collected at creation.
  const std::vector<engine::Ref<engine::Renderer>>& Renderers() const { return mRenderers; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  std::vector<engine::Ref<engine::Renderer>> mRenderers;

 private:
  // A dense slot per asked type, given out on first use: a character asks
  // for a score of types, many of them every frame, and a look-up is then one
  // indexed read.
  static std::size_t NextTypeSlot();
  template <class T>
  static std::size_t TypeSlot() {
    static const std::size_t slot = NextTypeSlot();
    return slot;
  }
  struct Entry {
    engine::Ref<engine::Component> component;
    void* typed = nullptr;  // the component as the asked type (interfaces cross-cast)
    bool searched = false;
  };
  // The entry of a type already searched for, or null.
  const Entry* Searched(std::size_t slot) const {
    return slot < componentCache_.size() && componentCache_[slot].searched ? &componentCache_[slot] : nullptr;
  }
  template <class T>
  [[gnu::noinline]] T* SearchComponent(std::size_t slot);
  [[gnu::noinline]] bool SearchIsPlayer();
  engine::Routine AddCacheCor();
  void CollectRenderers();

  std::vector<Entry> componentCache_;  // by TypeSlot
  engine::RoutineHandle registration_;

  ENGINE_FIELDS(CharacterCache, mRenderers)
};

template <class T>
T* CharacterCache::GetCachedComponent(bool refresh) {
  // The answer already known stays in the caller (asked thousands of times a
  // frame); only a search goes out of line.
  const std::size_t slot = TypeSlot<T>();
  if (const Entry* e = Searched(slot)) {
    if (e->component.Get()) return static_cast<T*>(e->typed);
    if (!refresh) return nullptr;
  }
  return SearchComponent<T>(slot);
}

inline bool CharacterCache::IsPlayer() {
  if (const Entry* e = Searched(TypeSlot<NPCInfo>())) return !e->component.Get();
  return SearchIsPlayer();
}

template <class T>
T* CharacterCache::SearchComponent(std::size_t slot) {
  if (slot >= componentCache_.size()) componentCache_.resize(slot + 1);
  Entry& e = componentCache_[slot];
  T* found = GetObject().GetComponent<T>();
  e.component = found ? engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(found)) : nullptr;
  e.typed = found;
  e.searched = true;
  return found;
}

}  // namespace orvane::common
