/*
 * Turns TemplateNode trees into live objects and holds field data back until the ids are known.
 * Build picks BuildNode for a plain node or BuildInstance for one that names a template; both call
 * AddParts, which calls them again for children. Ids go into the Scope of the file that gave them,
 * and component fields queue in pending_. Finish reads that queue, resolving references through
 * the scopes, then switches held roots on. Build each root first, then call Finish while the nodes
 * passed in still live.
 */
#include "engine/data/ObjectTreeBuilder.hpp"

#include "engine/core/ObjectRegistry.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "log/Log.hpp"

namespace engine {
namespace {
constexpr std::string_view kTag = "data";
// Templates nested in templates deeper than this are taken for a cycle.
constexpr int kMaxTemplateDepth = 16;
// One build makes at most this many objects, so a file whose templates
// multiply each other cannot exhaust memory.
constexpr std::size_t kMaxObjects = 200000;
}  // namespace

// The ids of one template instance or scene file: ids are local to the file
// that gives them, so two instances of a template never see each other's.
// The file that places an instance under an id reaches inside it by a path:
// "screen/tab" is the id "tab" of the instance given the id "screen".
class ObjectTreeBuilder::Scope final : public ObjectResolver {
 public:
  Object* FindObject(std::string_view id) const override {
    if (const auto it = objects_.find(id); it != objects_.end()) return it->second.Get();
    std::string_view rest;
    const Scope* inner = InnerFor(id, rest);
    return inner ? inner->FindObject(rest) : nullptr;
  }
  Component* FindComponent(std::string_view id) const override {
    if (const auto it = components_.find(id); it != components_.end()) return it->second.Get();
    std::string_view rest;
    const Scope* inner = InnerFor(id, rest);
    return inner ? inner->FindComponent(rest) : nullptr;
  }
  std::string IdOf(const Object* o) const override {
    for (const auto& [id, ref] : objects_)
      if (ref.Get() == o) return id;
    return {};
  }
  std::string IdOf(const Component* c) const override {
    for (const auto& [id, ref] : components_)
      if (ref.Get() == c) return id;
    return {};
  }
  // False when the id is taken already.
  bool Add(const std::string& id, Object* o) { return objects_.try_emplace(id, o).second; }
  bool Add(const std::string& id, Component* c) { return components_.try_emplace(id, c).second; }
  // The ids of the instance placed under `id`; the builder keeps scopes at
  // fixed addresses until it is done.
  void AddInner(const std::string& id, const Scope* inner) { inner_.try_emplace(id, inner); }

 private:
  // The instance a path's first segment names, and the path's remainder.
  const Scope* InnerFor(std::string_view path, std::string_view& rest) const {
    // Only the first segment is cut off here; FindObject and FindComponent recurse with the rest.
    // For "screen/tab/icon" the instance is "screen" and the remainder "tab/icon".
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos) return nullptr;
    const auto it = inner_.find(path.substr(0, slash));
    if (it == inner_.end()) return nullptr;
    rest = path.substr(slash + 1);
    return it->second;
  }

  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, Ref<Object>, Hash, std::equal_to<>> objects_;
  std::unordered_map<std::string, Ref<Component>, Hash, std::equal_to<>> components_;
  std::unordered_map<std::string, const Scope*, Hash, std::equal_to<>> inner_;
};

ObjectTreeBuilder::ObjectTreeBuilder(World& world, Resources& resources, Options options)
    : world_(world), resources_(resources), options_(std::move(options)) {
  scopes_.emplace_back();
}

ObjectTreeBuilder::~ObjectTreeBuilder() = default;

void ObjectTreeBuilder::Problem(std::string_view where, std::string_view what) {
  logging::Warn(kTag, "{}: {}: {}", options_.file.empty() ? std::string_view("<memory>") : options_.file,
                where, what);
}

