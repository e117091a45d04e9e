#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Image.hpp"
#include "orvane/game/ui/SkillNodeState.hpp"
#include "orvane/game/ui/WidthProgressBar.hpp"

namespace orvane::gralmok {

// The look of one skill tree node: its icon (the node's own image), one
// marker per state, the locked look and a level bar.
class SkillNodeButton : public engine::Component {
 public:
  SkillNodeState State() const { return state; }
  // Each marker is on exactly in its own state.
  void SetState(SkillNodeState value);
  // Half-transparent icon and the locked marker, no level bar.
  void SetLocked(bool locked);
  const std::string& SkillIcon();
  void SetSkillIcon(std::string_view sprite);
  void SetProgress(int value, int max);

  std::string skillId;
  int slot = 0;
  engine::Ref<engine::Object> activeGO;
  engine::Ref<engine::Object> selectedGO;
  engine::Ref<engine::Object> lockedGO;
  engine::Ref<engine::Object> newGO;
  engine::Ref<WidthProgressBar> progressBar;
  SkillNodeState state = SkillNodeState::Normal;

  ENGINE_FIELDS(SkillNodeButton, skillId, slot, activeGO, selectedGO, lockedGO, newGO, progressBar)

 private:
  engine::ui::Image* Icon();

  engine::Ref<engine::ui::Image> icon_;
};

}  // namespace orvane::gralmok
