#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/actions/Action.hpp"
#include "orvane/common/actions/ActionRun.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/config/Team.hpp"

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
  // A character's opening action ran to its end.
  engine::Callbacks<common::CharacterCache*> PortalOpened;

  // The teams that have a portal, in the scene's order.
  const std::vector<Team>& ActiveTeams() const { return portalTeams; }
  float PortalDuration() const { return portalDuration; }
  // Opens the team's portal at a place, as if it had opened `elapsed`
  // seconds ago: nothing when it is open already (a warning) or when its
  // time is over; the team's next portal waits out what remains of the
  // creation cooldown.
  void OpenActualPortal(Team team, const glm::vec3& position, const glm::vec3& direction,
                        common::CharacterCache* opener, float elapsed);
  bool IsPortalOpen(Team team) const;
  // Seconds the team's open portal has run; 0 when it is closed.
  float PortalRunningTime(Team team) const;
  float PortalCreationCooldown(Team team) const;
  const glm::vec3& PortalPosition(Team team) const;

  // Runs the open portals' clocks and closes those whose time is over.
  void OnFrame() override;

  std::string portalOpeningAction;  // resource path of the action template
  std::vector<Team> portalTeams;
  float portalDuration = 30.0f;
  float createPortalCooldown = 60.0f;

 private:
  void OnOpeningCompleted(common::Action* action);

  struct Running {
    common::ActionRun action;
    engine::CallbackId completedId = 0;
  };
  std::unordered_map<const common::CharacterCache*, Running> openings_;
  struct Portal {
    bool open = false;
    glm::vec3 position{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    float runningTime = 0.0f;
    float cooldown = 0.0f;
  };
  Portal& PortalOf(Team team) { return portals_[static_cast<std::size_t>(team) % 3]; }
  const Portal& PortalOf(Team team) const { return portals_[static_cast<std::size_t>(team) % 3]; }
  Portal portals_[3];

  ENGINE_FIELDS(TeamPortalController, portalOpeningAction, portalTeams, portalDuration, createPortalCooldown)
};

}  // namespace orvane::gralmok