Object* ObjectTreeBuilder::Build(const TemplateNode& node, Transform* parent) {
  return node.templatePath.empty() ? BuildNode(node, parent, 0, 0, true)
                                   : BuildInstance(node, parent, 0, 0, true);
}

Object* ObjectTreeBuilder::BuildInstance(const TemplateNode& node, Transform* parent, std::size_t scope,
                                         int depth, bool isRoot) {
  // The outermost instance has depth 0, so 16 levels (0 to 15) are built and the next one is left
  // out. A template that contains itself ends here too.
  if (depth >= kMaxTemplateDepth) {
    Problem(node.name, "templates are nested too deeply (does one contain itself?); '" + node.templatePath +
                           "' is left out");
    return nullptr;
  }
  auto nested = resources_.Get<Template>(node.templatePath);
  if (!nested) {
    Problem(node.name,
            "the template '" + node.templatePath + "' could not be loaded; the object is left out");
    return nullptr;
  }
  // pending_ keeps pointers to JSON inside this template's nodes, so the template must outlive
  // Finish.
  keepAlive_.push_back(nested);
  // scopes_ is a deque because adding at its end leaves references to earlier scopes valid, which
  // the pointers stored by AddInner need; a vector could move them.
  scopes_.emplace_back();
  const std::size_t inner = scopes_.size() - 1;
  const TemplateNode& root = nested->Root();
  // A template whose root names another template goes one level deeper. The innermost root is
  // built first and each referring node then applies its overrides, so the outermost one wins.
  Object* o = root.templatePath.empty() ? BuildNode(root, parent, inner, depth + 1, isRoot)
                                        : BuildInstance(root, parent, inner, depth + 1, isRoot);
  if (!o) return nullptr;

  // What the referring node gives overrides the template's root.
  if (node.Has(TemplateNode::kName)) o->SetName(node.name);
  if (node.Has(TemplateNode::kTag)) o->SetTag(node.tag);
  if (node.Has(TemplateNode::kLayer)) SetLayer(*o, node);
  Transform& t = o->GetTransform();
  if (node.Has(TemplateNode::kPosition)) t.SetLocalPosition(node.position);
  if (node.Has(TemplateNode::kRotation)) t.SetLocalRotation(node.rotation);
  if (node.Has(TemplateNode::kScale)) t.SetLocalScale(node.scale);
  // BuildNode pushed this root's entry last, since children are never built as roots, so back()
  // belongs to it. Switching a held root on here would activate it before Finish has set its
  // fields.
  if (node.Has(TemplateNode::kActive)) {
    if (isRoot && options_.holdRootsInactive)
      rootActive_.back() = node.active;
    else
      o->SetActive(node.active);
  }
  // Its own id, components and children belong to the file that refers.
  if (!node.id.empty()) {
    // The outer file finds the instance's root under this id and, through AddInner, the ids inside
    // it. A repeated id keeps its first owner.
    if (!scopes_[scope].Add(node.id, o)) Problem(node.name, "the id '" + node.id + "' is used twice");
    scopes_[scope].AddInner(node.id, &scopes_[inner]);
  }
  AddParts(*o, node, scope, depth);
  return o;
}

