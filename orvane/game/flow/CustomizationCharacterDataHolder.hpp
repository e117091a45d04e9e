#pragma once
#include <glm/vec3.hpp>

#include "engine/data/Asset.hpp"
#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/Template.hpp"

namespace orvane::gralmok {

// What the customisation scene stands on its anchor: the dummy character
// model and its platform, each with its offset from the anchor's position,
// its world rotation (Euler angles in degrees) and its local scale.
class CustomizationCharacterDataHolder : public engine::Asset {
 public:
  const engine::Template* DummyCharacterTemplate() const { return dummyCharacterTemplate.Get(); }
  const glm::vec3& DummyCharacterPosOffset() const { return dummyCharacterPosOffset; }
  const glm::vec3& DummyCharacterRotOffset() const { return dummyCharacterRotOffset; }
  const glm::vec3& DummyCharacterScaleOffset() const { return dummyCharacterScaleOffset; }
  const engine::Template* PlatformTemplate() const { return platformTemplate.Get(); }
  const glm::vec3& PlatformPosOffset() const { return platformPosOffset; }
  const glm::vec3& PlatformRotOffset() const { return platformRotOffset; }
  const glm::vec3& PlatformScaleOffset() const { return platformScaleOffset; }

  engine::AssetRef<engine::Template> dummyCharacterTemplate;
  glm::vec3 dummyCharacterPosOffset{0.0f};
  glm::vec3 dummyCharacterRotOffset{0.0f};
  glm::vec3 dummyCharacterScaleOffset{1.0f};
  engine::AssetRef<engine::Template> platformTemplate;
  glm::vec3 platformPosOffset{0.0f};
  glm::vec3 platformRotOffset{0.0f};
  glm::vec3 platformScaleOffset{1.0f};

  ENGINE_FIELDS(CustomizationCharacterDataHolder, dummyCharacterTemplate, dummyCharacterPosOffset,
                dummyCharacterRotOffset, dummyCharacterScaleOffset, platformTemplate, platformPosOffset,
                platformRotOffset, platformScaleOffset)
};

}  // namespace orvane::gralmok
