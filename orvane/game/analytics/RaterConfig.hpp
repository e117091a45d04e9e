#pragma once
#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/DocumentFields.hpp"
#include "orvane/game/analytics/GameplayRaterConditionConfig.hpp"
#include "orvane/game/progression/ExtendedRaterConditionConfig.hpp"
#include "orvane/game/progression/RaterConditionConfig.hpp"

namespace orvane::gralmok {

// When the app-rating prompt may show: its switch, its limits and the four
// moments' conditions, which the asset holds and never replaces.
class RaterConfig : public engine::Asset {
 public:
  bool RaterEnabled = true;
  int MaxDisplayCount = 2;
  int MaxYesClickCount = 2;
  RaterConditionConfig Menu1stTime;
  ExtendedRaterConditionConfig MenuNextTime;
  ExtendedRaterConditionConfig Customisation;
  GameplayRaterConditionConfig Gameplay;
  int TimeCrappyLastActionsExpire = 0;

  static const common::DocumentFields<RaterConfig>& Document();

  ENGINE_FIELDS(RaterConfig, RaterEnabled, MaxDisplayCount, MaxYesClickCount, Menu1stTime, MenuNextTime,
                Customisation, Gameplay, TimeCrappyLastActionsExpire)
};

}  // namespace orvane::gralmok
