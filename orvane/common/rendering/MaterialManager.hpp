#pragma once
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/data/Color.hpp"
#include "engine/data/Fields.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"

namespace orvane::common {

// The materials one tint put on a renderer; its identity names the tint.
using MaterialArray = std::shared_ptr<const std::vector<std::shared_ptr<engine::Material>>>;

// Material effects that come and go in any order: every renderer keeps a
// stack of the arrays applied to it over the materials it started with, and
// always shows the top one.
class MaterialManager : public SingletonBehaviour<MaterialManager> {
 public:
  // The colour property a tinted copy carries.
  static constexpr std::string_view kTintProperty = "_TintColor";

  // Tinted copies of the renderer's current materials, put on top of its
  // stack and shown. Null for a null renderer.
  MaterialArray ApplyTint(engine::Renderer* renderer, const engine::Color& colour);
  // Takes the array off the renderer's stack (wherever it is in it) and shows
  // what is on top then, or the first materials; an array it does not hold
  // changes nothing.
  void ReleaseMaterials(engine::Renderer* renderer, const MaterialArray& materials);

  std::size_t StackDepth(const engine::Renderer* renderer) const;

 private:
  struct Applied {
    engine::Ref<engine::Renderer> renderer;
    std::vector<std::shared_ptr<engine::Material>> initial;
    std::vector<MaterialArray> stack;
  };
  void ForgetDestroyed();

  std::unordered_map<const engine::Renderer*, Applied> renderers_;

  ENGINE_FIELDS(MaterialManager)
};

}  // namespace orvane::common
