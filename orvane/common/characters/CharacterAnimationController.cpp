/*
 * Turns the mover's velocity into a signed speed averaged over the last five frames and writes it
 * to the animator with the turning and ground contact. Players get the plain average, animals a
 * gait value scaled by thresholds from their character data, which arrives through the
 * initializer's callback. The same average and the turning decide whether the character stands;
 * standing lets the special idle timers run, and moving resets them. Without an animator a frame
 * does nothing.
 */
#include "orvane/common/characters/CharacterAnimationController.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "log/Log.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterInitializer.hpp"
#include "orvane/common/characters/IMovementController.hpp"

namespace orvane::common {

ENGINE_TYPE(IdleAnimationInfo);

ENGINE_COMPONENT(CharacterAnimationController);
ENGINE_TYPE(CharacterAnimationController);

void CharacterAnimationController::OnCreate() {
  cache_ = GetComponent<CharacterCache>();
  FindAnimator();
  speedSamples_.fill(0.0f);
  // Until this callback brings the character data, GaitValue returns 0 and an animal is animated
  // with no speed.
  if (CharacterCache* cache = cache_.Get())
    if (auto* initializer = cache->GetCachedComponent<CharacterInitializer>())
      initializer->OnCharacterInitialized.Add(this, &CharacterAnimationController::OnCharacterInitialized);
}

void CharacterAnimationController::FindAnimator() {
  if (animator_.Get()) return;
  engine::Animator* found = nullptr;
  // Passing true searches again after an earlier miss, which the cache would otherwise keep
  // answering with null.
  if (CharacterCache* cache = cache_.Get()) found = cache->GetCachedComponent<engine::Animator>(true);
  if (!found) found = GetComponentInChildren<engine::Animator>();
  animator_ = found;
  // Forgets the last write, so that the next frame sets all three parameters on the animator just
  // found.
  written_ = {};
}

IMovementController* CharacterAnimationController::FindMover(CharacterCache& cache) {
  mover_ = cache.GetCachedComponent<IMovementController>();
  // The plain interface pointer cannot tell when its object is gone; this reference can, and Mover
  // tests it before handing out mover_.
  moverComponent_ = dynamic_cast<engine::Component*>(mover_);
  return mover_;
}

void CharacterAnimationController::OnCharacterInitialized(
    const std::shared_ptr<SpecificCharacterData>& data) {
  // Covers an animator that was not there yet at creation; one already found is kept.
  FindAnimator();
  characterData_ = data;
}

void CharacterAnimationController::OnEnable() {
  idleTime_ = 0.0f;
  specialIdleTime_ = 0.0f;
}

void CharacterAnimationController::OnDisable() { RegisterInteraction(); }

void CharacterAnimationController::SetBool(std::string_view name, bool value) {
  if (engine::Animator* a = animator_.Get()) a->SetBool(name, value);
}

void CharacterAnimationController::SetTrigger(std::string_view name) {
  if (engine::Animator* a = animator_.Get()) a->SetTrigger(name);
}

void CharacterAnimationController::ResetTriggers() {
  engine::Animator* a = animator_.Get();
  if (!a) return;
  for (const engine::Animator::ParameterInfo& p : a->Parameters())
    if (p.type == engine::AnimatorParameterType::Trigger) a->ResetTrigger(p.nameHash);
}

void CharacterAnimationController::SetDeath() {
  engine::Animator* a = animator_.Get();
  if (!a) return;
  // The variant is set before IsAlive turns false, so it is already in place when the animator
  // reacts to the death.
  if (deathVariants > 0) a->SetInteger(deathVariantId_, GetWorld().GetRandom().Range(0, deathVariants));
  a->SetBool("IsAlive", false);
  ResetTriggers();
}

void CharacterAnimationController::RegisterInteraction() {
  idleTime_ = 0.0f;
  // A special idle time above zero means an idle is playing. It is zeroed below, so the calls made
  // on each frame of movement send the end trigger just once.
  if (specialIdleTime_ > 0.0f && currentSpecialIdle_ >= 0)
    SetTrigger(specialIdleAnimations[static_cast<std::size_t>(currentSpecialIdle_)].EndTrigger);
  specialIdleTime_ = 0.0f;
}

// Maps speed to 0..1 below the slow threshold, 1..2 up to the fast one, 2..3 up to running and
// slowly on from 3 beyond. With thresholds 1, 2 and 3 at scale 1, speed 0.5 gives 0.5, 2.5 gives
// 2.5 and 6 gives 3 + 3 / 30 = 3.1. Scale 2 doubles the thresholds, so speed 3 gives 1.5.
float CharacterAnimationController::GaitValue(float v) const {
  if (!characterData_) return 0.0f;
  const CharacterAnimationThresholds& t = characterData_->AnimationThresholds();
  const float scale = GetTransform().LossyScale().y;
  const float slow = scale * t.WalkSlowThreshold;
  const float fast = scale * t.WalkFastThreshold;
  const float run = scale * t.RunThreshold;
  if (v < slow) return v / slow;
  // The clamp holds the value at 2 where the fast threshold is more than twice the slow one.
  if (v < fast) return std::clamp(v / slow, 1.0f, 2.0f);
  if (v < run) return 2.0f + (v - fast) / (run - fast);
  return 3.0f + (v - run) / (run * 10.0f);
}

void CharacterAnimationController::OnFrame() {
  engine::Animator* a = animator_.Get();
  if (!a) return;
  CharacterCache* cache = cache_.Get();
  IMovementController* mover = cache ? Mover(*cache) : nullptr;
  if (!mover && !reportedNoMover_) {
    reportedNoMover_ = true;
    logging::Warn("characters", "'{}' has no mover; it is animated as standing.", Name());
  }
  const glm::vec3 velocity = mover ? mover->Velocity() : glm::vec3(0.0f);
  // The speed along the ground and its sign follow from the velocity and
  // the character's up and forward directions; those hold while its pose
  // does, and a character standing still keeps its velocity too (zero, or
  // its fall into the ground), so the last answer serves again.
  const engine::Transform& t = GetTransform();
  if (!directionsWatch_.Unchanged(t)) {
    const glm::quat rotation = t.Rotation();
    up_ = rotation * glm::vec3(0.0f, 1.0f, 0.0f);
    forward_ = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    directionsWatch_.Note(t);
    ground_.known = false;
  }
  if (!ground_.known || !engine::vec::SameBits(ground_.velocity, velocity)) {
    // Taking away the part along the character's own up direction leaves out falling and jumping,
    // also when the character is tilted.
    const glm::vec3 horizontal = velocity - up_ * glm::dot(velocity, up_);
    ground_ = {velocity, glm::length(horizontal), glm::dot(forward_, horizontal) < 0.0f ? -1.0f : 1.0f, true};
  }
  const float newest = ground_.speed;
  const float sign = ground_.sign;

  // The samples form a ring: the newest overwrites the oldest, and the mean is adjusted by the
  // difference instead of being summed again. From rest, a steady speed of 2 gives 0.4, 0.8, 1.2,
  // 1.6 and then 2.
  const float oldest = speedSamples_[static_cast<std::size_t>(oldestSample_)];
  speedSamples_[static_cast<std::size_t>(oldestSample_)] = newest;
  oldestSample_ = oldestSample_ + 1 == kSpeedSamples ? 0 : oldestSample_ + 1;
  // Zero in and zero out leaves the mean as it was.
  if (newest != 0.0f || oldest != 0.0f)
    averageSpeed_ = averageSpeed_ - oldest / kSpeedSamples + newest / kSpeedSamples;
  turning_ = mover ? mover->Rotation() / 100.0f : 0.0f;

  const float value = cache && cache->IsPlayer() ? averageSpeed_ : GaitValue(averageSpeed_);
  const float horizontal = value * sign;
  const bool grounded = mover ? mover->IsGrounded() : true;
  if (!written_.Holds(*a, horizontal, turning_, grounded))
    WriteParameters(*a, horizontal, turning_, grounded);

  // The average carries no sign, so walking backward counts as moving too, and turning on the spot
  // also ends standing.
  if (averageSpeed_ < kStandingSpeed && std::abs(turning_) < kStandingSpeed) {
    if (!specialIdleAnimations.empty()) SpecialIdleStep(GetWorld().GetTime().deltaTime);
  } else {
    RegisterInteraction();
  }
}

void CharacterAnimationController::WriteParameters(engine::Animator& a, float horizontal, float angular,
                                                   bool grounded) {
  a.SetFloat(horizontalVelocityId_, horizontal);
  a.SetFloat(angularSpeedId_, angular);
  a.SetBool(groundedId_, grounded);
  // The change count is read after the three sets; read earlier, it would miss these very writes
  // and Holds would fail on the next frame.
  written_ = {&a, a.ParameterChanges(), horizontal, angular, grounded};
}

void CharacterAnimationController::SpecialIdleStep(float dt) {
  // An idle time of zero marks the start of a new wait, whose length is drawn here.
  if (idleTime_ == 0.0f) idleWait_ = GetWorld().GetRandom().Range(specialIdleMinWait, specialIdleMaxWait);
  if (idleWait_ > idleTime_) {
    idleTime_ += dt;
    return;
  }
  // Zero means no special idle is playing yet. The end trigger is reset before the start is set,
  // since one left pending could end the new idle at once.
  if (specialIdleTime_ == 0.0f) {
    currentSpecialIdle_ = ChooseSpecialIdle();
    const IdleAnimationInfo& idle = specialIdleAnimations[static_cast<std::size_t>(currentSpecialIdle_)];
    if (engine::Animator* a = animator_.Get()) {
      a->ResetTrigger(idle.EndTrigger);
      a->SetTrigger(idle.StartTrigger);
    }
  }
  const IdleAnimationInfo& current = specialIdleAnimations[static_cast<std::size_t>(currentSpecialIdle_)];
  if (specialIdleTime_ < current.Duration) {
    specialIdleTime_ += dt;
  } else {
    // Back at zero, the next standing frame draws a fresh wait before another special idle.
    idleTime_ = 0.0f;
    SetTrigger(current.EndTrigger);
    specialIdleTime_ = 0.0f;
  }
}

int CharacterAnimationController::ChooseSpecialIdle() {
  const int n = static_cast<int>(specialIdleAnimations.size());
  engine::Random& random = GetWorld().GetRandom();
  // An offset of 1 to n - 1 never lands on the last index: with three idles and 1 played last, it
  // gives 2 or 0. A single idle always gives 0.
  lastSpecialIdleIndex_ =
      lastSpecialIdleIndex_ < 0 ? random.Range(0, n) : (lastSpecialIdleIndex_ + random.Range(1, n)) % n;
  return lastSpecialIdleIndex_;
}

}  // namespace orvane::common
