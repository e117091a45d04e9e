#pragma once
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "orvane/game/ui/UIAnimator.hpp"

namespace orvane::gralmok {

// The group of a panel's tab toggles: a shared background behind the open
// tab (left out for the tabs listed without one), closing every tab on
// request, and word of the first tab opening and the last one closing. The
// state is checked once a frame, so the background follows within the frame.
class TabGroup : public engine::Component {
 public:
  // Every toggle off through the group; the next frame's check does the rest.
  void CloseTabs();

  void OnFrame() override;

  engine::Ref<engine::ui::ToggleGroup> toggleGroup;
  engine::Ref<UIAnimator> backgroundAnimator;
  std::vector<engine::Ref<engine::ui::Toggle>> toggleWithoutBackground;
  bool anyTabOpen = false;
  // No tab open → some tab open, and back.
  engine::Callbacks<> tabsOpened;
  engine::Callbacks<> tabsClosed;
  bool backgroundShown = false;

 private:
  bool AnyWithoutBackgroundOn() const;
  void ShowBackground();
  void HideBackground();

  ENGINE_FIELDS(TabGroup, toggleGroup, backgroundAnimator, toggleWithoutBackground)
};

}  // namespace orvane::gralmok
