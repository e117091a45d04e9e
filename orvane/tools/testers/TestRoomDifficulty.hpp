#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/config/GameMode.hpp"

namespace orvane::tools {

// Logs the room difficulties open to a mode and player level, and one pick
// for a new room, on the frame after `runTest` is set.
class TestRoomDifficulty : public engine::Component {
 public:
  // "TestRoomDifficulty, available difficulties: 1;2; picked random: 2"
  std::string RunTest();
  void OnFrame() override {
    if (runTest) RunTest();
  }

  gralmok::GameMode mode = gralmok::GameMode::none;
  std::int32_t playerLevel = 0;
  bool runTest = false;

  ENGINE_FIELDS(TestRoomDifficulty, mode, playerLevel, runTest)
};

}  // namespace orvane::tools
