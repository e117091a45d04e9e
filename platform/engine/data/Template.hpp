#pragma once
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/data/Asset.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/TemplateNode.hpp"

namespace engine {

class Object;
class Transform;

// An object tree stored as a resource (its file carries "$type": "Template"),
// loaded with Resources::Load<Template>(path) or referred to by an
// AssetRef<Template> field. See TemplateNode for the file's form.
class Template : public Asset {
 public:
  static constexpr const char* kStoredName = "Template";
  static bool FillAsset(Template& t, const nlohmann::json& in, ReadContext& ctx);

  const TemplateNode& Root() const { return root_; }
  // Writable access counts as a change: holders of copies built earlier
  // (pools) compare Revision() to tell that their copies are out of date.
  TemplateNode& Root() {
    ++revision_;
    return root_;
  }
  std::uint64_t Revision() const { return revision_; }
  // Objects an instance builds, nested templates included.
  std::size_t ObjectCount() const;

 private:
  TemplateNode root_;
  std::uint64_t revision_ = 0;
};

// Builds a new object tree from the template, under `parent` (none: at the
// top of the current world's active scene), and runs the lifecycle as for
// any new objects: fields are set before the first hook runs. Null (logged)
// for a template that cannot be built.
Object* Instantiate(const Template& t, Transform* parent = nullptr);
// The same, with the root placed at a world position and rotation.
Object* Instantiate(const Template& t, const glm::vec3& position, const glm::quat& rotation,
                    Transform* parent = nullptr);
// Loads the template at a resource path (from the current world's Resources)
// and builds it; null when there is none.
Object* InstantiateTemplate(std::string_view path, Transform* parent = nullptr);

}  // namespace engine
