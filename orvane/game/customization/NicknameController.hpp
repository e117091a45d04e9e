#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/InputField.hpp"
#include "orvane/game/customization/CustomizationSceneController.hpp"

namespace orvane::gralmok {

// The nickname field of customisation: typing keeps only ASCII letters,
// digits and spaces; a name that is empty, too short, blank or holds a bad
// word becomes "Player" and eight digits. Every accepted name goes to the
// scene controller, which stores it and sends it on.
class NicknameController : public engine::Component {
 public:
  void OnCreate() override;
  void OnDestroy() override;

  // Bound to the field's value change.
  void OnNickEdit();
  // Bound to the field's end of editing.
  void OnNickEditEnd();

  std::string nickname;
  engine::Ref<engine::ui::InputField> inputField;
  engine::Ref<CustomizationSceneController> customSceneController;

  ENGINE_FIELDS(NicknameController, nickname, inputField, customSceneController)

 private:
  static std::string Acceptable(std::string name);
  void Accept(std::string name);
  void OnFieldChanged(const std::string&) { OnNickEdit(); }
  void OnFieldEditEnded(const std::string&) { OnNickEditEnd(); }
};

}  // namespace orvane::gralmok
