#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Toggle.hpp"
#include "orvane/game/ui/UIAnimator.hpp"

namespace orvane::gralmok {

// A toggle of a tab group (on the same object) that shows its tab's content
// while on and hides it while off. In a group that keeps one tab open, the
// open tab's toggle cannot be clicked again.
class TabToggle : public engine::Component {
 public:
  // Optional; a subclass may pick it when it is created.
  engine::Ref<UIAnimator> contentAnimator;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  engine::ui::Toggle* MToggle();

 private:
  // Reads the toggle's state, not the value the event passes.
  void OnValueChanged(bool ignored);

  engine::Ref<engine::ui::Toggle> mToggle_;

  ENGINE_FIELDS(TabToggle, contentAnimator)
};

}  // namespace orvane::gralmok
