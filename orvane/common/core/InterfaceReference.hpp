#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Codecs.hpp"
#include "engine/data/RefCodec.hpp"

namespace orvane::common {

// A reference, set in a template or scene, to a component that implements
// the interface I (which need not be a component): an earlier layer names
// what it talks to by interface, and the scene picks the component of a later
// layer that provides it. Weak: it reads as none once that component is gone.
template <class I>
class InterfaceReference {
 public:
  InterfaceReference() = default;
  explicit InterfaceReference(engine::Component* component) { Set(component); }

  // The referenced component as I, or none when unset, destroyed, or not an I.
  I* Result() const {
    engine::Component* c = component_.Get();
    return c ? dynamic_cast<I*>(c) : nullptr;
  }
  engine::Component* Component() const { return component_.Get(); }
  void Set(engine::Component* component) { component_ = component; }

  engine::Ref<engine::Component>& RefForRemap() { return component_; }

 private:
  engine::Ref<engine::Component> component_;
};

}  // namespace orvane::common

// Stored as the id of the component, or of an object whose first component
// implementing the interface is meant; an id without one is refused with a
// problem line and leaves the reference unset.
namespace engine {
template <class I>
struct CodecTraits<orvane::common::InterfaceReference<I>> {
  static constexpr const char* kKind = "an object or component id";
  static ReadStatus Read(const nlohmann::json& in, orvane::common::InterfaceReference<I>& v,
                         ReadContext& ctx) {
    v.Set(nullptr);
    AnyRef named;
    const ReadStatus status = CodecTraits<AnyRef>::Read(in, named, ctx);
    if (status != ReadStatus::Ok || in.is_null()) return status;
    Component* component = named.GetComponent();
    if (!component)
      if (const Object* object = named.GetObject())
        if (I* found = object->GetComponent<I>()) component = dynamic_cast<Component*>(found);
    if (!component || !dynamic_cast<I*>(component)) {
      ctx.Problem("'" + in.get<std::string>() + "' has no component of the referenced interface");
      return ReadStatus::Reported;
    }
    v.Set(component);
    return ReadStatus::Ok;
  }
  static void Write(const orvane::common::InterfaceReference<I>& v, nlohmann::json& out, WriteContext& ctx) {
    CodecTraits<Ref<Component>>::Write(Ref<Component>(v.Component()), out, ctx);
  }
  static void Remap(orvane::common::InterfaceReference<I>& v, const CopyMap& map) {
    map.Remap(v.RefForRemap());
  }
};
}  // namespace engine
