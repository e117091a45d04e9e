#pragma once
#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/config/QuitReason.hpp"

namespace orvane::cloud {
class TimeMilestoneChecker;
}

namespace orvane::gralmok {

// Counts the seconds of gameplay into "gameplayTime" (flushed every
// FlushInterval seconds, at the finish and at a pause) and each gameplay
// start into "levelsLaunched"; tells the game history and the first-steps
// statistics when gameplay starts and finishes; raises milestoneReached when
// the time-milestone checker has a milestone due.
class GralGameplayStatisticsCounter : public engine::Component {
 public:
  static constexpr float FlushInterval = 5.0f;

  GralGameplayStatisticsCounter() = default;
  GralGameplayStatisticsCounter(const GralGameplayStatisticsCounter& o) : Component(o) {}
  GralGameplayStatisticsCounter& operator=(const GralGameplayStatisticsCounter&) { return *this; }

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnAppPause(bool paused) override;

  cloud::TimeMilestoneChecker* TimeMilestoneChecker() const { return milestoneChecker.Get(); }
  bool InGameplay() const { return inGameplay; }

  void OnGameplayStarted();
  void OnGameplayFinished(QuitReason reason);
  void Flush();

  // The milestone in gameplay seconds; only real milestones (0 or more).
  engine::Callbacks<int> milestoneReached;

  ENGINE_FIELDS(GralGameplayStatisticsCounter)

 private:
  float GameClock() const;
  void StartCounting();
  void StopCounting();
  void AddSeconds();

  bool inGameplay = false;
  bool counting = false;
  float lastStamp = 0.0f;
  engine::Ref<cloud::TimeMilestoneChecker> milestoneChecker;
};

}  // namespace orvane::gralmok
