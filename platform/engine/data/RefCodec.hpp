/*
 * Converts references between live objects and the string ids that files store. Reading looks an
 * id up through the context's ObjectResolver, writing asks the same kind of resolver for the
 * target's id, and remapping passes the reference through a CopyMap. Ref<T> goes through the two
 * detail helpers, which choose by T at compile time, while AnyRef keeps whichever of component or
 * object the id names.
 */
#pragma once
// Reference fields (Ref<Object>, Ref<Transform>, Ref<SomeComponent>) in
// templates and scenes: stored as the "id" of an object or component of the
// same template or scene file.
#include <string>
#include <type_traits>

#include "engine/core/AnyRef.hpp"
#include "engine/core/CopyMap.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/Codecs.hpp"

namespace engine {

namespace detail {
// What `id` names, as a T: an object id gives the object, its transform or
// its first component of type T; a component id gives that component (or its
// object or transform).
template <class T>
T* ResolveRef(const ObjectResolver& resolver, std::string_view id) {
  Component* component = resolver.FindComponent(id);
  Object* object = resolver.FindObject(id);
  if (!object && component) object = &component->GetObject();
  if constexpr (std::is_same_v<T, Object>) {
    return object;
  } else if constexpr (std::is_same_v<T, Transform>) {
    return object ? &object->GetTransform() : nullptr;
  } else {
    // A component id decides the result alone: if that component is not a T the answer is null,
    // even when its object holds a T elsewhere. Only an object id searches the object's
    // components.
    if (component) return dynamic_cast<T*>(component);
    return object ? object->GetComponent<T>() : nullptr;
  }
}

template <class T>
std::string IdOfTarget(const ObjectResolver& resolver, T* target) {
  if (!target) return {};
  if constexpr (std::is_same_v<T, Object>) {
    return resolver.IdOf(target);
  } else if constexpr (std::is_same_v<T, Transform>) {
    return resolver.IdOf(&target->GetObject());
  } else {
    std::string id = resolver.IdOf(static_cast<const Component*>(target));
    // A component without an id of its own is stored under its object's id, which ResolveRef turns
    // back into the object's first T.
    return id.empty() ? resolver.IdOf(&target->GetObject()) : id;
  }
}
}  // namespace detail

template <class T>
struct CodecTraits<Ref<T>> {
  static constexpr const char* kKind = "an object or component id";
  static ReadStatus Read(const nlohmann::json& in, Ref<T>& v, ReadContext& ctx) {
    if (in.is_null()) {
      v.Reset();
      return ReadStatus::Ok;
    }
    // WrongKind is returned without a message, while Reported follows a ctx.Problem call that gave
    // the reason. Either way `v` keeps its earlier value.
    if (!in.is_string()) return ReadStatus::WrongKind;
    const auto& id = in.get_ref<const std::string&>();
    if (!ctx.objects) {
      ctx.Problem("refers to object '" + id + "', but only templates and scenes can refer to objects");
      return ReadStatus::Reported;
    }
    T* target = detail::ResolveRef<T>(*ctx.objects, id);
    if (!target) {
      // Looks the id up again without regard to T, to tell a wrong type from an id that does not
      // exist.
      const bool known = ctx.objects->FindObject(id) || ctx.objects->FindComponent(id);
      ctx.Problem(known ? "'" + id + "' is not of the referenced type"
                        : "no object or component has the id '" + id + "'");
      return ReadStatus::Reported;
    }
    v = target;
    return ReadStatus::Ok;
  }
  // Null is written for an empty reference, a context without a resolver, or a target with no id;
  // Read turns null back into an empty reference.
  static void Write(const Ref<T>& v, nlohmann::json& out, WriteContext& ctx) {
    std::string id = ctx.objects ? detail::IdOfTarget<T>(*ctx.objects, v.Get()) : std::string();
    if (id.empty())
      out = nullptr;
    else
      out = std::move(id);
  }
  static void Remap(Ref<T>& v, const CopyMap& map) { map.Remap(v); }
};

// An id names a component when the tree has a component of that id, else an
// object.
template <>
struct CodecTraits<AnyRef> {
  static constexpr const char* kKind = "an object or component id";
  static ReadStatus Read(const nlohmann::json& in, AnyRef& v, ReadContext& ctx) {
    if (in.is_null()) {
      v = AnyRef();
      return ReadStatus::Ok;
    }
    if (!in.is_string()) return ReadStatus::WrongKind;
    const auto& id = in.get_ref<const std::string&>();
    if (!ctx.objects) {
      ctx.Problem("refers to '" + id + "', but only templates and scenes can refer to objects");
      return ReadStatus::Reported;
    }
    if (Component* c = ctx.objects->FindComponent(id)) {
      v = AnyRef(c);
    } else if (Object* o = ctx.objects->FindObject(id)) {
      v = AnyRef(o);
    } else {
      ctx.Problem("no object or component has the id '" + id + "'");
      return ReadStatus::Reported;
    }
    return ReadStatus::Ok;
  }
  static void Write(const AnyRef& v, nlohmann::json& out, WriteContext& ctx) {
    std::string id;
    if (ctx.objects) {
      // No fallback to the object's id here, unlike IdOfTarget: Read would turn that id into a
      // reference to the object instead of the component.
      if (const Component* c = v.GetComponent())
        id = ctx.objects->IdOf(c);
      else if (const Object* o = v.GetObject())
        id = ctx.objects->IdOf(o);
    }
    if (id.empty())
      out = nullptr;
    else
      out = std::move(id);
  }
  // CopyMap is given typed Refs, so the value is unwrapped, remapped and wrapped again. An empty
  // AnyRef stays as it is.
  static void Remap(AnyRef& v, const CopyMap& map) {
    if (Component* c = v.GetComponent()) {
      Ref<Component> r(c);
      map.Remap(r);
      v = AnyRef(r.Get());
    } else if (Object* o = v.GetObject()) {
      Ref<Object> r(o);
      map.Remap(r);
      v = AnyRef(r.Get());
    }
  }
};

}  // namespace engine
