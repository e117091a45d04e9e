#pragma once
#include <string>
#include <string_view>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/analytics/ActivationTimeStatisticCounter.hpp"

namespace orvane::cloud {
class CloudResult;
}

namespace orvane::gralmok {

// A new player's first steps. Every step counts under "Analytics"/"FTUE" of
// the save's game statistics; only the occurrence that brings its counter to
// 1 raises OnStepReached, with the player's total active time so far. Two
// device-wide firsts (the first connection attempt and success) are counted
// in the stored settings instead.
class FTUEStatisticsController : public common::SingletonBehaviour<FTUEStatisticsController> {
 public:
  static constexpr std::string_view FtueStatType = "FTUE";
  static constexpr std::string_view PreconnectPrefKey = "FTUE_Preconnect";
  static constexpr std::string_view ConnectSuccessPrefKey = "FTUE_Connect_Success";

  FTUEStatisticsController() = default;
  FTUEStatisticsController(const FTUEStatisticsController& o) : SingletonBehaviour(o) {}
  FTUEStatisticsController& operator=(const FTUEStatisticsController&) { return *this; }

  void OnEnable() override;

  void MenuLoad() { ReportStep("MenuLoad"); }
  void CutomisationLoad() { ReportStep("CutomisationLoad"); }
  void PlayClicked() { ReportStep("PlayClicked"); }
  void GameLoaded() { ReportStep("GameLoaded"); }
  void Level2Reached() { ReportStep("Level2Reached"); }
  void Level3Reached() { ReportStep("Level3Reached"); }
  void PreConnect();
  void ConnectSuccess();
  void ConnectFailed(const cloud::CloudResult& result);

  // The step's text and the total active seconds (0 for the pre-connect steps).
  engine::Callbacks<std::string_view, int> OnStepReached;

  ENGINE_FIELDS(FTUEStatisticsController)

 private:
  void ReportStep(std::string_view step);
  int TotalActiveTime();

  engine::Ref<ActivationTimeStatisticCounter> activationCounter;
};

}  // namespace orvane::gralmok
