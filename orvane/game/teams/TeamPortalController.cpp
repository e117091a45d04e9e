/*
 * Runs the team portals on this phone, from a leader's opening action to the closing of the
 * portal. The end of the opening action only raises PortalOpeningCompleted; the call to
 * OpenActualPortal, which shows the portal and starts the cooldown, has to come from outside this
 * class. OnFrame then ages the open portal, closes it and counts the cooldown down. Travel is
 * gated by useLocked_, a single flag for the local player that a finished portal trip can set and
 * a new portal of the team clears. Teleport events also reach the opening side, because a starting
 * teleport interrupts the character's opening.
 */
#include "orvane/game/teams/TeamPortalController.hpp"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "log/Log.hpp"
#include "orvane/common/actions/ActionManager.hpp"
#include "orvane/common/actions/ActionParamsFactory.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/common/characters/ITargetController.hpp"
#include "orvane/game/animals/SpawnController.hpp"
#include "orvane/game/teams/TeamLeaderController.hpp"
#include "orvane/game/teams/TeamPortal.hpp"
#include "orvane/game/teams/TeamSpawnController.hpp"
#include "orvane/network/connection/TeamProperty.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(TeamPortalController);
ENGINE_TYPE(TeamPortalController);

namespace {
constexpr const char* kTag = "teams";

Team TeamOf(const common::CharacterCache* character) { return network::TeamProperty::GetTeam(character); }

common::CharacterCache* CharacterOf(engine::Object* object) {
  return object ? object->GetComponent<common::CharacterCache>() : nullptr;
}

// A character without a HealthController counts as not alive, so it can neither open nor use a
// portal.
bool IsAlive(common::CharacterCache* character) {
  auto* health = character->GetCachedComponent<common::HealthController>();
  return health && health->IsAlive();
}
}  // namespace

// Copies the configured fields alone. Team states, hooks and initialized_ start fresh, so a copy
// creates its own portals and never shares a hook id with its source.
TeamPortalController::TeamPortalController(const TeamPortalController& o)
    : SingletonBehaviour(o),
      openPortalActionPrefab(o.openPortalActionPrefab),
      teamPortalPrefabs(o.teamPortalPrefabs),
      portalDuration(o.portalDuration),
      createPortalCooldown(o.createPortalCooldown),
      minDistanceFromDen(o.minDistanceFromDen),
      edgeInertia(o.edgeInertia),
      lockUseAfterTravel(o.lockUseAfterTravel),
      unlockUseOnRevive(o.unlockUseOnRevive),
      openerMayUse(o.openerMayUse) {}

void TeamPortalController::OnCreate() {
  ITeamPortals::Install(this);
  EnsureInitialized();
}

void TeamPortalController::OnDestroy() {
  // Another instance may have installed itself since; its registration must survive the end of
  // this one.
  if (ITeamPortals::Current() == this) ITeamPortals::Install(nullptr);
}

