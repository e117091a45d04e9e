/*
 * Asks the room difficulty manager for the open difficulties and for one pick, then logs and
 * returns both as one line.
 */
#include "orvane/tools/testers/TestRoomDifficulty.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/game/teams/RoomDifficultyManager.hpp"

namespace orvane::tools {

ENGINE_COMPONENT(TestRoomDifficulty);
ENGINE_TYPE(TestRoomDifficulty);

std::string TestRoomDifficulty::RunTest() {
  runTest = false;
  gralmok::RoomDifficultyManager* manager = gralmok::RoomDifficultyManager::Instance();
  const std::vector<int> ids = manager->GetActiveRoomDifficulties(mode, playerLevel, {});
  // A separate request with the same mode and level, not a choice made from `ids`.
  const int picked = manager->PickRoomDifficultyForANewRoom(mode, playerLevel, {});
  std::string line = "TestRoomDifficulty, available difficulties: ";
  // An empty list adds nothing here, and the line goes straight on to the pick.
  for (int id : ids) line += std::to_string(id) + ";";
  line += " picked random: " + std::to_string(picked);
  logging::Info("cloud", "{}", line);
  return line;
}

}  // namespace orvane::tools
