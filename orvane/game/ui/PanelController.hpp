#pragma once
#include <functional>

#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// One panel of a popup that shows one panel at a time: visible exactly while
// its object is active. Subclasses wire the back action to their back controls.
class PanelController : public engine::Component {
 public:
  virtual void HidePanel();
  // The base ignores `onBack`.
  virtual void ShowPanel(std::function<void()> onBack);

  ENGINE_FIELDS(PanelController)
};

}  // namespace orvane::gralmok
