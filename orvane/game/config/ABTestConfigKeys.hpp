#pragma once
#include <array>
#include <string_view>

namespace orvane::gralmok {

// The members of the split-test configuration document, one per split test
// and named by its data asset's key, in the order they are read and written.
inline constexpr std::array<std::string_view, 7> kABTestConfigMembers = {
    "Assets/CustomGameData/Resources/DataModule/Configs/ABTests/SpeedTest1",
    "Assets/CustomGameData/Resources/DataModule/Configs/ABTests/LifeTest1",
    "Assets/CustomGameData/Resources/DataModule/Configs/ABTests/NPCDamageTest1",
    "Assets/CustomGameData/Resources/DataModule/Configs/ABTests/AutoattackTest",
    "Assets/CustomGameData/Resources/DataModule/Configs/ABTests/AdsEnabledTest",
    "Assets/CustomGameData/Resources/DataModule/Configs/ABTests/LevellingSpeedTest1",
    "Assets/CustomGameData/Resources/DataModule/Configs/ABTests/SaveOptimisationTest",
};

}  // namespace orvane::gralmok
