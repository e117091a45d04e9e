#pragma once
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Callbacks.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/actions/Action.hpp"
#include "orvane/game/animals/SpawnerObject.hpp"
#include "orvane/game/config/Team.hpp"

namespace engine {
class Transform;
}

namespace orvane::gralmok {

// The portal of one team. It shows itself with its open action and becomes
// usable when that action ends; closing makes it unusable at once and hides
// it when its close action ends. A missing action template is no wait: the
// portal opens or hides at once.
class TeamPortal : public SpawnerObject {
 public:
  Team GetTeam() const { return team; }
  bool IsOpen() const { return isOpen; }
  // Where a traveller through the portal arrives.
  engine::Transform* Placement() { return &GetTransform(); }

  void Open(const glm::vec3& position, const glm::vec3& forward);
  void Open(const engine::Transform& placement);
  void Close();

  std::string openActionPrefab;   // resource path of an action template
  std::string closeActionPrefab;  // resource path of an action template
  Team team = Team::none;
  bool isOpen = false;

 private:
  void OnOpenActionFinished(common::Action* action);
  void OnCloseActionFinished(common::Action* action);
  // Runs the template on this object, with `finished` told of its end; false
  // when it cannot run.
  bool RunOwnAction(const std::string& path, void (TeamPortal::*finished)(common::Action*));
  void Unhook();

  // The open or close action this portal listens to. The pool hands the
  // instance back before its end is told, so the end is matched by instance.
  engine::Ref<common::Action> running_;
  engine::CallbackId runningId_ = 0;

  ENGINE_FIELDS_WITH_BASE(TeamPortal, SpawnerObject, openActionPrefab, closeActionPrefab, team, isOpen)
};

}  // namespace orvane::gralmok
