#pragma once
#include <limits>

#include "bt/SharedVariables.hpp"
#include "bt/Task.hpp"
#include "engine/core/Ref.hpp"

namespace orvane::common {
class CharacterCache;
}

namespace orvane::gralmok {

// Hands out the nearest character within `radius`, with hysteresis: a new
// nearest one takes over only after it has stayed nearer by more than
// `inertia` metres for longer than `overrideTargetTimeout` seconds. The
// search runs `refreshRate` times per second.
class CharacterWithinDistance : public bt::ConditionalTask {
 public:
  void Describe(bt::TaskFields& f) override;
  void OnAwake() override;
  void OnStart() override;
  bt::Status OnUpdate() override;

  bt::SharedFloat radius{0.0f};
  bt::SharedTransform returnedTransform;
  bt::SharedFloat refreshRate{3.0f};
  bt::SharedFloat overrideTargetTimeout{5.0f};
  bt::SharedFloat inertia{0.3f};

 protected:
  virtual void CheckSetCharacter() {}
  virtual void RecalculateClosestCharacter() {}
  // The candidate's squared distance when it counts: alive and, for the
  // subclass, of the right kind.
  float SqrDistanceTo(const common::CharacterCache* character) const;

  static constexpr float kFar = std::numeric_limits<float>::max();
  common::CharacterCache* self_ = nullptr;
  float sqrRadius_ = 0.0f;
  engine::Ref<common::CharacterCache> setCharacter_;
  engine::Ref<common::CharacterCache> closestCharacter_;
  float sqrSetCharacterDistance_ = kFar;
  float sqrClosestCharacterDistance_ = kFar;

 private:
  void UpdateTimers();
  bool CanOverrideReturnedTransform() const;

  float refreshPeriod_ = 0.0f;
  float refreshTimer_ = 0.0f;
  float overrideTargetTimer_ = 0.0f;
  bool overrideTimerRunning_ = false;
};

// Players as candidates, by their relation to the animal's team.
class PlayerWithinDistance : public CharacterWithinDistance {
 public:
  enum class PlayerType : int { Enemy = 0, Ally = 1, Both = 2 };

  void Describe(bt::TaskFields& f) override;
  bool PlayerAffected(common::CharacterCache* player) const;

  PlayerType playerType = PlayerType::Enemy;

 protected:
  void CheckSetCharacter() override;
  void RecalculateClosestCharacter() override;
};

// The other animals as candidates.
class NpcWithinDistance : public CharacterWithinDistance {
 protected:
  void CheckSetCharacter() override;
  void RecalculateClosestCharacter() override;
};

}  // namespace orvane::gralmok
