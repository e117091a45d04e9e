#pragma once
#include "engine/core/Ref.hpp"
#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/Template.hpp"
#include "orvane/game/input/PlayerInitManager.hpp"

namespace orvane::common {
class CameraController;
}

namespace orvane::gralmok {

class CharacterInputController;

// The animal test scene's start: the local player's character from the
// scene's template, followed by the scene's camera and driven by its input,
// then one of the current animal in the first spawn area of its tier.
class NPCTestInitManager : public PlayerInitManager {
 public:
  NPCTestInitManager() = default;
  NPCTestInitManager(const NPCTestInitManager& o)
      : PlayerInitManager(o),
        characterTemplate(o.characterTemplate),
        cameraController(o.cameraController),
        inputController(o.inputController) {}
  NPCTestInitManager& operator=(const NPCTestInitManager&) { return *this; }

  static constexpr const char* kPlayerSetupName = "NpcTest";

  void OnCreate() override;
  void OnStart() override;

  // The player at the origin, registered with the scene's spawn controller
  // and spawned by it, named "Player" with the setup name "NpcTest".
  common::CharacterCache* InitializeMyPlayer() override;

  engine::AssetRef<engine::Template> characterTemplate;
  engine::Ref<common::CameraController> cameraController;  // found by type when empty
  engine::Ref<CharacterInputController> inputController;   // found by type when empty

  ENGINE_FIELDS_WITH_BASE(NPCTestInitManager, PlayerInitManager, characterTemplate, cameraController,
                          inputController)
};

}  // namespace orvane::gralmok
