#pragma once
#include <map>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Image.hpp"
#include "orvane/game/customization/CharacterTypeController.hpp"
#include "orvane/game/customization/CustomizationSceneController.hpp"
#include "orvane/game/customization/DummyCharacterSpawner.hpp"

namespace orvane::gralmok {

// Shows the current character type's head picture and paints the dummy
// character with the type's texture. A type it has no entry for leaves the
// picture and the texture as they are.
class CharacterSkinAvatarController : public engine::Component {
 public:
  void OnStart() override;
  void OnDestroy() override;

  void ShowSkin(const std::string& type);

  engine::Ref<CustomizationSceneController> customSceneController;
  engine::Ref<CharacterTypeController> characterTypeController;
  engine::Ref<engine::ui::Image> avatarImage;
  engine::Ref<DummyCharacterSpawner> dummyCharacterSpawner;
  std::map<std::string, std::string, std::less<>> heads;
  std::map<std::string, std::string, std::less<>> textures;

  ENGINE_FIELDS(CharacterSkinAvatarController, customSceneController, characterTypeController, avatarImage,
                dummyCharacterSpawner)
};

}  // namespace orvane::gralmok
