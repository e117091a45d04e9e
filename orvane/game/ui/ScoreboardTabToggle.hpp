#pragma once
#include "orvane/game/ui/TabToggle.hpp"

namespace orvane::gralmok {

// The scoreboard's tab: its page is the scoreboard of the room's mode; the
// other mode's page is destroyed.
class ScoreboardTabToggle : public TabToggle {
 public:
  engine::Ref<UIAnimator> coopUIAnimator;
  engine::Ref<UIAnimator> pvpUIAnimator;

  void OnCreate() override;

 private:
  ENGINE_FIELDS_WITH_BASE(ScoreboardTabToggle, TabToggle, coopUIAnimator, pvpUIAnimator)
};

}  // namespace orvane::gralmok
