#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Toggle.hpp"
#include "orvane/game/customization/CustomizationSceneController.hpp"

namespace orvane::gralmok {

// The male (0) and female (1) toggles: shows the saved gender when the
// scene starts and stores the one the player picks.
class GenderController : public engine::Component {
 public:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  // From the gender controls; the toggles are left as the player set them.
  void SwitchGender(int value);
  void ShowGender();

  int gender = 0;
  engine::Ref<CustomizationSceneController> customSceneController;
  engine::Ref<engine::ui::Toggle> maleToggle;
  engine::Ref<engine::ui::Toggle> femaleToggle;

  ENGINE_FIELDS(GenderController, gender, customSceneController, maleToggle, femaleToggle)

 private:
  void OnMaleToggled(bool on) {
    if (on) SwitchGender(0);
  }
  void OnFemaleToggled(bool on) {
    if (on) SwitchGender(1);
  }
};

}  // namespace orvane::gralmok
