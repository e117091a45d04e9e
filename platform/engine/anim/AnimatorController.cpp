/*
 * Finds layers by name and fills a controller from JSON, ending with a hook for derived
 * controllers.
 */
#include "engine/anim/AnimatorController.hpp"

#include "engine/data/AssetType.hpp"

namespace engine {

ENGINE_TYPE(AnimatorParameterDef);
ENGINE_TYPE(AnimatorCondition);
ENGINE_TYPE(AnimatorState);
ENGINE_TYPE(AnimatorTransition);
ENGINE_TYPE(AnimatorLayer);
ENGINE_TYPE(AnimatorController);

const AnimatorLayer* AnimatorController::FindLayer(std::string_view name) const {
  for (const auto& l : layers)
    if (l.name == name) return &l;
  return nullptr;
}

bool AnimatorController::FillAsset(AnimatorController& c, const nlohmann::json& in, ReadContext& ctx) {
  if (!detail::FillDataAsset(c, in, ctx)) return false;
  // Comes after a successful read, so the hook can build on the filled fields; a failed read skips
  // it.
  c.OnRead();
  return true;
}

}  // namespace engine
