#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/game/ui/DoubleStatView.hpp"
#include "orvane/game/ui/ProgressBar.hpp"

namespace orvane::gralmok {

class PlayerRPGController;

// The local player's level panel: the level caption, the experience bar of
// the current level and the two numbers beside it, which give way to a
// "Max Level!" caption at the highest level.
class ProgressMediator : public engine::Component {
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::ui::Text> levelText;
  engine::Ref<ProgressBar> levelProgress;
  engine::Ref<DoubleStatView> statView;
  PlayerRPGController* rpgController = nullptr;

 private:
  void RefreshProgress(int ignored);

  ENGINE_FIELDS(ProgressMediator, levelText, levelProgress, statView)
};

}  // namespace orvane::gralmok
