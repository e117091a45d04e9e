#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::common {

class CharacterCache;

// Switches a listed set of the character's components and child objects on
// or off, re-tested every `delay` seconds by the subclass's CheckActive.
class CharacterActivator : public engine::Component {
 public:
  bool isActive() const { return mIsActive; }
  CharacterCache* GetCharacterCache() const { return characterCache_.Get(); }

  virtual bool CheckActive() = 0;
  void Refresh();
  void SetActive(bool active, bool force = false);

  void OnCreate() override;
  void OnStart() override { SetActive(mIsActive, true); }
  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }

  bool forceInactive = false;
  float delay = 0.5f;
  std::vector<engine::Ref<engine::Component>> affectedComponents;
  std::vector<engine::Ref<engine::Object>> affectedObjects;
  bool mIsActive = true;

 private:
  engine::Routine RefreshCor();

  engine::Ref<CharacterCache> characterCache_;

  ENGINE_FIELDS(CharacterActivator, forceInactive, delay, affectedComponents, affectedObjects, mIsActive)
};

}  // namespace orvane::common
