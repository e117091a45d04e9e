/*
 * Applies a character's measurements in one pass: collider first, then attack range and overhead
 * canvas, then the notification that the size is set.
 */
#include "orvane/game/fighting/GralCharacterSizeController.hpp"

#include <algorithm>

#include "engine/core/Transform.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/HandleController.hpp"
#include "orvane/game/fighting/GralSkillController.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(GralCharacterSizeController);

void GralCharacterSizeController::ApplySize() {
  if (!characterData || !UsableMeasurements()) return;
  const common::CharacterMeasurements& m = characterData->Measurements();
  // The minimum applies to this call alone; the canvas uses the measured height, so Height 1.5 at
  // Scale 2 puts it at 0.6 / 2 + 1.5 = 1.8.
  ApplyMeasurements(std::max(m.Height, MIN_HEIGHT));
  if (auto* skills = GetComponent<GralSkillController>()) skills->SetAttackRangeFromBody(m.Radius, m.Scale);
  if (common::CharacterCache* cache = Cache())
    if (auto* handles = cache->GetCachedComponent<common::HandleController>())
      if (engine::Transform* canvas = handles->GetHandle(common::HandleType::UICanvas))
        canvas->SetLocalPosition(glm::vec3(0.0f, 0.6f / m.Scale + m.Height, 0.0f));
  NotifySizeInitialized();
}

}  // namespace orvane::gralmok
