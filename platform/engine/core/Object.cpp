/*
 * Passes the calls made on objects and components on to the ObjectRegistry of their world, which
 * attaches, delivers messages and destroys, and builds deep copies of object trees. Instantiate
 * copies in passes: it lists the original tree, makes the bare objects, clones the components onto
 * them and finally moves references over to the copies. A CopyMap filled while objects and
 * components are made carries the pairs to that last pass, so remapping has to come after all
 * attaching.
 */
#include "engine/core/Object.hpp"

#include "engine/core/CopyMap.hpp"
#include "engine/core/ObjectRegistry.hpp"
#include "engine/core/World.hpp"
#include "log/Log.hpp"

namespace engine {

Object::Object(World& world, ObjectRegistry& registry, std::string_view name)
    : world_(&world), registry_(&registry), name_(name), transform_(*this) {}

Object::~Object() = default;

Object* Object::Create(std::string_view name, Transform* parent) {
  return Create(World::Get(), name, parent);
}

Object* Object::Create(World& world, std::string_view name, Transform* parent) {
  return world.Objects().NewObject(name, parent);
}

bool Object::SetLayer(int layer) {
  // The range keeps layer_ usable as a bit number in the 32-bit LayerMask.
  if (layer < 0 || layer > 31) {
    logging::Warn("engine", "layer {} for '{}' is out of range 0..31; kept {}", layer, name_, layer_);
    return false;
  }
  layer_ = layer;
  return true;
}

void Object::SetActive(bool active) { registry_->SetActive(*this, active); }

// Typed, named and ready-made components, and those cloned by Instantiate, all come through here;
// ownership moves to the registry call.
Component* Object::Attach(std::unique_ptr<Component> c, const ComponentType& type) {
  return registry_->Attach(*this, std::move(c), type);
}

Component* Object::AddComponent(const ComponentType& type) {
  if (!type.CanCreate()) {
    logging::Error("engine", "component type '{}' has no factory; not added to '{}'", type.Name(), name_);
    return nullptr;
  }
  return Attach(std::unique_ptr<Component>(type.Create()), type);
}

Component* Object::AddComponent(std::string_view typeName) {
  const ComponentType* type = ComponentType::Find(typeName);
  if (!type) {
    logging::Error("engine", "unknown component type '{}'; not added to '{}'", typeName, name_);
    return nullptr;
  }
  return AddComponent(*type);
}

Component* Object::AttachComponent(std::unique_ptr<Component> component) {
  if (!component) return nullptr;
  if (!component->type_) {
    logging::Error("engine", "a component of unknown type cannot be attached to '{}'", name_);
    return nullptr;
  }
  // Read before the call: inside the argument list the move could happen first and leave component
  // null.
  const ComponentType& type = *component->type_;
  return Attach(std::move(component), type);
}

int Object::SendMessage(std::string_view method, const Arg& arg, SendOptions options) {
  const int calls = registry_->Deliver(*this, method, arg);
  if (calls == 0 && options == SendOptions::RequireReceiver)
    logging::Warn("engine", "message '{}' to '{}' has no receiver", method, name_);
  return calls;
}

int Object::BroadcastMessage(std::string_view method, const Arg& arg, SendOptions options) {
  const int calls = registry_->Broadcast(*this, method, arg);
  if (calls == 0 && options == SendOptions::RequireReceiver)
    logging::Warn("engine", "message '{}' to '{}' and its children has no receiver", method, name_);
  return calls;
}

int Object::SendMessageUpwards(std::string_view method, const Arg& arg, SendOptions options) {
  const int calls = registry_->Upwards(*this, method, arg);
  if (calls == 0 && options == SendOptions::RequireReceiver)
    logging::Warn("engine", "message '{}' to '{}' and its parents has no receiver", method, name_);
  return calls;
}

void Object::KeepAcrossSceneLoads() { transform_.Root().GetObject().scene_ = kKeptScene; }

int Object::SceneHandle() const {
  // The scene_ of an object with a parent is not consulted, so moving a subtree under another root
  // changes its scene without touching any field in it.
  const Transform* t = &transform_;
  while (t->Parent()) t = t->Parent();
  return t->GetObject().scene_;
}

void Object::SetSceneHandle(int scene) {
  if (transform_.Parent()) {
    logging::Warn("engine", "'{}' is not a root object; its scene follows its root", name_);
    return;
  }
  scene_ = scene;
}

// ---------------------------------------------------------------------------

void Destroy(Object* object, float delay) {
  if (object && object->Alive()) object->registry_->RequestDestroy(*object, delay);
}

void Destroy(Component* component, float delay) {
  // A component that was never attached has no object, hence no registry to ask, and is left
  // alone.
  if (component && component->Alive() && component->object_)
    component->object_->registry_->RequestDestroy(*component, delay);
}

void DestroyImmediate(Object* object) {
  if (object && object->Alive()) object->registry_->DestroyObjectNow(*object);
}

void DestroyImmediate(Component* component) {
  if (component && component->Alive() && component->object_)
    component->object_->registry_->DestroyComponentNow(*component);
}

namespace {

// The original tree, depth first, with each object's parent's index in the
// list. Listed before anything is made: the copy may go inside the original's
// own tree and must not copy itself.
struct TreeNode {
  const Object* original;
  std::size_t parent;
};
void ListTree(const Object& original, std::size_t parent, std::vector<TreeNode>& out) {
  // Taken before the push, so it is this entry's own index. For A with children B and C, and D
  // under B, the list is (A, 0), (B, 0), (D, 1), (C, 0).
  const std::size_t self = out.size();
  out.push_back({&original, parent});
  const Transform& ot = original.GetTransform();
  for (std::size_t i = 0; i < ot.ChildCount(); ++i) ListTree(ot.Child(i)->GetObject(), self, out);
}

// Copies objects (not yet their components) depth first; the map learns each
// pair.
Object* CopyObjects(ObjectRegistry& r, const Object& original, Transform* parent, CopyMap& map,
                    std::vector<std::pair<const Object*, Object*>>& pairs) {
  std::vector<TreeNode> tree;
  ListTree(original, 0, tree);
  std::vector<Object*> made;
  made.reserve(tree.size());
  for (const TreeNode& node : tree) {
    const Object& from = *node.original;
    // Parents are listed before their children, so made[node.parent] exists by now. The first
    // entry goes under the caller's parent instead, and its own index 0 is not used.
    Transform* under = made.empty() ? parent : &made[node.parent]->GetTransform();
    Object* copy = Object::Create(r.GetWorld(), from.Name(), under);
    copy->SetTag(from.Tag());
    copy->SetLayer(from.Layer());
    copy->SetActive(from.ActiveSelf());
    Transform& t = copy->GetTransform();
    t.SetLocalPosition(from.GetTransform().LocalPosition());
    t.SetLocalRotation(from.GetTransform().LocalRotation());
    t.SetLocalScale(from.GetTransform().LocalScale());
    map.Add(from, *copy);
    pairs.emplace_back(&from, copy);
    made.push_back(copy);
  }
  // The list holds at least the original itself, so there is a first entry: the root of the copy.
  return made.front();
}

}  // namespace

Object* Instantiate(const Object& original, Transform* parent) {
  if (!original.Alive()) return nullptr;
  ObjectRegistry& r = original.GetWorld().Objects();
  ObjectRegistry::Busy busy(r);
  CopyMap map;
  std::vector<std::pair<const Object*, Object*>> pairs;
  std::vector<Component*> copies;
  Object* root = nullptr;
  {
    // Nothing of the copy hears OnCreate before the whole tree and all fields
    // are in place.
    ActivationBatch batch(r.GetWorld());
    root = CopyObjects(r, original, parent, map, pairs);
    // CopyObjects gave the root the original's local pose, which leaves out the original's
    // ancestors. An original at local x = 2 under a plain parent at x = 10 has its copy moved from
    // 2 to 12 here.
    if (!parent) {
      root->GetTransform().SetPosition(original.GetTransform().Position());
      root->GetTransform().SetRotation(original.GetTransform().Rotation());
      root->GetTransform().SetLocalScale(original.GetTransform().LossyScale());
    }
    for (auto& [from, to] : pairs) {
      for (std::size_t i = 0; i < from->ComponentCount(); ++i) {
        const Component& oc = *from->ComponentAt(i);
        const ComponentType& type = oc.Type();
        std::unique_ptr<Component> cc(type.Clone(oc));
        if (!cc) {
          logging::Warn("engine", "component {} on '{}' cannot be copied; the copy has none", type.Name(),
                        from->Name());
          continue;
        }
        // Clone leaves the enabled state out, so it is carried over by hand, and before attaching,
        // so that the component arrives with it.
        cc->enabled_ = oc.enabled_;
        Component* added = to->Attach(std::move(cc), type);
        // Without a map entry, references to this component inside the copied tree keep pointing
        // at the original's.
        if (!added) continue;
        map.Add(oc, *added);
        copies.push_back(added);
      }
    }
    // A separate loop, since a component may refer to one that is attached later: the map must
    // hold every pair before the first reference is looked up.
    for (Component* c : copies) {
      const auto& own = c->Type().GetRemapper();
      // A type's own remapper replaces the default one, and both may be empty. RemapRefs runs in
      // either case.
      const auto& remap = own ? own : ComponentType::DefaultRemapper();
      if (remap) remap(*c, map);
      c->RemapRefs(map);
    }
  }
  // The batch has closed, so hooks of the copy may have run and destroyed it; the caller then gets
  // null rather than a dead object.
  return root->Alive() ? root : nullptr;
}

Object* FindObject(std::string_view name) { return World::Get().Objects().FindObject(name); }
Object* FindWithTag(std::string_view tag) { return World::Get().Objects().FindWithTag(tag); }
void FindAllWithTag(std::string_view tag, std::vector<Object*>& out) {
  World::Get().Objects().FindAllWithTag(tag, out);
}

const std::vector<Object*>& detail::AllObjects(World& world) { return world.Objects().Objects(); }
Component* detail::FindFirstIndexed(World& world, const FindQuery& query, bool includeInactive) {
  return world.Objects().FindFirst(query, includeInactive);
}
const std::vector<Component*>& detail::FindAllIndexed(World& world, const FindQuery& query,
                                                      bool includeInactive) {
  return world.Objects().FindAll(query, includeInactive);
}
// Lets the find templates in the header reach the current world while World is only
// forward-declared there.
World& detail::CurrentWorld() { return World::Get(); }

}  // namespace engine