void TeamPortalController::EnsureInitialized() {
  if (initialized_) return;
  // Set before the work, so a call that comes back in while the templates are being instantiated
  // returns at once instead of creating the portals twice.
  initialized_ = true;
  for (const engine::AssetRef<engine::Template>& portalTemplate : teamPortalPrefabs) {
    if (!portalTemplate) {
      logging::Warn(kTag, "a team portal template of {} cannot be loaded: {}", GetObject().Name(),
                    portalTemplate.Path());
      continue;
    }
    engine::Object* copy = engine::Instantiate(*portalTemplate);
    TeamPortal* portal = copy ? copy->GetComponent<TeamPortal>() : nullptr;
    if (!portal) {
      logging::Warn(kTag, "the team portal template {} carries no TeamPortal", portalTemplate.Path());
      if (copy) engine::DestroyImmediate(copy);
      continue;
    }
    const Team team = portal->GetTeam();
    // Added before the check for a duplicate, so two templates of one team give two entries here
    // but only one portal.
    activeTeams_.push_back(team);
    TeamState& state = StateOf(team);
    if (state.portal) {  // the first template of a team wins
      engine::DestroyImmediate(copy);
      continue;
    }
    copy->SetActive(false);
    state.portal = portal;
  }
  std::vector<TeamSpawnController*> dens;
  engine::FindAll(dens);
  // The first den found for a team is kept; later ones of the same team are ignored.
  for (TeamSpawnController* den : dens)
    if (!StateOf(den->GetTeam()).den) StateOf(den->GetTeam()).den = den;
  // Both limits are squared once so that the den check can compare squared distances without a
  // root. With 100 and an inertia of 2 they are 10000 and 98 * 98 = 9604.
  sqrMinDistanceFromDen_ = minDistanceFromDen * minDistanceFromDen;
  const float inner = minDistanceFromDen - edgeInertia;
  sqrInnerDistanceFromDen_ = inner * inner;
  playerCache_ = common::CharacterCaches::Instance()->GetPlayerCache();
  // Without a local character yet, the use permission cannot be switched, as it applies to
  // playerCache_ alone. The hook fills it in later and removes itself.
  if (!playerCache_)
    localPlayerAddedId_ = common::CharacterCaches::Instance()->OnMyCacheAdded.Add(
        this, &TeamPortalController::OnLocalPlayerCacheAdded);
}

void TeamPortalController::OnLocalPlayerCacheAdded(common::CharacterCache* character) {
  playerCache_ = character;
  common::CharacterCaches::Instance()->OnMyCacheAdded.Remove(localPlayerAddedId_);
  localPlayerAddedId_ = 0;
}

const std::vector<Team>& TeamPortalController::ActiveTeams() {
  EnsureInitialized();
  return activeTeams_;
}

// ---- opening

bool TeamPortalController::CanOpenPortal(common::CharacterCache* character) {
  if (!character) return false;
  EnsureInitialized();
  const Team team = TeamOf(character);
  if (!TeamLeaderController::Instance()->IsLeader(character, team)) return false;
  if (IsTooCloseToDen(character)) return false;
  if (!IsAlive(character)) return false;
  const TeamState& state = StateOf(team);
  if (!state.portal) return false;
  if (state.cooldownLeft > 0.0f) return false;
  // The cooldown starts only in OpenActualPortal, so while the opening action runs this is the
  // check that refuses a second opening.
  if (state.opening) return false;
  return !state.portal->IsOpen();
}

void TeamPortalController::OpenPortal(common::CharacterCache* character) {
  if (!CanOpenPortal(character)) {
    logging::Warn(kTag,
                  "Portal for this team is already open, the player is too close to den or cooldown is still "
                  "running!");
    return;
  }
  if (character->IsMe())
    if (auto* target = character->GetCachedComponent<common::ITargetController>()) target->RemoveTarget();
  TeleportController::Instance()->InterruptTeleport(&character->GetObject());
  OpenPortalAction(character);
}

void TeamPortalController::OpenPortalAction(common::CharacterCache* character) {
  if (!character) return;
  const Team team = TeamOf(character);
  TeamState& state = StateOf(team);
  if (state.opening) return;
  ForgetOpeningAction(team);  // a run stopped elsewhere leaves its hook behind
  common::ActionManager* actions = common::ActionManager::Instance();
  common::Action* actionTemplate = actions->GetTemplate(openPortalActionPrefab);
  if (!actionTemplate) return;
  state.opening = actions->ExecuteAction(
      actionTemplate, common::ActionParamsFactory::CreateActionParams(&GetObject(), &character->GetObject()),
      true);
  common::Action* running = state.opening.Get();
  if (!running) return;
  state.opener = character;
  // The instance is kept beside the run because OnCompleted hands back an action, and that pointer
  // is what the finish handler compares.
  state.openingInstance = running;
  state.openingFinishedId = running->OnCompleted.Add(this, &TeamPortalController::OnOpeningActionFinished);
  // Raised last, with the run and its opener already stored, so a listener that asks IsOpening
  // sees the new opening.
  if (!PortalOpeningStarted.Empty()) PortalOpeningStarted.Invoke(character);
}

