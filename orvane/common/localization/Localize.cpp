/*
 * Writes the text for a component's key to its object at creation, and again through SetKey before
 * the first frame. Changing the language later doesn't update texts already written.
 */
#include "orvane/common/localization/Localize.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Text.hpp"
#include "log/Log.hpp"
#include "orvane/common/localization/LocalizationController.hpp"

namespace orvane::common {

void Localize::OnCreate() { Refresh(); }

// The key is looked up only once a receiver is found, so an object with neither kind logs an error
// without loading the table.
void Localize::Refresh() {
  if (engine::ui::Text* text = GetComponent<engine::ui::Text>()) {
    text->text = LocalizationController::GetLocalizedString(key);
  } else if (ILocalize* target = GetComponent<ILocalize>()) {
    target->Localize(LocalizationController::GetLocalizedString(key));
  } else {
    logging::Error("localization", "Text == NULL and ILocalize == NULL!");
  }
}

void Localize::SetKey(std::string_view value) {
  if (GetObject().GetWorld().GetTime().frameCount > 0) return;
  key = value;
  Refresh();
  // Switching the element off and on makes an editing view draw it again.
  if (engine::ui::Text* text = GetComponent<engine::ui::Text>()) {
    text->SetEnabled(false);
    text->SetEnabled(true);
  }
}

ENGINE_COMPONENT(Localize);
ENGINE_TYPE(Localize);

}  // namespace orvane::common
