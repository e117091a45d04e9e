/*
 * Keeps the two gender toggles and the stored choice in step. Creation reads the saved gender and
 * subscribes to the toggles, start displays it, and a toggle switched on by the player passes
 * through SwitchGender to the scene controller.
 */
#include "orvane/game/customization/GenderController.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "log/Log.hpp"
#include "orvane/game/customization/CustomizationSceneController.hpp"
#include "orvane/game/customization/PlayerTypes.hpp"
#include "orvane/game/progression/PlayerSetup.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(GenderController);
ENGINE_TYPE(GenderController);

void GenderController::OnCreate() {
  if (!customSceneController.Get()) customSceneController = engine::FindFirst<CustomizationSceneController>();
  // Without a setup the field keeps the value it was configured with. A negative gender is only
  // logged here; ShowGender then leaves both toggles as they are.
  if (const PlayerSetup* setup = PlayerTypes::MainSetup()) gender = setup->Gender();
  if (gender < 0)
    logging::Error("ui", "Gender was not setuped properly on GenderController {}", GetObject().Name());
  if (engine::ui::Toggle* t = maleToggle.Get()) t->onValueChanged.Add(this, &GenderController::OnMaleToggled);
  if (engine::ui::Toggle* t = femaleToggle.Get())
    t->onValueChanged.Add(this, &GenderController::OnFemaleToggled);
}

void GenderController::OnStart() { ShowGender(); }

void GenderController::OnDestroy() {
  // The toggles hold callbacks bound to this component, so they must be dropped before it goes.
  if (engine::ui::Toggle* t = maleToggle.Get()) t->onValueChanged.RemoveOwner(this);
  if (engine::ui::Toggle* t = femaleToggle.Get()) t->onValueChanged.RemoveOwner(this);
}

void GenderController::ShowGender() {
  if (gender != 0 && gender != 1) return;
  // Without notifying: showing the saved value is not a new choice.
  if (engine::ui::Toggle* t = maleToggle.Get()) t->SetIsOn(gender == 0, false);
  if (engine::ui::Toggle* t = femaleToggle.Get()) t->SetIsOn(gender == 1, false);
}

// Called only for the toggle that turns on, so going from male to female, where one toggle goes
// off and the other on, stores the choice once. The field is updated even when there is no scene
// controller to receive it.
void GenderController::SwitchGender(int value) {
  gender = value;
  if (CustomizationSceneController* scene = customSceneController.Get()) scene->SetPlayerGender(value);
}

}  // namespace orvane::gralmok
