#pragma once
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/AbstractMediator.hpp"
#include "orvane/game/analytics/FTUEStatisticsController.hpp"

namespace orvane::gralmok {

// Forwards each first step to the game analytics events.
class FtueAnalyticsMediator : public common::AbstractMediator<FTUEStatisticsController> {
 public:
  void HandleStep(std::string_view step, int value);

  ENGINE_FIELDS(FtueAnalyticsMediator)

 protected:
  void Subscribe() override;
  void Unsubscribe() override;
};

// Reports the first connection attempt, success and failure.
class FtueConnectStatisticsMediator : public engine::Component {
 public:
  FtueConnectStatisticsMediator() = default;
  FtueConnectStatisticsMediator(const FtueConnectStatisticsMediator& o) : Component(o) {}
  FtueConnectStatisticsMediator& operator=(const FtueConnectStatisticsMediator&) { return *this; }

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void HandleConnectSuccess();
  void HandleConnectError(const cloud::CloudResult& result);

  ENGINE_FIELDS(FtueConnectStatisticsMediator)

 private:
  // Cleared on detaching, so a re-activated mediator listens again.
  bool listening = false;
};

// The customisation screen's first load and first press of play; it sits on
// the screen's play button and listens to its clicks.
class CustomisationFTUEStatisticsMediator : public engine::Component {
 public:
  void OnCreate() override;
  void OnStart() override;
  void PlayClicked();

  ENGINE_FIELDS(CustomisationFTUEStatisticsMediator)
};

// The menu's first load.
class MenuFTUEStatisticsController : public engine::Component {
 public:
  void OnStart() override;

  ENGINE_FIELDS(MenuFTUEStatisticsController)
};

}  // namespace orvane::gralmok
