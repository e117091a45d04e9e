#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/ui/SkillDetailsController.hpp"

namespace orvane::gralmok {

// Builds one skill tree view from its template under the skill screen when
// created: every node learns the screen's details controller and gets the
// normal icon of its tree node before the view is switched on, so the
// nodes' enable steps find the controller.
class SkillTreeSpawner : public engine::Component {
 public:
  void OnCreate() override;

  engine::Object* Spawned() const { return spawned_.Get(); }

  std::string treeToSpawn;
  // None: this object.
  engine::Ref<engine::Object> spawnParent;
  engine::Ref<SkillDetailsController> skillDetailsController;

  ENGINE_FIELDS(SkillTreeSpawner, treeToSpawn, spawnParent, skillDetailsController)

 private:
  engine::Ref<engine::Object> spawned_;
};

}  // namespace orvane::gralmok
