#include "engine/data/Template.hpp"

#include "engine/data/Resources.hpp"

namespace engine {

bool Template::FillAsset(Template& t, const nlohmann::json& in, ReadContext& ctx) {
  t.root_ = TemplateNode{};
  return TemplateNode::Parse(in, t.root_, ctx);
}

namespace {
std::size_t CountWithNested(const TemplateNode& node, int depth) {
  std::size_t n = 1;
  if (!node.templatePath.empty() && depth < 16) {
    if (auto nested = Resources::Current().Get<Template>(node.templatePath))
      n = CountWithNested(nested->Root(), depth + 1);
  }
  for (const auto& c : node.children) n += CountWithNested(c, depth);
  return n;
}
}  // namespace

std::size_t Template::ObjectCount() const { return CountWithNested(root_, 0); }

}  // namespace engine
