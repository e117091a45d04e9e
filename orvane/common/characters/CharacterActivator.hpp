#pragma once
#include <vector>

#include "engine/core/AnyRef.hpp"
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
  // What activation switches, components and child objects in one list as
  // templates give it; sorted at creation.
  std::vector<engine::AnyRef> affectedObjects;
  bool mIsActive = true;

  const std::vector<engine::Ref<engine::Component>>& SwitchedBehaviours() const {
    return switchedBehaviours_;
  }
  const std::vector<engine::Ref<engine::Object>>& SwitchedObjects() const { return switchedObjects_; }

 private:
  engine::Routine RefreshCor();
  // Every component can be switched on and off; an entry naming nothing
  // (none in the data, or gone) is reported and left out.
  void SortAffectedObjects();

  engine::Ref<CharacterCache> characterCache_;
  std::vector<engine::Ref<engine::Component>> switchedBehaviours_;
  std::vector<engine::Ref<engine::Object>> switchedObjects_;

  ENGINE_FIELDS(CharacterActivator, forceInactive, delay, affectedObjects, mIsActive)
};

}  // namespace orvane::common
