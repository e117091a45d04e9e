#pragma once
#include <functional>
#include <string_view>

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

  // A popup's showing of one of its panels: logs "Showing <name> PopupContent"
  // and answers true, or logs the missing panel and answers false.
  static bool AnnounceShowing(const PanelController* panel, std::string_view popup);

  ENGINE_FIELDS(PanelController)
};

}  // namespace orvane::gralmok
