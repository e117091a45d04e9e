#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Button.hpp"
#include "orvane/game/flow/ISceneController.hpp"

namespace orvane::gralmok {

// The customisation scene's controller, so far without the character
// choices: its start lifts the loading screen and ends any stay in
// gameplay, and its play button joins a cooperative room.
class CustomizationSceneController : public engine::Component, public ISceneController {
 public:
  void OnCreate() override;
  void OnStart() override;

  std::string GetSceneName() const override { return scene.Name(); }
  engine::Scene GetScene() const override { return scene; }

  // Bound to the play button.
  void Play();

  engine::Ref<engine::ui::Button> playButton;

  ENGINE_FIELDS(CustomizationSceneController, playButton)

 private:
  engine::Scene scene;
};

}  // namespace orvane::gralmok
