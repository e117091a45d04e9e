#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Arg.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentIndex.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/Trackable.hpp"
#include "engine/core/Transform.hpp"

namespace engine {

class World;
class ObjectRegistry;

// Scene handle of objects kept across scene loads.
inline constexpr int kKeptScene = -1;

enum class SendOptions { RequireReceiver, DontRequireReceiver };

class Object;
void Destroy(Object* object, float delay);
void Destroy(Component* component, float delay);
void DestroyImmediate(Object* object);
void DestroyImmediate(Component* component);
Object* Instantiate(const Object& original, Transform* parent);

// An object in a world: a name, a tag, a layer, an active flag, one transform
// and its components. Owned by its world; never delete one yourself (use
// engine::Destroy). Pointers to it are valid until the end of the frame it is
// destroyed in; keep a Ref<Object> across frames.
class Object : public Trackable {
 public:
  // A new active object in World::Current() and its active scene, or under
  // parent in the parent's world. No hooks run: it has no components yet.
  static Object* Create(std::string_view name = "Object", Transform* parent = nullptr);
  static Object* Create(World& world, std::string_view name = "Object", Transform* parent = nullptr);

  ~Object();

  const std::string& Name() const { return name_; }
  void SetName(std::string_view name) { name_.assign(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string_view tag) { tag_.assign(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  // Layers are 0..31; anything else is refused with a log line.
  bool SetLayer(int layer);

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  World& GetWorld() const { return *world_; }

  // Adding to an active object runs the component's OnCreate and OnEnable
  // before returning (or when the open ActivationBatch closes); its OnStart
  // and first frame hooks come with the next frame.
  template <class T, class... A>
  T* AddComponent(A&&... args);
  // By type description or registered name; nullptr (and a log line) when the
  // type cannot be made.
  Component* AddComponent(const ComponentType& type);
  Component* AddComponent(std::string_view typeName);
  // Takes a component made elsewhere (by ComponentType::Create or Clone).
  Component* AttachComponent(std::unique_ptr<Component> component);

  std::size_t ComponentCount() const { return components_.size(); }
  // Counts the components added and removed: while it reads the same, the
  // object has the very components it had, each in its place.
  std::uint64_t ComponentsVersion() const { return componentsVersion_; }
  Component* ComponentAt(std::size_t i) const {
    return i < components_.size() ? components_[i].get() : nullptr;
  }

  template <class T>
  T* GetComponent() const;
  template <class T>
  void GetComponents(std::vector<T*>& out) const;  // clears out first
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  // Calls a registered method on every component of this object that has it.
  // Returns how many were called. An inactive object gets no messages.
  int SendMessage(std::string_view method, const Arg& arg = {},
                  SendOptions options = SendOptions::RequireReceiver);
  // The same, and on every active descendant.
  int BroadcastMessage(std::string_view method, const Arg& arg = {},
                       SendOptions options = SendOptions::RequireReceiver);
  // The same, and on every ancestor.
  int SendMessageUpwards(std::string_view method, const Arg& arg = {},
                         SendOptions options = SendOptions::RequireReceiver);

  // Moves its root to the scene that survives scene loads.
  void KeepAcrossSceneLoads();
  // The scene of its root.
  int SceneHandle() const;
  // Moves a root object to another scene (children follow their root).
  void SetSceneHandle(int scene);

  // Destroy() was called on it or an ancestor; it goes at the end of the frame.
  bool IsPendingDestroy() const { return pendingDestroy_; }

 private:
  friend class ObjectRegistry;
  friend class ComponentIndex;
  friend class Transform;
  friend class Component;
  friend void Destroy(Object*, float);
  friend void Destroy(Component*, float);
  friend void DestroyImmediate(Object*);
  friend void DestroyImmediate(Component*);
  friend Object* Instantiate(const Object&, Transform*);
  Object(World& world, ObjectRegistry& registry, std::string_view name);
  Component* Attach(std::unique_ptr<Component> c, const ComponentType& type);
  int Deliver(std::string_view method, const Arg& arg);

  World* world_;
  ObjectRegistry* registry_;
  std::string name_;
  std::string tag_ = "Untagged";
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::uint64_t componentsVersion_ = 1;
  std::uint32_t registryIndex_ = 0;
  int layer_ = 0;
  int scene_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool pendingDestroy_ = false;
  bool destroying_ = false;
};

// Destroys an object (with its children and components) or a component at the
// end of the frame, or once delay seconds of game time have passed. The
// object's components get OnDisable, then OnDestroy.
void Destroy(Object* object, float delay = 0.0f);
void Destroy(Component* component, float delay = 0.0f);
// Destroys now: the hooks run and Refs read null before it returns. The
// memory itself is released once no hook is running.
void DestroyImmediate(Object* object);
void DestroyImmediate(Component* component);

// Copies an object tree with its components and their fields. The copy of an
// active original runs OnCreate and OnEnable of all its components (all
// OnCreate first) before returning. With a parent the copy keeps the
// original's local pose under it; without, the original's world pose.
Object* Instantiate(const Object& original, Transform* parent = nullptr);
template <class T>
T* Instantiate(const T& originalComponent, Transform* parent = nullptr);

// Look-ups in World::Current(). Only active objects are found by name and tag.
// A name with '/' is a path from a root object ("/Root/Child" or "Root/Child").
// By type: components of objects active in the hierarchy (enabled or not),
// or of every object with includeInactive; a subtype or a class that
// implements an interface T counts as a T. FindFirst gives the first a walk
// of the world would meet (objects in creation order, then components in
// their order); it costs the same whether it finds one or not, however many
// objects the world has (see ComponentIndex). FindAll costs what it finds.
Object* FindObject(std::string_view name);
Object* FindWithTag(std::string_view tag);
void FindAllWithTag(std::string_view tag, std::vector<Object*>& out);
template <class T>
T* FindFirst(bool includeInactive = false);
template <class T>
void FindAll(std::vector<T*>& out, bool includeInactive = false);

namespace detail {
// The world's objects in creation order; entries may be null (destroyed).
const std::vector<Object*>& AllObjects(World& world);
World& CurrentWorld();
Component* FindFirstIndexed(World& world, const FindQuery& query, bool includeInactive);
// Clears out first. The world's scratch list: valid until the next find.
const std::vector<Component*>& FindAllIndexed(World& world, const FindQuery& query, bool includeInactive);
template <class T>
T* Cast(Component* c) {
  if constexpr (std::is_same_v<T, Component>) {
    return c;
  } else {
    if (!c) return nullptr;
    // Interfaces that are not components are found by cross-cast.
    if constexpr (std::is_base_of_v<Component, T>) {
      if (&c->Type() == &ComponentType::Of<T>()) return static_cast<T*>(c);  // the common exact match
      // Nothing derives from a final type: the exact match was the only one.
      if constexpr (std::is_final_v<T>) return nullptr;
    }
    const ComponentType& type = c->Type();
    const std::uint32_t slot = CastSlot<T>();
    const ComponentType::CastAnswer known = type.KnownCast(slot);
    if (known == ComponentType::CastAnswer::No) return nullptr;
    T* found = dynamic_cast<T*>(c);
    if (known == ComponentType::CastAnswer::Unknown) type.RememberCast(slot, found != nullptr);
    return found;
  }
}
// A component already known to be a T, as a T: a plain downcast where the
// language allows one.
template <class T>
T* AsFound(Component* c) {
  if constexpr (std::is_base_of_v<Component, T> && requires(Component * p) { static_cast<T*>(p); })
    return static_cast<T*>(c);
  else
    return dynamic_cast<T*>(c);
}
std::uint32_t NextFindQueryId();
template <class T>
const FindQuery& QueryFor() {
  static const FindQuery query{NextFindQueryId(), [](Component& c) { return Cast<T>(&c) != nullptr; }};
  return query;
}
}  // namespace detail

// c as a T (its own type, a base class or an interface it implements), or
// null: the test GetComponent makes. A type that is no T costs a load once
// the first instance of it was asked.
template <class T>
T* ComponentAs(Component* c) {
  return detail::Cast<T>(c);
}

// ----------------------------------------------------------------------------

template <class T, class... A>
T* Object::AddComponent(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
  return static_cast<T*>(
      Attach(std::unique_ptr<Component>(new T(std::forward<A>(args)...)), ComponentType::Described<T>()));
}

template <class T>
T* Object::GetComponent() const {
  for (const auto& c : components_)
    if (T* t = detail::Cast<T>(c.get())) return t;
  return nullptr;
}

template <class T>
void Object::GetComponents(std::vector<T*>& out) const {
  out.clear();
  for (const auto& c : components_)
    if (T* t = detail::Cast<T>(c.get())) out.push_back(t);
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (std::size_t i = 0; i < transform_.ChildCount(); ++i)
    if (T* t = transform_.Child(i)->GetObject().GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
void Object::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  out.clear();
  struct Walk {
    static void Run(const Object& o, std::vector<T*>& out, bool includeInactive) {
      if (!includeInactive && !o.activeInHierarchy_) return;
      for (const auto& c : o.components_)
        if (T* t = detail::Cast<T>(c.get())) out.push_back(t);
      for (std::size_t i = 0; i < o.transform_.ChildCount(); ++i)
        Run(o.transform_.Child(i)->GetObject(), out, includeInactive);
    }
  };
  Walk::Run(*this, out, includeInactive);
}

template <class T>
T* Object::GetComponentInParent(bool includeInactive) const {
  for (const Transform* t = &transform_; t; t = t->Parent()) {
    const Object& o = t->GetObject();
    if (!includeInactive && !o.activeInHierarchy_) continue;
    if (T* c = o.GetComponent<T>()) return c;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}
template <class T>
void Component::GetComponents(std::vector<T*>& out) const {
  object_->GetComponents<T>(out);
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return object_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
void Component::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  object_->GetComponentsInChildren<T>(out, includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return object_->GetComponentInParent<T>(includeInactive);
}

template <class T>
T* Instantiate(const T& originalComponent, Transform* parent) {
  const Object& original = originalComponent.GetObject();
  Object* copy = Instantiate(original, parent);
  if (!copy) return nullptr;
  // The copy's components are in the same order as the original's.
  for (std::size_t i = 0; i < original.ComponentCount(); ++i)
    if (original.ComponentAt(i) == &originalComponent) return detail::Cast<T>(copy->ComponentAt(i));
  return copy->GetComponent<T>();
}

template <class T>
T* FindFirst(bool includeInactive) {
  return detail::AsFound<T>(
      detail::FindFirstIndexed(detail::CurrentWorld(), detail::QueryFor<T>(), includeInactive));
}

template <class T>
void FindAll(std::vector<T*>& out, bool includeInactive) {
  out.clear();
  for (Component* c : detail::FindAllIndexed(detail::CurrentWorld(), detail::QueryFor<T>(), includeInactive))
    out.push_back(detail::AsFound<T>(c));
}

}  // namespace engine
