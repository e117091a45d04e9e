#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::common {
class CharacterCache;
}

namespace orvane::common {
class IMovementController;
}

namespace orvane::gralmok {

// Integrates the local player's speed into "travelledDistance": sampled
// every SampleInterval seconds, reported every ReportInterval seconds.
class MovementStatisticsMediator : public engine::Component {
 public:
  static constexpr float SampleInterval = 0.05f;
  static constexpr float ReportInterval = 5.0f;

  MovementStatisticsMediator() = default;
  MovementStatisticsMediator(const MovementStatisticsMediator& o) : Component(o) {}
  MovementStatisticsMediator& operator=(const MovementStatisticsMediator&) { return *this; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // One sample: no allocation.
  void calculateMovement();
  float Distance() const { return distance; }

  ENGINE_FIELDS(MovementStatisticsMediator)

 private:
  common::IMovementController* Mover();
  float GameClock() const;
  void Report();

  float distance = 0.0f;
  float lastReportTime = 0.0f;
  // The character's mover, found once; the reference tells when it is gone.
  engine::Ref<engine::Component> moverComponent_;
  common::IMovementController* mover_ = nullptr;
};

// Gives the local player's character, once registered, its statistics
// mediators: damage, experience, movement and skill usage.
class GralGameplayStatisticsInitializer : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnLocalPlayerAdded(common::CharacterCache* character);

  ENGINE_FIELDS(GralGameplayStatisticsInitializer)
};

}  // namespace orvane::gralmok
