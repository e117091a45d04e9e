#pragma once
#include <functional>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Button.hpp"
#include "orvane/game/flow/ISceneController.hpp"

namespace orvane::gralmok {

// The menu scene's controller: clears the popups the previous scene left,
// lifts the loading screen once the menu runs, and goes on to customisation.
class MainMenuController : public engine::Component, public ISceneController {
 public:
  void OnCreate() override;
  void OnStart() override;

  std::string GetSceneName() const override { return scene.Name(); }
  engine::Scene GetScene() const override { return scene; }

  // The single callback run when the menu begins (before the loading screen
  // is lifted); may be empty.
  const std::function<void()>& OnInitBegin() const { return onInitBegin; }
  void SetOnInitBegin(std::function<void()> callback) { onInitBegin = std::move(callback); }

  // Bound to the menu's play button: the simple loading popup, then customisation.
  void MoveToCustomization();

  // The menu's play button, bound to MoveToCustomization.
  engine::Ref<engine::ui::Button> playButton;

  ENGINE_FIELDS(MainMenuController, playButton)

 private:
  engine::Scene scene;
  std::function<void()> onInitBegin;
};

}  // namespace orvane::gralmok