bool TeamPortalController::IsOpening(const common::CharacterCache* character) const {
  if (!character) return false;
  const TeamState& state = StateOf(TeamOf(character));
  return state.opening && state.opener.Get() == character;
}

void TeamPortalController::InterruptPortalOpening(common::CharacterCache* character) {
  if (!character) return;
  const Team team = TeamOf(character);
  TeamState& state = StateOf(team);
  if (!state.opening || state.opener.Get() != character) return;
  // The run is copied because ForgetOpeningAction clears it. Forgetting comes before StopAction so
  // that an end told by the stop finds no hook and is not reported as a completed opening.
  const common::ActionRun run = state.opening;
  ForgetOpeningAction(team);
  common::ActionManager::Instance()->StopAction(run);
  if (!PortalOpeningInterrupted.Empty()) PortalOpeningInterrupted.Invoke(character);
}

void TeamPortalController::OnOpeningActionFinished(common::Action* action) {
  // The callback does not say which team it is for, so the team is found by its stored instance.
  // The null test keeps a null action from matching the teams that have no opening.
  for (std::size_t i = 0; i < kTeams; ++i) {
    TeamState& state = teams_[i];
    if (!action || state.openingInstance.Get() != action) continue;
    // Read before ForgetOpeningAction clears it. The team's opening is then already gone when the
    // listeners run, so they may open the portal or start anew from there.
    common::CharacterCache* opener = state.opener.Get();
    ForgetOpeningAction(static_cast<Team>(i));
    if (opener && !PortalOpeningCompleted.Empty()) PortalOpeningCompleted.Invoke(opener);
  }
}

// Returns the team to the state of no opening. It needs no running action: when the instance is
// gone, only the fields are reset.
void TeamPortalController::ForgetOpeningAction(Team team) {
  TeamState& state = StateOf(team);
  if (common::Action* instance = state.openingInstance.Get())
    instance->OnCompleted.Remove(state.openingFinishedId);
  state.openingInstance = nullptr;
  state.opening = {};
  state.openingFinishedId = 0;
  state.opener = nullptr;
}

// ---- the portal itself

void TeamPortalController::OpenActualPortal(Team team, const glm::vec3& position, const glm::vec3& forward,
                                            common::CharacterCache* opener, float elapsed) {
  EnsureInitialized();
  TeamState& state = StateOf(team);
  TeamPortal* portal = state.portal.Get();
  if (!portal) return;
  if (portal->IsOpen()) {
    logging::Warn(kTag, "Can not open portal for team {}, because it is already open. Aborting.",
                  engine::EnumName(team));
    return;
  }
  // With a cooldown of 40, an opening 5 seconds old leaves 35, one 50 seconds old leaves 0, and a
  // negative age cannot leave more than 40.
  state.cooldownLeft = glm::clamp(createPortalCooldown - elapsed, 0.0f, createPortalCooldown);
  // The cooldown is set above this line so that it holds even when the portal is not shown: with a
  // duration of 20, an age of 25 leaves 15 seconds of cooldown and no portal.
  if (!(elapsed < portalDuration)) return;
  state.openTime = elapsed;
  // The order matters: the unlock gives the local player a new trip if the portal is its team's,
  // and the lock after it takes that away again from the opener. Swapped, the opener could travel
  // too.
  UnlockUseForTeam(team);
  if (!openerMayUse && opener) SwitchPortalUsePermission(opener, false);
  portal->Open(position, forward);
}

void TeamPortalController::ClosePortal(Team team) {
  TeamState& state = StateOf(team);
  if (TeamPortal* portal = state.portal.Get()) portal->Close();
  state.openTime = 0.0f;
}

