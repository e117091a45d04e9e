/*
 * Measures how far the local player travels and equips that player's character with its statistics
 * components. The initializer listens for the local character and adds the mediators to its
 * object. The movement mediator then removes itself if it does not belong there; otherwise a
 * repeating call sums speed over time and passes rounded amounts to the travelledDistance counter.
 */
#include "orvane/game/analytics/MovementStatisticsMediator.hpp"

#include <cmath>

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/common/characters/IMovementController.hpp"
#include "orvane/game/analytics/DamageStatisticsMediator.hpp"
#include "orvane/game/analytics/GralExpStatisticsMediator.hpp"
#include "orvane/game/analytics/GralStatisticsController.hpp"
#include "orvane/game/progression/SkillUsageMediator.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(MovementStatisticsMediator);
ENGINE_TYPE(MovementStatisticsMediator);
// OnEnable schedules this method by its name as text, so the two names must match.
ENGINE_METHOD(MovementStatisticsMediator, calculateMovement);
ENGINE_COMPONENT(GralGameplayStatisticsInitializer);
ENGINE_TYPE(GralGameplayStatisticsInitializer);

float MovementStatisticsMediator::GameClock() const { return static_cast<float>(GetWorld().GetTime().time); }

common::IMovementController* MovementStatisticsMediator::Mover() {
  // The raw interface pointer is used only while the component reference is still alive; once that
  // is gone, the character is searched again.
  if (moverComponent_.Get()) return mover_;
  common::CharacterCache* character = GetComponent<common::CharacterCache>();
  mover_ = character ? character->GetCachedComponent<common::IMovementController>() : nullptr;
  // A mover that is not an engine component leaves this reference empty, and Mover() then returns
  // null even though one was found.
  moverComponent_ = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(mover_));
  return moverComponent_.Get() ? mover_ : nullptr;
}

void MovementStatisticsMediator::OnCreate() {
  common::CharacterCache* character = GetComponent<common::CharacterCache>();
  if (!character || !character->IsMe() || !Mover()) engine::Destroy(this, 0.0f);
}

void MovementStatisticsMediator::OnEnable() {
  // Restarts the report interval, so time spent disabled does not count towards it. Distance not
  // yet reported is kept.
  lastReportTime = GameClock();
  InvokeRepeating("calculateMovement", SampleInterval, SampleInterval);
}

void MovementStatisticsMediator::OnDisable() { CancelInvoke(); }

void MovementStatisticsMediator::calculateMovement() {
  common::IMovementController* mover = Mover();
  if (!mover) return;
  const glm::vec3 velocity = mover->Velocity();
  // At 6 units per second each sample adds 0.3, so 100 samples in five seconds make about 30.
  // Vertical speed counts too.
  distance +=
      std::sqrt(velocity.x * velocity.x + velocity.y * velocity.y + velocity.z * velocity.z) * SampleInterval;
  if (GameClock() > lastReportTime + ReportInterval) Report();
}

void MovementStatisticsMediator::Report() {
  lastReportTime = GameClock();
  // The fraction left over is dropped with the report.
  const int units = static_cast<int>(std::nearbyint(distance));
  distance = 0.0f;
  // A sum of 0.4 rounds to 0 and adds nothing to the counter.
  if (units != 0) GralStatisticsController::Count(&GralStatsConfig::travelledDistance, units);
}

void GralGameplayStatisticsInitializer::OnEnable() {
  common::CharacterCaches::Instance()->OnMyCacheAdded.Add(
      this, &GralGameplayStatisticsInitializer::OnLocalPlayerAdded);
}

void GralGameplayStatisticsInitializer::OnDisable() {
  if (common::CharacterCaches::hasInstance())
    common::CharacterCaches::Instance()->OnMyCacheAdded.RemoveOwner(this);
}

void GralGameplayStatisticsInitializer::OnLocalPlayerAdded(common::CharacterCache* character) {
  if (!character) return;
  engine::Object& object = character->GetObject();
  object.AddComponent<DamageStatisticsMediator>();
  object.AddComponent<GralExpStatisticsMediator>();
  object.AddComponent<MovementStatisticsMediator>();
  object.AddComponent<SkillUsageMediator>();
}

}  // namespace orvane::gralmok
