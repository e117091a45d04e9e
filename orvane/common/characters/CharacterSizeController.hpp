#pragma once
#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/characters/SpecificCharacterData.hpp"

namespace engine {
class Collider;
}

namespace orvane::common {

class CharacterCache;

// Applies the measurements of the character's data whenever the data
// arrives or changes: scale, capsule, slope probes, detail preset and blob
// shadow. Subclasses extend single steps.
class CharacterSizeController : public engine::Component {
 public:
  static constexpr float MIN_HEIGHT = 1.7f;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetCharacterData(const std::shared_ptr<SpecificCharacterData>& data);
  virtual void ApplySize();

  engine::Callbacks<> OnSizeInitialized;

 protected:
  virtual void ApplyCollider(float radius, float height, const glm::vec3& center, float scale);
  virtual void ApplyBlobShadow(const glm::vec3& center, float projectorOffset, float aspectRatio,
                               float scale);
  virtual void ApplyLOD(float radius, float scale);
  virtual void ApplyScale(float scale);
  virtual void ApplySlopeProbes(float radius, float rawHeight, float height, float scale, float yOffset);

  // Measurements that no character can take (a scale of 0 or less) are
  // reported and leave the template's sizes.
  bool UsableMeasurements() const;
  // Scale, collider, probes, detail preset and shadow, with this collider height.
  void ApplyMeasurements(float colliderHeight);
  void NotifySizeInitialized();
  CharacterCache* Cache() const { return cache_.Get(); }
  // Radius, height and centre of the character's capsule collider. A
  // character controller keeps the sizes its template gives it: the
  // measurements' centre (half the collider's height) would lift the
  // controller's feet off the ground.
  void SetCapsule(float radius, float height, const glm::vec3& center);

  std::shared_ptr<SpecificCharacterData> characterData;

 private:
  engine::Ref<CharacterCache> cache_;
  engine::CallbackId initializedId_ = 0;
  engine::CallbackId changeId_ = 0;

  ENGINE_FIELDS(CharacterSizeController)
};

}  // namespace orvane::common
