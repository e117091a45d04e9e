/*
 * Settles once, at creation, which of two page animators the tab drives, and destroys the object
 * that holds the other.
 */
#include "orvane/game/ui/ScoreboardTabToggle.hpp"

#include "engine/core/Object.hpp"
#include "orvane/common/core/Seam.hpp"
#include "orvane/network/connection/RoomFlowSeams.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(ScoreboardTabToggle);
ENGINE_TYPE(ScoreboardTabToggle);

void ScoreboardTabToggle::OnCreate() {
  network::IGameModeSource* modes = common::Seam<network::IGameModeSource>::Current();
  const GameMode mode = modes ? modes->CurrentGameMode() : GameMode::none;
  // With no mode source, or in a mode without a page here, contentAnimator keeps its value and
  // both pages survive.
  if (mode != GameMode::pvp && mode != GameMode::coop) return;
  const bool pvp = mode == GameMode::pvp;
  contentAnimator = pvp ? pvpUIAnimator : coopUIAnimator;
  if (UIAnimator* other = (pvp ? coopUIAnimator : pvpUIAnimator).Get())
    engine::Destroy(&other->GetObject(), 0.0f);
}

}  // namespace orvane::gralmok
