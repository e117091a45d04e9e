/*
 * Fills a template asset from JSON, counts the objects an instance holds and builds instances in
 * the current world. Both Instantiate overloads and InstantiateTemplate end in Build, which hands
 * the node tree to an ObjectTreeBuilder inside one activation batch.
 */
#include "engine/data/Template.hpp"

#include "engine/core/ObjectRegistry.hpp"
#include "engine/data/ObjectTreeBuilder.hpp"
#include "engine/data/Resources.hpp"

namespace engine {

bool Template::FillAsset(Template& t, const nlohmann::json& in, ReadContext& ctx) {
  // Parse appends to the lists and sets only members the file gives, so it needs a default node.
  // The revision rises even when parsing fails, since the old tree is gone by then.
  t.root_ = TemplateNode{};
  ++t.revision_;
  return TemplateNode::Parse(in, t.root_, ctx);
}

namespace {
std::size_t CountWithNested(const TemplateNode& node, int depth) {
  std::size_t n = 1;
  // The nested root stands for this node, so its count replaces the 1: a nested template of 3
  // objects plus one child here gives 4. Depth grows only through nesting, and the limit ends a
  // cycle of templates.
  if (!node.templatePath.empty() && depth < 16) {
    if (auto nested = Resources::Current().Get<Template>(node.templatePath))
      n = CountWithNested(nested->Root(), depth + 1);
  }
  for (const auto& c : node.children) n += CountWithNested(c, depth);
  return n;
}
}  // namespace

std::size_t Template::ObjectCount() const { return CountWithNested(root_, 0); }

namespace {
Object* Build(const Template& t, Transform* parent, const glm::vec3* position, const glm::quat* rotation) {
  World& world = World::Get();
  // Every component's fields are set before the first OnCreate runs.
  ActivationBatch batch(world);
  ObjectTreeBuilder::Options options;
  if (!t.ResourcePath().empty()) options.file = "Resources/" + t.ResourcePath() + ".json";
  ObjectTreeBuilder builder(world, Resources::Of(world), std::move(options));
  Object* root = builder.Build(t.Root(), parent);
  // Position and rotation come as a pair, so testing one covers both.
  if (root && position) root->GetTransform().SetPositionAndRotation(*position, *rotation);
  builder.Finish();
  return root;
}
}  // namespace

Object* Instantiate(const Template& t, Transform* parent) { return Build(t, parent, nullptr, nullptr); }

Object* Instantiate(const Template& t, const glm::vec3& position, const glm::quat& rotation,
                    Transform* parent) {
  return Build(t, parent, &position, &rotation);
}

Object* InstantiateTemplate(std::string_view path, Transform* parent) {
  auto t = Resources::Current().Get<Template>(path);
  return t ? Instantiate(*t, parent) : nullptr;
}

}  // namespace engine
