/*
 * Runs a timed search for the nearest character and decides when the one already handed out gives
 * way to it. OnAwake caches the squared radius and the search period, OnStart makes a first
 * search, and OnUpdate then advances the timers, searches again when the period is over and
 * settles the result. The base owns the timing and the takeover rule, while the subclasses supply
 * the candidates through CheckSetCharacter and RecalculateClosestCharacter. Both sides share the
 * held and the nearest character with their squared distances, which must be fresh together before
 * they are compared.
 */
#include "orvane/game/animals/CharacterWithinDistance.hpp"

#include <cmath>
#include <glm/geometric.hpp>

#include "bt/TaskFields.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/network/connection/TeamProperty.hpp"

namespace orvane::gralmok {

namespace {
// A character without a health component counts as alive.
bool IsAlive(common::CharacterCache* c) {
  auto* health = c->GetCachedComponent<common::HealthController>();
  return !health || health->IsAlive();
}
}  // namespace

void CharacterWithinDistance::Describe(bt::TaskFields& f) {
  f.Float("radius", radius);
  f.Transform("returnedTransform", returnedTransform);
  f.Float("refreshRate", refreshRate);
  f.Float("overrideTargetTimeout", overrideTargetTimeout);
  f.Float("inertia", inertia);
}

void CharacterWithinDistance::OnAwake() {
  self_ = Owner() ? Owner()->GetComponent<common::CharacterCache>() : nullptr;
  // Radius and rate are read only here, so later changes to these shared values have no effect,
  // whereas inertia and timeout are read as they are used. A rate of 3 gives a period of about
  // 0.33 seconds; zero or less gives 0, which searches on every update in which time advances.
  sqrRadius_ = radius.Value() * radius.Value();
  refreshPeriod_ = refreshRate.Value() > 0.0f ? 1.0f / refreshRate.Value() : 0.0f;
}

void CharacterWithinDistance::OnStart() {
  overrideTimerRunning_ = false;
  overrideTargetTimer_ = 0.0f;
  setCharacter_ = nullptr;
  RecalculateClosestCharacter();
  // A random start within the period spreads the searches of animals that enter the task together
  // over different frames.
  refreshTimer_ = engine::World::Get().GetRandom().Value() * refreshPeriod_;
}

float CharacterWithinDistance::SqrDistanceTo(const common::CharacterCache* character) const {
  // The largest float is never below a finite squared radius, so a missing animal or character
  // can't be picked as nearest.
  if (!self_ || !character) return kFar;
  const glm::vec3 d = character->GetTransform().Position() - self_->GetTransform().Position();
  return glm::dot(d, d);
}

void CharacterWithinDistance::UpdateTimers() {
  const engine::Time& time = engine::World::Get().GetTime();
  // The search keeps its pace in real time, while the takeover delay below follows game time and
  // so slows or stops with it.
  refreshTimer_ += time.unscaledDeltaTime;
  if (overrideTimerRunning_)
    overrideTargetTimer_ += time.deltaTime;
  else
    overrideTargetTimer_ = 0.0f;
}

bool CharacterWithinDistance::CanOverrideReturnedTransform() const {
  if (!closestCharacter_.Get()) return false;
  // With nobody held there is nothing to protect, so the nearest takes over at once; the delay
  // applies only to replacing a character.
  if (!setCharacter_.Get()) return true;
  return overrideTargetTimer_ > overrideTargetTimeout.Value();
}

bt::Status CharacterWithinDistance::OnUpdate() {
  UpdateTimers();
  if (refreshTimer_ > refreshPeriod_) {
    CheckSetCharacter();
    RecalculateClosestCharacter();
    refreshTimer_ = 0.0f;
    // The margin is in metres, hence the roots. With the held character at 10 m and inertia 0.3, a
    // rival at 9.8 m gives 10.1 and doesn't start the timer, while one at 9.6 m gives 9.9 and
    // does. Losing the lead at a later search stops the timer, and the next update zeroes it.
    overrideTimerRunning_ =
        closestCharacter_.Get() != setCharacter_.Get() &&
        std::sqrt(sqrClosestCharacterDistance_) + inertia.Value() < std::sqrt(sqrSetCharacterDistance_);
  }
  if (CanOverrideReturnedTransform()) {
    returnedTransform.SetValue(bt::TransformRef(&closestCharacter_.Get()->GetTransform()));
    setCharacter_ = closestCharacter_;
    sqrSetCharacterDistance_ = sqrClosestCharacterDistance_;
    overrideTimerRunning_ = false;
    overrideTargetTimer_ = 0.0f;
    return bt::Status::Success;
  }
  // Reached with a character still held when, for example, it stands exactly on the radius: the
  // check keeps it there, but the search wants a strictly smaller distance.
  if (!closestCharacter_.Get()) {
    if (setCharacter_.Get()) {
      setCharacter_ = nullptr;
      returnedTransform.SetValue(bt::TransformRef());
    }
    return bt::Status::Failure;
  }
  return bt::Status::Success;
}

// ---- players

void PlayerWithinDistance::Describe(bt::TaskFields& f) {
  CharacterWithinDistance::Describe(f);
  // The enum passes through an int and back, so a value that the field call writes reaches
  // playerType.
  int type = static_cast<int>(playerType);
  f.Int("playerType", type);
  playerType = static_cast<PlayerType>(type);
}

bool PlayerWithinDistance::PlayerAffected(common::CharacterCache* player) const {
  if (!player || player == self_) return false;
  const bool sameTeam = network::TeamProperty::GetTeam(player) == network::TeamProperty::GetTeam(self_);
  // Same team passes for Ally and Both, another team for Enemy and Both.
  return sameTeam ? playerType != PlayerType::Enemy : playerType != PlayerType::Ally;
}

namespace {
// Drops the handed-out character when it left the radius, died or stopped
// counting, else measures it again.
template <class Accepts>
void CheckSet(engine::Ref<common::CharacterCache>& set, float& sqrSet, float sqrRadius,
              bt::SharedTransform& out, float d2, Accepts accepts) {
  common::CharacterCache* c = set.Get();
  if (!c) return;
  if (d2 > sqrRadius || !IsAlive(c) || !accepts(c)) {
    // The output is cleared only while it still points at this character, so a value written there
    // by something else survives.
    if (out.Get() == &c->GetTransform()) out.SetValue(bt::TransformRef());
    set = nullptr;
    sqrSet = std::numeric_limits<float>::max();
  } else {
    sqrSet = d2;
  }
}
}  // namespace

void PlayerWithinDistance::CheckSetCharacter() {
  CheckSet(setCharacter_, sqrSetCharacterDistance_, sqrRadius_, returnedTransform,
           SqrDistanceTo(setCharacter_.Get()),
           [this](common::CharacterCache* c) { return PlayerAffected(c); });
}

void PlayerWithinDistance::RecalculateClosestCharacter() {
  // Starting from the squared radius makes one comparison serve as both range test and nearest
  // test; on a tie the first one found stays.
  float best = sqrRadius_;
  closestCharacter_ = nullptr;
  for (common::CharacterCache* player : common::CharacterCaches::Instance()->PlayerCaches()) {
    if (!PlayerAffected(player)) continue;
    const float d2 = SqrDistanceTo(player);
    if (d2 < best && IsAlive(player)) {
      closestCharacter_ = player;
      best = d2;
    }
  }
  sqrClosestCharacterDistance_ = closestCharacter_.Get() ? best : kFar;
}

// ---- animals

void NpcWithinDistance::CheckSetCharacter() {
  // Every kind of animal is accepted here, so only distance and death can drop the held one.
  CheckSet(setCharacter_, sqrSetCharacterDistance_, sqrRadius_, returnedTransform,
           SqrDistanceTo(setCharacter_.Get()), [](common::CharacterCache*) { return true; });
}

void NpcWithinDistance::RecalculateClosestCharacter() {
  float best = sqrRadius_;
  closestCharacter_ = nullptr;
  for (common::CharacterCache* npc : common::CharacterCaches::Instance()->NPCCaches()) {
    // The animal itself would otherwise win at distance 0.
    if (npc == self_) continue;
    const float d2 = SqrDistanceTo(npc);
    if (d2 < best && IsAlive(npc)) {
      closestCharacter_ = npc;
      best = d2;
    }
  }
  sqrClosestCharacterDistance_ = closestCharacter_.Get() ? best : kFar;
}

}  // namespace orvane::gralmok
