#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/data/Color.hpp"
#include "engine/data/Fields.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"

namespace orvane::quality {

// The materials one tracked change put on a renderer; its identity names
// the change.
using MaterialArray = std::shared_ptr<const std::vector<std::shared_ptr<engine::Material>>>;

// Temporary material sets that come and go in any order: every renderer
// keeps a stack of the sets applied to it over the materials it had before
// the first, and always shows the newest. Permanent shader swaps are not
// tracked.
class MaterialManager : public common::SingletonBehaviour<MaterialManager> {
 public:
  // The colour property that copies carry.
  static constexpr std::string_view kColorProperty = "_Color";

  // Copies of the renderer's materials in that colour, tracked and shown.
  // Null for a null renderer.
  MaterialArray ApplyTint(engine::Renderer* renderer, const engine::Color& colour);
  // Copies of the renderer's materials on another shader, each keeping its
  // colour; tracked unless permanent.
  MaterialArray SwapShader(engine::Renderer* renderer, std::string_view shader, bool permanent);
  MaterialArray UseDefaultShader(engine::Renderer* renderer) {
    return SwapShader(renderer, defaultShader, true);
  }
  // Takes a tracked set off the renderer's stack (wherever it is in it) and
  // shows what is newest then, or the materials from before the first set;
  // a set it does not hold for the renderer changes nothing.
  void ReleaseMaterials(engine::Renderer* renderer, const MaterialArray& materials);

  static std::shared_ptr<engine::Material> CopyWithColorAndShader(const engine::Material& material,
                                                                  const engine::Color& colour,
                                                                  std::string_view shader);

  std::size_t StackDepth(const engine::Renderer* renderer) const;

  std::string defaultShader = "Mobile/Diffuse";

 private:
  struct Applied {
    engine::Ref<engine::Renderer> renderer;
    std::vector<std::shared_ptr<engine::Material>> baseMaterials;
    std::vector<MaterialArray> appliedMaterialSets;
  };
  // A renderer's address may come back for a new one: its entry must not.
  void ForgetDestroyed();
  MaterialArray Track(engine::Renderer* renderer, std::vector<std::shared_ptr<engine::Material>> copies);

  std::unordered_map<const engine::Renderer*, Applied> renderers_;

  ENGINE_FIELDS(MaterialManager, defaultShader)
};

}  // namespace orvane::quality
