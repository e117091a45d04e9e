#pragma once
#include <string>
#include <unordered_map>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/actions/Action.hpp"
#include "orvane/common/actions/ActionRun.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"

namespace orvane::gralmok {

// Opens team portals: runs the opening action of a character and tells who
// started and who broke off an opening. Teams build the portals on it.
class TeamPortalController : public common::SingletonBehaviour<TeamPortalController> {
 public:
  // Runs the opening action with this object as source and the character as target.
  void OpenPortalAction(common::CharacterCache* character);
  // Stops the character's running opening, if any, and announces it.
  void InterruptPortalOpening(common::CharacterCache* character);
  bool IsOpening(common::CharacterCache* character) const;

  engine::Callbacks<common::CharacterCache*> OnPortalOpeningStarted;
  engine::Callbacks<common::CharacterCache*> OnPortalOpeningInterrupted;

  std::string portalOpeningAction;  // resource path of the action template

 private:
  void OnOpeningCompleted(common::Action* action);

  struct Running {
    common::ActionRun action;
    engine::CallbackId completedId = 0;
  };
  std::unordered_map<const common::CharacterCache*, Running> openings_;

  ENGINE_FIELDS(TeamPortalController, portalOpeningAction)
};

}  // namespace orvane::gralmok
