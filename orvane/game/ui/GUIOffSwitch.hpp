#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/input/KeyboardInputReceiver.hpp"

namespace orvane::gralmok {

// Switches the whole gameplay canvas on or off as the scene starts. With the
// canvas on, the keyboard's four skill keys are wiped so that only the
// display's buttons press the slots.
class GUIOffSwitch : public engine::Component {
 public:
  void OnCreate() override;

  bool guiMode = true;
  engine::Ref<engine::Object> canvasHolder;
  engine::Ref<common::KeyboardInputReceiver> inputReciever;

  ENGINE_FIELDS(GUIOffSwitch, guiMode, canvasHolder, inputReciever)
};

}  // namespace orvane::gralmok
