/*
 * Shows the localized string for `key` through the object's ILocalize component, at creation and
 * again after an accepted key change.
 */
#include "orvane/common/Localize.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "log/Log.hpp"
#include "orvane/common/LocalizationController.hpp"

namespace orvane::common {

void Localize::OnCreate() { Refresh(); }

void Localize::Refresh() {
  if (ILocalize* target = GetComponent<ILocalize>()) {
    target->Localize(LocalizationController::GetLocalizedString(key));
  } else {
    logging::Error("localization", "Text == NULL and ILocalize == NULL!");
  }
}

void Localize::SetKey(std::string_view value) {
  // Keys are accepted only while the world's frame count is 0; later calls change nothing.
  if (GetObject().GetWorld().GetTime().frameCount > 0) return;
  key = value;
  Refresh();
}

ENGINE_COMPONENT(Localize);

}  // namespace orvane::common
