/*
 * Sizes a character from the measurements in its data. While enabled it listens to the
 * CharacterInitializer, and once data arrives it also listens for changes of that data; both ways
 * lead to ApplySize. That method checks the scale, applies each step and invokes OnSizeInitialized
 * last, when the steps are done. A step whose component is missing is skipped. Lengths mostly stay
 * in the model's own units because the transform carries the scale.
 */
#include "orvane/common/characters/CharacterSizeController.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/render/Projector.hpp"
#include "log/Log.hpp"
#include "orvane/common/characters/AdjustToSlopes.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterInitializer.hpp"
#include "orvane/common/characters/CharacterModelInfo.hpp"
#include "orvane/common/presentation/LODGroup.hpp"

namespace orvane::common {

ENGINE_COMPONENT(CharacterSizeController);
ENGINE_TYPE(CharacterSizeController);

void CharacterSizeController::OnCreate() { cache_ = GetComponent<CharacterCache>(); }

// Relies on OnCreate having filled the cache reference.
void CharacterSizeController::OnEnable() {
  CharacterCache* cache = Cache();
  if (!cache) return;
  if (auto* initializer = cache->GetCachedComponent<CharacterInitializer>())
    initializedId_ =
        initializer->OnCharacterInitialized.Add(this, &CharacterSizeController::SetCharacterData);
}

void CharacterSizeController::OnDisable() {
  if (CharacterCache* cache = Cache())
    if (auto* initializer = cache->GetCachedComponent<CharacterInitializer>())
      initializer->OnCharacterInitialized.Remove(initializedId_);
  initializedId_ = 0;
  // The data is shared and can outlive this component, so its callback list must not keep pointing
  // here.
  if (characterData) characterData->OnCharacterDataChange.Remove(changeId_);
  changeId_ = 0;
}

void CharacterSizeController::SetCharacterData(const std::shared_ptr<SpecificCharacterData>& data) {
  if (!data) return;
  // Leaves the old data first; otherwise its changes would still resize this character, and
  // setting the same data twice would subscribe twice.
  if (characterData) characterData->OnCharacterDataChange.Remove(changeId_);
  characterData = data;
  changeId_ = data->OnCharacterDataChange.Add(this, &CharacterSizeController::ApplySize);
  ApplySize();
}

// Needs characterData to be set. The finite test also rejects NaN and infinity, and the check must
// pass before ApplySize divides by the scale.
bool CharacterSizeController::UsableMeasurements() const {
  const float scale = characterData->Measurements().Scale;
  if (std::isfinite(scale) && scale > 0.0f) return true;
  logging::Error(
      "characters", "The measurements of '{}' have the scale {}; the sizes of '{}' stay as they are.",
      characterData->ResourcePath().empty() ? characterData->DisplayName() : characterData->ResourcePath(),
      scale, Name());
  return false;
}

void CharacterSizeController::ApplySize() {
  if (!characterData || !UsableMeasurements()) return;
  const CharacterMeasurements& m = characterData->Measurements();
  // The minimum height holds after scaling, so it is divided back into model units. At scale 0.5
  // it becomes 3.4, and a height of 1 is raised to that; at scale 2 it is 0.85 and the height of 1
  // stays.
  ApplyMeasurements(std::max(m.Height, MIN_HEIGHT / m.Scale));
  NotifySizeInitialized();
}

void CharacterSizeController::ApplyMeasurements(float colliderHeight) {
  const CharacterMeasurements& m = characterData->Measurements();
  ApplyScale(m.Scale);
  ApplyCollider(m.Radius, colliderHeight, m.Center, m.Scale);
  // The probes get the raw height beside the collider's, so raising a short collider does not move
  // them.
  ApplySlopeProbes(m.Radius, m.Height, colliderHeight, m.Scale, m.YOffset);
  ApplyLOD(m.Radius, m.Scale);
  ApplyBlobShadow(m.Center, m.BlobShadowProjectorOffset, m.BlobShadowAspectRatio, m.Scale);
}

void CharacterSizeController::NotifySizeInitialized() {
  if (!OnSizeInitialized.Empty()) OnSizeInitialized.Invoke();
}

void CharacterSizeController::ApplyScale(float scale) { GetTransform().SetLocalScale(glm::vec3(scale)); }

void CharacterSizeController::SetCapsule(float radius, float height, const glm::vec3& center) {
  CharacterCache* cache = Cache();
  auto* capsule = cache ? cache->GetCachedComponent<engine::CapsuleCollider>() : nullptr;
  if (!capsule) return;
  capsule->SetRadius(radius);
  capsule->SetHeight(height);
  capsule->SetCenter(center);
}

void CharacterSizeController::ApplyCollider(float radius, float height, const glm::vec3& center, float) {
  // The height passed in excludes the two end caps: radius 0.5 and height 2 give a capsule height
  // of 3, with the centre at y 1.
  SetCapsule(radius, 2.0f * radius + height, glm::vec3(0.0f, height * 0.5f, 0.0f));
  // Shifts the model against its own forward offset, so a centre z of 0.3 puts it at -0.3 and the
  // body sits over the character's origin.
  if (CharacterCache* cache = Cache())
    if (auto* initializer = cache->GetCachedComponent<CharacterInitializer>())
      if (engine::Transform* model = initializer->ModelRoot())
        model->SetLocalPosition(glm::vec3(0.0f, 0.0f, -center.z));
}

void CharacterSizeController::ApplySlopeProbes(float radius, float rawHeight, float, float, float) {
  CharacterCache* cache = Cache();
  AdjustToSlopes* slopes = cache ? cache->GetCachedComponent<AdjustToSlopes>() : nullptr;
  if (!slopes) return;
  // A raw height of 2 gives a probe length of 0.8.
  slopes->probeLength = rawHeight * 0.25f + 0.3f;
  // Probes run from front to back half a radius apart: for radius 1, the first three sit at z 0.5,
  // 0 and -0.5. An empty entry is skipped but still takes its place in the spacing.
  for (std::size_t i = 0; i < slopes->probes.size(); ++i)
    if (engine::Transform* probe = slopes->probes[i].Get())
      probe->SetLocalPosition(
          glm::vec3(0.0f, rawHeight / 6.0f + 0.1f, radius * 0.5f - radius * 0.5f * static_cast<float>(i)));
}

void CharacterSizeController::ApplyLOD(float radius, float scale) {
  CharacterCache* cache = Cache();
  quality::LODGroup* lod = cache ? cache->GetCachedComponent<quality::LODGroup>() : nullptr;
  auto* initializer = cache ? cache->GetCachedComponent<CharacterInitializer>() : nullptr;
  engine::Transform* model = initializer ? initializer->ModelRoot() : nullptr;
  // The detail info sits on the built model, so the preset stays unchanged until the initializer
  // has one.
  const CharacterModelInfo* info = model ? model->GetObject().GetComponent<CharacterModelInfo>() : nullptr;
  if (!lod || !info) return;
  // The limits compare the scaled radius: radius 1 at scale 1.2 gives 1.2 and picks Medium. Models
  // with fewer than three detail renderers take Small at any size.
  const float size = radius * scale;
  const bool fewLevels = info->lodRenderers.size() < 3;
  if (size > 1.7f && !fewLevels)
    lod->Preset(quality::LODPresetType::Large);
  else if (size > 0.7f && !fewLevels)
    lod->Preset(quality::LODPresetType::Medium);
  else
    lod->Preset(quality::LODPresetType::Small);
}

void CharacterSizeController::ApplyBlobShadow(const glm::vec3& center, float projectorOffset,
                                              float aspectRatio, float scale) {
  auto* projector = GetComponentInChildren<engine::Projector>();
  if (!projector) return;
  projector->GetTransform().SetLocalPosition(glm::vec3(0.0f, projectorOffset, -center.z));
  projector->aspectRatio = aspectRatio;
  // The local position scales with the transform, but the clip planes are multiplied by the scale
  // here. An offset of 4 at scale 0.5 gives planes at 1 and 3, around a scaled distance of 2.
  projector->nearClipPlane = projectorOffset * scale * 0.5f;
  projector->farClipPlane = projectorOffset * scale * 1.5f;
  projector->orthographicSize = scale * 0.9f;
}

}  // namespace orvane::common
