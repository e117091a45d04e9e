#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Toggle.hpp"
#include "orvane/game/ui/UIAnimator.hpp"

namespace orvane::gralmok {

// A toggle of a tab group (on the same object) that shows its page while on
// and hides it while off.
class TabToggle : public engine::Component {
 public:
  engine::Ref<UIAnimator> pageAnimator;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnValueChanged(bool on);

  ENGINE_FIELDS(TabToggle, pageAnimator)
};

}  // namespace orvane::gralmok