void TeamPortalController::OnFrame() {
  const float dt = GetWorld().GetTime().deltaTime;
  for (std::size_t i = 0; i < kTeams; ++i) {
    TeamState& state = teams_[i];
    const TeamPortal* portal = state.portal.Get();
    if (!portal) continue;
    // Open time grows only while IsOpen holds, so the portal's own open action does not use it up.
    // The cooldown below runs from the moment of opening, beside the open time rather than after
    // it.
    if (portal->IsOpen()) {
      if (state.openTime >= portalDuration)
        ClosePortal(static_cast<Team>(i));
      else
        state.openTime += dt;
    }
    // It may dip below 0 for one frame, which still reads as free.
    state.cooldownLeft = state.cooldownLeft > 0.0f ? state.cooldownLeft - dt : 0.0f;
  }
}

float TeamPortalController::CooldownLeft(Team team) const {
  const TeamState& state = StateOf(team);
  return state.portal ? state.cooldownLeft : 0.0f;
}

float TeamPortalController::PortalTime(Team team) const {
  const TeamState& state = StateOf(team);
  return state.portal ? state.openTime : 0.0f;
}

TeamPortal* TeamPortalController::PortalOf(Team team) const { return StateOf(team).portal.Get(); }

// ---- use

bool TeamPortalController::CanUsePortal(common::CharacterCache* character) {
  EnsureInitialized();
  if (!character) return false;
  const TeamState& state = StateOf(TeamOf(character));
  const TeamPortal* portal = state.portal.Get();
  if (!portal) return false;
  if (!IsAlive(character) || useLocked_) return false;
  if (!portal->IsOpen()) return false;
  // The trip must end before the portal closes. With a duration of 20 and a teleport of 3 seconds,
  // travel is allowed while the open time is below 17 and refused at 17 itself.
  const float travel = TeleportController::Instance()->TeleportDuration(TeleportDestinationType::Alpha);
  return state.openTime + travel < portalDuration;
}

void TeamPortalController::UsePortal(common::CharacterCache* character) {
  if (!CanUsePortal(character)) return;
  // Placement can be called without a null check because CanUsePortal has just returned false for
  // a team without a portal.
  TeleportController::Instance()->Teleport(TeleportDestinationType::Alpha,
                                           StateOf(TeamOf(character)).portal->Placement(),
                                           &character->GetObject());
}

void TeamPortalController::SwitchPortalUsePermission(common::CharacterCache* character, bool allow) {
  if (!character || character != playerCache_.Get()) return;
  useLocked_ = !allow;
  // A lock always starts the watch, whatever unlockUseOnRevive says; that setting is read when the
  // revival comes.
  if (!allow) WatchRevival(character);
}

void TeamPortalController::UnlockUseForTeam(Team team) {
  common::CharacterCache* player = playerCache_.Get();
  if (!player || TeamOf(player) != team) return;
  // The new portal lifts the lock itself, so a revival hook left from an earlier lock has no more
  // to do.
  StopWatchingRevival();
  useLocked_ = false;
}

void TeamPortalController::WatchRevival(common::CharacterCache* character) {
  // There is one slot for the hook; without this, a second lock would overwrite the id of the
  // first and leave that hook in place for good.
  StopWatchingRevival();
  auto* health = character->GetCachedComponent<common::HealthController>();
  // Without health there is no revival to wait for, and the lock then lasts until the next portal
  // of the team opens or the permission is given back.
  if (!health) return;
  watchedHealth_ = health;
  revivedId_ = health->Revived.Add(this, &TeamPortalController::OnPlayerRevived);
}

void TeamPortalController::StopWatchingRevival() {
  if (common::HealthController* health = watchedHealth_.Get()) health->Revived.Remove(revivedId_);
  watchedHealth_ = nullptr;
  revivedId_ = 0;
}

void TeamPortalController::OnPlayerRevived(common::HealthController* health) {
  if (unlockUseOnRevive) {
    if (!health || !health->GetComponent<common::CharacterCache>()) return;  // keep waiting
    useLocked_ = false;
  }
  // With unlockUseOnRevive off, the first revival only ends the watch and the lock stays.
  StopWatchingRevival();
}