Object* ObjectTreeBuilder::BuildNode(const TemplateNode& node, Transform* parent, std::size_t scope,
                                     int depth, bool isRoot) {
  // The count covers the whole build, not one root. The warning is logged once; each later node
  // returns null and its subtree is skipped with it.
  if (built_ >= kMaxObjects) {
    if (!overLimit_)
      Problem(node.name, "more than " + std::to_string(kMaxObjects) + " objects; the rest is left out");
    overLimit_ = true;
    return nullptr;
  }
  Object* o = Object::Create(world_, node.name, parent);
  ++built_;
  if (isRoot) {
    // This comes before AddParts, so components are attached while the held root is inactive;
    // rootActive_ remembers the file's own flag for Finish.
    if (options_.holdRootsInactive) o->SetActive(false);
    if (!parent && options_.scene != 0) o->SetSceneHandle(options_.scene);
    roots_.emplace_back(o);
    rootActive_.push_back(node.active);
  }
  if (!node.tag.empty()) o->SetTag(node.tag);
  if (node.Has(TemplateNode::kLayer)) SetLayer(*o, node);
  Transform& t = o->GetTransform();
  t.SetLocalPosition(node.position);
  t.SetLocalRotation(node.rotation);
  t.SetLocalScale(node.scale);
  if (!(isRoot && options_.holdRootsInactive) && !node.active) o->SetActive(false);
  if (!node.id.empty() && !scopes_[scope].Add(node.id, o))
    Problem(node.name, "the id '" + node.id + "' is used twice");
  AddParts(*o, node, scope, depth);
  return o;
}

void ObjectTreeBuilder::SetLayer(Object& o, const TemplateNode& node) {
  if (node.layerName.empty()) {
    o.SetLayer(node.layer);
    return;
  }
  const int layer = world_.Objects().LayerFromName(node.layerName);
  if (layer < 0)
    Problem(o.Name(), "no layer is named '" + node.layerName + "'");
  else
    o.SetLayer(layer);
}

void ObjectTreeBuilder::AddParts(Object& o, const TemplateNode& node, std::size_t scope, int depth) {
  for (const TemplateComponent& c : node.components) {
    const ComponentType* type = ComponentType::Find(c.type);
    if (!type || !type->CanCreate()) {
      Problem(o.Name(), "unknown component type '" + c.type + "'; left out");
      continue;
    }
    Component* component = o.AddComponent(*type);
    if (!component) continue;
    if (!c.enabled) component->SetEnabled(false);
    if (!c.id.empty() && !scopes_[scope].Add(c.id, component))
      Problem(o.Name(), "the id '" + c.id + "' is used twice");
    // Only the address of the JSON is stored, and reading waits for Finish, since a field may
    // refer to an object or component that is built later.
    if (!c.fields.empty())
      pending_.push_back({Ref<Component>(component), &c.fields, scope, o.Name() + "/" + c.type});
  }
  // Plain children do not count as nesting, so depth is passed on unchanged; BuildInstance adds
  // one when it enters a template.
  for (const TemplateNode& child : node.children) {
    if (child.templatePath.empty())
      BuildNode(child, &o.GetTransform(), scope, depth, false);
    else
      BuildInstance(child, &o.GetTransform(), scope, depth, false);
  }
}

void ObjectTreeBuilder::Finish() {
  // Lives to the end of the function, so it spans both the field reads and the switching on of
  // roots.
  ActivationBatch batch(world_);
  for (PendingFields& p : pending_) {
    Component* c = p.component.Get();
    if (!c) continue;  // destroyed while the scene was still loading
    // typeid of the dereferenced pointer gives the most derived type, and dynamic_cast<void*>
    // below gives the matching address, as ReadFields requires.
    const TypeInfo* info = TypeRegistry::Find(typeid(*c));
    if (!info) {
      Problem(p.where, "the component type declares no fields (ENGINE_FIELDS); its fields are left out");
      continue;
    }
    ReadContext ctx;
    ctx.file = options_.file;
    ctx.resources = &resources_;
    // References resolve in the scope of the file that wrote them, so "tab" inside a template
    // means that instance's own "tab".
    ctx.objects = &scopes_[p.scope];
    ctx.fieldPath = p.where;
    ReadFields(*p.fields, dynamic_cast<void*>(c), *info, ctx);
  }
  pending_.clear();
  if (options_.holdRootsInactive) {
    // A root whose own flag is false stays off, and one destroyed meanwhile is skipped.
    for (std::size_t i = 0; i < roots_.size(); ++i)
      if (Object* root = roots_[i].Get(); root && rootActive_[i]) root->SetActive(true);
  }
}

}  // namespace engine
