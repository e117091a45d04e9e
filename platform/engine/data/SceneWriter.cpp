/*
 * Turns live objects into JSON in two passes. TreeIds walks the trees and gives each object and
 * component an id; Node then walks them again and builds the JSON, with those ids at hand for
 * reference fields. The passes cannot be merged, since a field may name an object that comes later
 * in the walk. Saving a scene takes its roots through both and hands the text to Files.
 */
#include "engine/data/SceneWriter.hpp"

#include <string>
#include <unordered_map>

#include "engine/core/Object.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/TypeRegistry.hpp"

namespace engine {

namespace {

// Ids for every object and component of the trees written, so that
// reference fields can name them.
class TreeIds final : public ObjectResolver {
 public:
  explicit TreeIds(std::string_view prefix) : prefix_(prefix) {}
  // Ids count from 1 in depth-first order, objects and components separately. With the prefix "n",
  // a root with two components and one child gets no1, nc1 and nc2, and the child gets no2.
  void Add(const Object& o) {
    objects_.emplace(&o, prefix_ + "o" + std::to_string(objects_.size() + 1));
    for (std::size_t i = 0; i < o.ComponentCount(); ++i)
      components_.emplace(o.ComponentAt(i), prefix_ + "c" + std::to_string(components_.size() + 1));
    const Transform& t = o.GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i) Add(t.Child(i)->GetObject());
  }
  Object* FindObject(std::string_view) const override { return nullptr; }
  Component* FindComponent(std::string_view) const override { return nullptr; }
  // An object outside the trees written has no entry and gets an empty id.
  std::string IdOf(const Object* o) const override {
    auto it = objects_.find(o);
    return it == objects_.end() ? std::string() : it->second;
  }
  std::string IdOf(const Component* c) const override {
    auto it = components_.find(c);
    return it == components_.end() ? std::string() : it->second;
  }

 private:
  std::string prefix_;
  std::unordered_map<const Object*, std::string> objects_;
  std::unordered_map<const Component*, std::string> components_;
};

nlohmann::json Node(const Object& o, const TreeIds& ids) {
  WriteContext ctx;
  ctx.objects = &ids;
  const Transform& t = o.GetTransform();
  nlohmann::json node = {{"name", o.Name()},
                         {"layer", o.Layer()},
                         {"active", o.ActiveSelf()},
                         {"id", ids.IdOf(&o)},
                         {"transform",
                          {{"position", WriteValue(t.LocalPosition())},
                           {"rotation", WriteValue(t.LocalRotation())},
                           {"scale", WriteValue(t.LocalScale())}}}};
  if (!o.Tag().empty()) node["tag"] = o.Tag();
  nlohmann::json components = nlohmann::json::array();
  for (std::size_t i = 0; i < o.ComponentCount(); ++i) {
    Component* c = o.ComponentAt(i);
    nlohmann::json entry = {{"type", c->Type().Name()}, {"id", ids.IdOf(c)}, {"enabled", c->Enabled()}};
    // The look-up goes by the component's dynamic type, and dynamic_cast to void* gives the
    // address of that same whole object, so the two match. A type that is not registered is
    // written without "fields".
    if (const TypeInfo* info = TypeRegistry::Find(std::type_index(typeid(*c))))
      entry["fields"] = WriteFields(dynamic_cast<void*>(c), *info, ctx);
    components.push_back(std::move(entry));
  }
  node["components"] = std::move(components);
  nlohmann::json children = nlohmann::json::array();
  for (std::size_t i = 0; i < t.ChildCount(); ++i) children.push_back(Node(t.Child(i)->GetObject(), ids));
  if (!children.empty()) node["children"] = std::move(children);
  return node;
}

}  // namespace

nlohmann::json SceneWriter::WriteTree(const Object& root, std::string_view idPrefix) {
  TreeIds ids(idPrefix);
  ids.Add(root);
  return Node(root, ids);
}

nlohmann::json SceneWriter::WriteScene(std::span<Object* const> roots, const nlohmann::json& settings,
                                       std::string_view idPrefix) {
  // One TreeIds serves all roots, so a reference from one root's tree into another's still finds
  // an id. Null roots are skipped in both passes.
  TreeIds ids(idPrefix);
  for (const Object* root : roots)
    if (root) ids.Add(*root);
  nlohmann::json objects = nlohmann::json::array();
  for (const Object* root : roots)
    if (root) objects.push_back(Node(*root, ids));
  return {{"settings", settings}, {"objects", std::move(objects)}};
}

nlohmann::json SceneWriter::WriteScene(Scene scene) {
  std::vector<Object*> roots;
  scene.GetRootObjects(roots);
  return WriteScene(roots, scene.Settings());
}

FileStatus SceneWriter::SaveScene(Scene scene, const std::filesystem::path& file) {
  // A scene still loading may hold just part of its objects, so it is refused before the file is
  // touched.
  if (!scene.IsLoaded()) return {"the scene is not loaded"};
  if (file.has_parent_path())
    if (FileStatus made = Files::CreateFolders(file.parent_path()); !made.Ok()) return made;
  return Files::WriteAtomically(file, WriteScene(scene).dump(2) + "\n");
}

}  // namespace engine
