#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Button.hpp"
#include "orvane/game/customization/NameUpdateController.hpp"
#include "orvane/game/flow/ISceneController.hpp"

namespace orvane::gralmok {

class PlayerRPGController;

// The customisation scene's controller: writes the player's choices (name,
// gender, character type as the skin) into the main player's setup and runs
// the road from Play to a room: the reconnect query after a recent purchase
// or cloud error quit, else the mode choice, then a fresh random join.
class CustomizationSceneController : public engine::Component, public ISceneController {
 public:
  void OnCreate() override;
  void OnStart() override;

  std::string GetSceneName() const override { return scene.Name(); }
  engine::Scene GetScene() const override { return scene; }

  void SetPlayerName(const std::string& name);
  void SetPlayerGender(int gender);
  void SetPlayerSkin(const std::string& skin);

  // Bound to the Play button.
  void OnPlayButtonClicked();
  // Opens the reconnect query when a rejoin is possible, the room was not
  // found gone, and the last game was left for a purchase or a cloud error
  // less than ten minutes ago; whether it opened.
  bool TryShowReconnectQuery();
  void ShowChooseModePopup();
  void OnHuntingChosen();
  void OnArenaChosen();
  void JoinRandomRoom();

  // The main player's.
  gralmok::PlayerRPGController& PlayerRPGController() const;
  // The one on this object, added on first use.
  gralmok::NameUpdateController* NameUpdateController();

  engine::Ref<engine::ui::Button> playButton;

  ENGINE_FIELDS(CustomizationSceneController, playButton)

 private:
  engine::Scene scene;
  engine::Ref<gralmok::NameUpdateController> nameUpdateController;
};

}  // namespace orvane::gralmok
