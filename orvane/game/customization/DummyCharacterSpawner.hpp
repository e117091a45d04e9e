#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "orvane/game/flow/CustomizationCharacterDataHolder.hpp"

namespace orvane::gralmok {

// Stands the platform and the dummy character of customisation on its own
// transform, placed by the offsets of the data holder, and paints the dummy
// with the texture of the saved skin (the template's texture stays when the
// skin has no configuration).
class DummyCharacterSpawner : public engine::Component {
 public:
  void OnCreate() override;

  // The first skinned mesh renderer in the object and its children; null without one.
  static engine::SkinnedMeshRenderer* GetMeshRenderer(engine::Object* object);
  engine::SkinnedMeshRenderer* GetDummyRenderer() const { return GetMeshRenderer(dummyCharacter.Get()); }

  engine::Ref<engine::Transform> anchor;
  // The game configuration's when not set.
  engine::AssetRef<CustomizationCharacterDataHolder> dataHolder;
  engine::Ref<engine::Object> dummyCharacter;
  engine::Ref<engine::Object> platform;

  ENGINE_FIELDS(DummyCharacterSpawner, dataHolder)

 private:
  void Spawn(const CustomizationCharacterDataHolder& data);
  engine::Object* Place(const engine::Template* model, const glm::vec3& pos, const glm::vec3& rot,
                        const glm::vec3& scale);
};

}  // namespace orvane::gralmok
