/*
 * Builds the customisation preview once, when the component is created. OnCreate picks the data
 * holder, Spawn puts up the platform and then the dummy through Place, and the dummy's renderer is
 * painted with the texture configured for the saved skin. Each stage depends on the one before, so
 * a failure ends the chain there and leaves standing what was already placed.
 */
#include "orvane/game/customization/DummyCharacterSpawner.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/data/Template.hpp"
#include "log/Log.hpp"
#include "orvane/game/config/GameConfigManager.hpp"
#include "orvane/game/customization/PlayerTypes.hpp"
#include "orvane/game/progression/PlayerConfig.hpp"
#include "orvane/game/progression/PlayerDataHolder.hpp"
#include "orvane/game/ui/SkinPainting.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(DummyCharacterSpawner);
ENGINE_TYPE(DummyCharacterSpawner);

namespace {
constexpr const char* kSpawnerTag = "ui";
}

void DummyCharacterSpawner::OnCreate() {
  // Must be set before Spawn, because Place reads the anchor without checking it.
  anchor = &GetTransform();
  const CustomizationCharacterDataHolder* data =
      dataHolder.Get() ? dataHolder.Get()
                       : GameConfigManager::Instance()->Find<CustomizationCharacterDataHolder>();
  if (!data) {
    logging::Error(kSpawnerTag, "DummyCharacterSpawner: no customisation character data; nothing to show");
    return;
  }
  Spawn(*data);
}

// Returns null for a missing template or a failed instantiation, and leaves it to the caller to
// decide whether that matters. The offset is added along the world axes, not turned by the anchor:
// an anchor at (1, 0, 0) with an offset of (0, 0, 2) gives (1, 0, 2) whatever way the anchor
// faces.
engine::Object* DummyCharacterSpawner::Place(const engine::Template* model, const glm::vec3& pos,
                                             const glm::vec3& rot, const glm::vec3& scale) {
  if (!model) return nullptr;
  engine::Object* made = engine::Instantiate(*model);
  if (!made) return nullptr;
  engine::Transform& t = made->GetTransform();
  t.SetPosition(anchor->Position() + pos);
  t.SetEulerAngles(rot);
  t.SetLocalScale(scale);
  // Parenting comes after the three setters, so they run while the object is not yet under the
  // anchor.
  t.SetParent(anchor.Get(), true);
  return made;
}

void DummyCharacterSpawner::Spawn(const CustomizationCharacterDataHolder& data) {
  // A missing platform is tolerated without a message; only the dummy is needed for the steps
  // below.
  platform = Place(data.PlatformTemplate(), data.PlatformPosOffset(), data.PlatformRotOffset(),
                   data.PlatformScaleOffset());
  dummyCharacter = Place(data.DummyCharacterTemplate(), data.DummyCharacterPosOffset(),
                         data.DummyCharacterRotOffset(), data.DummyCharacterScaleOffset());
  if (!dummyCharacter.Get()) {
    logging::Error(kSpawnerTag, "DummyCharacterSpawner: the dummy character template could not be built");
    return;
  }
  engine::SkinnedMeshRenderer* renderer = GetDummyRenderer();
  if (!renderer) {
    logging::Error(kSpawnerTag, "DummyCharacterSpawner: the dummy has no skinned mesh renderer to paint");
    return;
  }
  // A saved skin without a configuration keeps the template's texture.
  const std::string skin = PlayerTypes::SelectedSkin();
  const PlayerConfig* config = PlayerDataHolder::GetPlayerConfig(skin);
  if (!config) {
    logging::Warn(kSpawnerTag, "DummyCharacterSpawner: no player configuration for the skin '{}'", skin);
    return;
  }
  PaintMainTexture(*renderer, config->Texture());
}

// Accepts null, so GetDummyRenderer can be called before the dummy exists or after its spawn
// failed.
engine::SkinnedMeshRenderer* DummyCharacterSpawner::GetMeshRenderer(engine::Object* object) {
  return object ? object->GetComponentInChildren<engine::SkinnedMeshRenderer>(true) : nullptr;
}

}  // namespace orvane::gralmok
