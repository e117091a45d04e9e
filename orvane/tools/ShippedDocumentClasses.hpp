#pragma once
// The document classes the generated parser of the shipped documents
// names, visible in its namespace. Only that parser includes this.
#include "orvane/cloud/analytics/QualitySegmentationSettings.hpp"
#include "orvane/cloud/splittests/ABtest.hpp"
#include "orvane/common/application/GlobalLinksConfig.hpp"
#include "orvane/common/config/DynamicCloudConfig.hpp"
#include "orvane/game/adverts/AdsConfig.hpp"
#include "orvane/game/adverts/InHouseAdsParsableConfig.hpp"
#include "orvane/game/analytics/GameHistoryConfig.hpp"
#include "orvane/game/analytics/RaterConfig.hpp"
#include "orvane/game/animals/NPCGlobalConfig.hpp"
#include "orvane/game/config/GameplayConfig.hpp"
#include "orvane/game/config/NetworkRegionConfig.hpp"
#include "orvane/game/config/PlayerGlobalConfig.hpp"
#include "orvane/game/config/RoomDifficultySetup.hpp"
#include "orvane/game/config/RoomDifficultySetupsConfig.hpp"
#include "orvane/game/fighting/SkillGlobalConfig.hpp"
#include "orvane/game/progression/EconomyConfig.hpp"
#include "orvane/game/progression/GralIAPConfig.hpp"
#include "orvane/game/progression/PlayerEconomyConfig.hpp"
#include "orvane/game/progression/PlayerSaveHolder.hpp"

namespace orvane::gralmok {
using cloud::ABtest;
using cloud::DynamicCloudConfig;
using cloud::QualitySegmentationSettings;
using common::GlobalLinksConfig;
}  // namespace orvane::gralmok
