#pragma once
#include <deque>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/World.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/TemplateNode.hpp"

namespace engine {

class Resources;
class Template;

// Builds object trees from template and scene files in two passes: first
// every object and component (so that ids can be resolved), then every
// component's fields. The caller decides when the lifecycle runs: inside an
// ActivationBatch for a template, or by holding roots inactive until a scene
// has finished loading.
class ObjectTreeBuilder {
 public:
  struct Options {
    std::string file;                // shown in problem lines
    int scene = 0;                   // roots go to this scene handle (0: the active scene)
    bool holdRootsInactive = false;  // roots stay inactive until Finish
  };
  ObjectTreeBuilder(World& world, Resources& resources, Options options);
  ~ObjectTreeBuilder();
  ObjectTreeBuilder(const ObjectTreeBuilder&) = delete;
  ObjectTreeBuilder& operator=(const ObjectTreeBuilder&) = delete;

  // Pass one for a root node and its subtree. Null when the node could not
  // be built (a template it names is missing). `keepAlive` keeps the file the
  // node comes from alive until Finish.
  Object* Build(const TemplateNode& node, Transform* parent);
  // Pass two: sets the fields of every component built so far; then roots
  // held inactive are switched to their own active flags.
  void Finish();

  std::size_t ObjectsBuilt() const { return built_; }
  const std::vector<Ref<Object>>& Roots() const { return roots_; }

 private:
  class Scope;
  struct PendingFields {
    Ref<Component> component;
    const nlohmann::json* fields;
    std::size_t scope;
    std::string where;  // "Object/Type", for problem lines
  };

  Object* BuildNode(const TemplateNode& node, Transform* parent, std::size_t scope, int depth, bool isRoot);
  Object* BuildInstance(const TemplateNode& node, Transform* parent, std::size_t scope, int depth,
                        bool isRoot);
  void SetLayer(Object& o, const TemplateNode& node);
  void AddParts(Object& o, const TemplateNode& node, std::size_t scope, int depth);
  void Problem(std::string_view where, std::string_view what);

  World& world_;
  Resources& resources_;
  Options options_;
  std::deque<Scope> scopes_;
  std::vector<PendingFields> pending_;
  std::vector<Ref<Object>> roots_;
  std::vector<bool> rootActive_;
  std::vector<std::shared_ptr<const Template>> keepAlive_;
  std::size_t built_ = 0;
  bool overLimit_ = false;
};

}  // namespace engine
