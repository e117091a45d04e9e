#pragma once
#include <utility>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/data/Color.hpp"
#include "engine/render/Renderer.hpp"
#include "orvane/common/actions/ModifierEffect.hpp"
#include "orvane/common/presentation/MaterialManager.hpp"

namespace orvane::common {

// Tints the target's renderers while its modifier is on. Tints of several
// modifiers come off in any order and leave the right materials behind.
class ApplyShaderTintEffect : public ModifierEffect {
 public:
  ApplyShaderTintEffect() = default;
  // Settings only: a copy has tinted nothing.
  ApplyShaderTintEffect(const ApplyShaderTintEffect& o) : ModifierEffect(o), tintColor(o.tintColor) {}
  ApplyShaderTintEffect& operator=(const ApplyShaderTintEffect&) = delete;

  engine::Color tintColor;

 protected:
  void OnAdd(const CharacterStats&, CharacterStats&, const ActionParams* params) override;
  void OnRemove(const CharacterStats&, CharacterStats&, const ActionParams*) override;

 private:
  std::vector<std::pair<engine::Ref<engine::Renderer>, quality::MaterialArray>> tintedMaterials_;

  ENGINE_FIELDS_WITH_BASE(ApplyShaderTintEffect, ModifierEffect, tintColor)
};

}  // namespace orvane::common