// ---- dens

TeamPortalController::DenAnswer& TeamPortalController::DenAnswerOf(common::CharacterCache* character) {
  // Looks for the character's own entry and remembers the first one whose character is gone, which
  // is reused before the list grows. The returned reference holds only until the next call, as a
  // new entry may move the vector's contents.
  DenAnswer* freeSlot = nullptr;
  for (DenAnswer& answer : denAnswers_) {
    if (answer.character.Get() == character) return answer;
    if (!freeSlot && !answer.character) freeSlot = &answer;
  }
  if (!freeSlot) freeSlot = &denAnswers_.emplace_back();
  freeSlot->character = character;
  // An unknown character starts on the strict side and must be at the full distance to be free.
  freeSlot->wasTooClose = true;
  return *freeSlot;
}

bool TeamPortalController::IsTooCloseToDen(common::CharacterCache* character) {
  DenAnswer& answer = DenAnswerOf(character);
  // The limit depends on the last answer, so that a character at the edge does not flicker between
  // the two. At a distance of 99 the square is 9801: below 10000, so one that was too close stays
  // so, but not below 9604, so one that was free stays free.
  const float limit = answer.wasTooClose ? sqrMinDistanceFromDen_ : sqrInnerDistanceFromDen_;
  const glm::vec3 position = character->GetTransform().Position();
  // The dens of all teams count, the character's own included, and the distance takes in height as
  // well.
  for (const TeamState& state : teams_) {
    const TeamSpawnController* den = state.den.Get();
    const SpawnController* spawner = den ? den->GetSpawnController() : nullptr;
    if (!spawner) continue;
    const glm::vec3 d = position - spawner->GetTransform().Position();
    if (glm::dot(d, d) < limit) {
      answer.wasTooClose = true;
      return true;
    }
  }
  answer.wasTooClose = false;
  return false;
}

// ---- teleports

void TeamPortalController::OnEnable() {
  TeleportController* teleports = TeleportController::Instance();
  // Kept so that OnDisable unhooks from the very instance hooked here, and does nothing when it is
  // already gone.
  teleports_ = teleports;
  teleports->TeleportStarted.Add(this, &TeamPortalController::OnTeleportStarted);
  teleports->TeleportInterrupted.Add(this, &TeamPortalController::OnTeleportInterrupted);
  teleports->TeleportFinished.Add(this, &TeamPortalController::OnTeleportFinished);
}

void TeamPortalController::OnDisable() {
  if (TeleportController* teleports = teleports_.Get()) {
    teleports->TeleportStarted.RemoveOwner(this);
    teleports->TeleportInterrupted.RemoveOwner(this);
    teleports->TeleportFinished.RemoveOwner(this);
  }
}

void TeamPortalController::OnTeleportStarted(TeleportDestinationType kind, engine::Object* object) {
  common::CharacterCache* character = CharacterOf(object);
  InterruptPortalOpening(character);
  // The interrupted and finished events carry no kind, so the flag remembers from the start that
  // this trip goes through the portal.
  if (kind == TeleportDestinationType::Alpha && character && character == playerCache_.Get())
    travellingThroughPortal_ = true;
}

void TeamPortalController::OnTeleportInterrupted(engine::Object* object) {
  common::CharacterCache* character = CharacterOf(object);
  if (character && character == playerCache_.Get()) travellingThroughPortal_ = false;
}

void TeamPortalController::OnTeleportFinished(engine::Object* object) {
  common::CharacterCache* character = CharacterOf(object);
  // A finished teleport of another kind, or of another character, must not cost the local player
  // its portal trip.
  if (!character || character != playerCache_.Get() || !travellingThroughPortal_) return;
  travellingThroughPortal_ = false;
  if (lockUseAfterTravel) SwitchPortalUsePermission(character, false);
}

}  // namespace orvane::gralmok
