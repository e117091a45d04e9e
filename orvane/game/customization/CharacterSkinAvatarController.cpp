/*
 * Shows the chosen character type as a head picture and as the texture on the dummy character.
 * Start copies both per type from the player configurations, subscribes to type changes and shows
 * the stored skin; each later change takes the same path through ShowSkin.
 */
#include "orvane/game/customization/CharacterSkinAvatarController.hpp"

#include "engine/core/ComponentType.hpp"
#include "orvane/game/customization/CharacterTypeController.hpp"
#include "orvane/game/customization/DummyCharacterSpawner.hpp"
#include "orvane/game/customization/PlayerTypes.hpp"
#include "orvane/game/progression/PlayerConfig.hpp"
#include "orvane/game/ui/SkinPainting.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(CharacterSkinAvatarController);
ENGINE_TYPE(CharacterSkinAvatarController);

void CharacterSkinAvatarController::OnStart() {
  if (const std::vector<PlayerConfig>* configs = PlayerTypes::Configs()) {
    for (const PlayerConfig& config : *configs) {
      heads[config.CharacterType()] = config.CharacterHead();
      textures[config.CharacterType()] = config.Texture();
    }
  }
  if (CharacterTypeController* types = characterTypeController.Get())
    types->OnTypeChanged.Add(this, &CharacterSkinAvatarController::ShowSkin);
  // The subscription is made only at start, so a type announced earlier would be missed; this
  // direct call shows the stored skin whichever component starts first.
  ShowSkin(PlayerTypes::SelectedSkin());
}

void CharacterSkinAvatarController::OnDestroy() {
  if (CharacterTypeController* types = characterTypeController.Get()) types->OnTypeChanged.RemoveOwner(this);
}

// Head and texture are handled separately, so a missing picture does not hold back the painting.
// The renderer is asked for on each call, and without a spawner or a renderer the texture is not
// applied and not remembered for later.
void CharacterSkinAvatarController::ShowSkin(const std::string& type) {
  if (const auto head = heads.find(type); head != heads.end())
    if (engine::ui::Image* image = avatarImage.Get()) image->sprite = head->second;
  if (const auto texture = textures.find(type); texture != textures.end()) {
    DummyCharacterSpawner* spawner = dummyCharacterSpawner.Get();
    if (engine::Renderer* renderer = spawner ? spawner->GetDummyRenderer() : nullptr)
      PaintMainTexture(*renderer, texture->second);
  }
}

}  // namespace orvane::gralmok
