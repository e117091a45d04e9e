#pragma once
#include <array>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/Template.hpp"
#include "orvane/common/actions/Action.hpp"
#include "orvane/common/actions/ActionRun.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/animals/ITeamPortals.hpp"
#include "orvane/game/config/Team.hpp"
#include "orvane/game/teams/TeleportController.hpp"

namespace orvane::common {
class HealthController;
}

namespace orvane::gralmok {

class TeamPortal;
class TeamSpawnController;

// Team portals: a team's leader runs the opening action where it stands, and
// when that action ends uninterrupted the team's portal opens on every phone
// (the networked twin carries the opening over the room). While it is open
// every member may travel to it once with an alpha teleport. A team opens
// again only after its cooldown, counted from the opening, and never near a
// den. The per-team state lives in small tables by team number.
class TeamPortalController : public common::SingletonBehaviour<TeamPortalController>, public ITeamPortals {
 public:
  TeamPortalController() = default;
  TeamPortalController(const TeamPortalController& o);
  TeamPortalController& operator=(const TeamPortalController&) { return *this; }

  bool CanOpenPortal(common::CharacterCache* character);
  // Checks, takes the opener off its target and its teleport, and starts the
  // opening.
  void OpenPortal(common::CharacterCache* character);
  // Starts the opening action for the character unchecked (the networked
  // twin's way for a remote opener); one opening per team at a time.
  void OpenPortalAction(common::CharacterCache* character);
  // Stops the character's opening if it is the one running for its team.
  void InterruptPortalOpening(common::CharacterCache* character);
  // Opens the team's portal at a place, `elapsed` seconds after its real
  // opening: the team's cooldown takes the age into account, and a portal
  // whose time is over only leaves its cooldown. The opener may be null.
  void OpenActualPortal(Team team, const glm::vec3& position, const glm::vec3& forward,
                        common::CharacterCache* opener, float elapsed);
  bool CanUsePortal(common::CharacterCache* character) override;
  // Alpha teleport of the character to its team's portal when it may use it.
  void UsePortal(common::CharacterCache* character);
  // Only the local player's own character is affected.
  void SwitchPortalUsePermission(common::CharacterCache* character, bool allow);

  float CooldownLeft(Team team) const;
  float PortalTime(Team team) const;
  float PortalDuration() const { return portalDuration; }
  float Cooldown() const { return createPortalCooldown; }
  // The team of every portal template, in their order.
  const std::vector<Team>& ActiveTeams();
  // Whether an opening runs for the character now.
  bool IsOpening(const common::CharacterCache* character) const;
  TeamPortal* PortalOf(Team team) const;
  bool IsUseLocked() const { return useLocked_; }

  // Each with the opener's character.
  engine::Callbacks<common::CharacterCache*> PortalOpeningStarted;
  engine::Callbacks<common::CharacterCache*> PortalOpeningInterrupted;
  engine::Callbacks<common::CharacterCache*> PortalOpeningCompleted;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnFrame() override;

  std::string openPortalActionPrefab;  // resource path of the opening action template
  std::vector<engine::AssetRef<engine::Template>> teamPortalPrefabs;
  float portalDuration = 20.0f;
  float createPortalCooldown = 40.0f;
  float minDistanceFromDen = 100.0f;
  float edgeInertia = 2.0f;
  bool lockUseAfterTravel = true;
  bool unlockUseOnRevive = true;
  bool openerMayUse = false;

 private:
  static constexpr std::size_t kTeams = 3;
  static std::size_t Slot(Team team) { return static_cast<std::size_t>(team) % kTeams; }

  struct TeamState {
    engine::Ref<TeamPortal> portal;  // null: the team has no portal
    engine::Ref<TeamSpawnController> den;
    float openTime = 0.0f;
    float cooldownLeft = 0.0f;
    common::ActionRun opening;  // the team's running opening, if any
    // The pool hands an instance back before its end is told, so the end
    // is matched by instance.
    engine::Ref<common::Action> openingInstance;
    engine::CallbackId openingFinishedId = 0;
    engine::Ref<common::CharacterCache> opener;
  };
  // A character's last den answer, kept per character: each has its own
  // band of hysteresis.
  struct DenAnswer {
    engine::Ref<common::CharacterCache> character;
    bool wasTooClose = true;
  };

  void EnsureInitialized();
  bool IsTooCloseToDen(common::CharacterCache* character);
  DenAnswer& DenAnswerOf(common::CharacterCache* character);
  void OnOpeningActionFinished(common::Action* action);
  void ForgetOpeningAction(Team team);
  void ClosePortal(Team team);
  void UnlockUseForTeam(Team team);
  void WatchRevival(common::CharacterCache* character);
  void StopWatchingRevival();
  void OnPlayerRevived(common::HealthController* health);
  void OnLocalPlayerCacheAdded(common::CharacterCache* character);
  void OnTeleportStarted(TeleportDestinationType kind, engine::Object* character);
  void OnTeleportInterrupted(engine::Object* character);
  void OnTeleportFinished(engine::Object* character);
  TeamState& StateOf(Team team) { return teams_[Slot(team)]; }
  const TeamState& StateOf(Team team) const { return teams_[Slot(team)]; }

  std::array<TeamState, kTeams> teams_;
  std::vector<Team> activeTeams_;
  std::vector<DenAnswer> denAnswers_;
  engine::Ref<common::CharacterCache> playerCache_;
  engine::Ref<common::HealthController> watchedHealth_;
  engine::CallbackId revivedId_ = 0;
  engine::CallbackId localPlayerAddedId_ = 0;
  engine::Ref<TeleportController> teleports_;
  float sqrMinDistanceFromDen_ = 0.0f;
  float sqrInnerDistanceFromDen_ = 0.0f;
  bool travellingThroughPortal_ = false;
  bool useLocked_ = false;
  bool initialized_ = false;

  ENGINE_FIELDS(TeamPortalController, openPortalActionPrefab, teamPortalPrefabs, portalDuration,
                createPortalCooldown, minDistanceFromDen, edgeInertia, lockUseAfterTravel, unlockUseOnRevive,
                openerMayUse)
};

}  // namespace orvane::gralmok
