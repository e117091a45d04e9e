/*
 * Gathers the current game mode, player level and region, then turns them either into the lobby
 * filter used to find a room or into the properties given to a new one. Both paths take the same
 * snapshot and write the same keys, so rooms created here can be matched by searches built here.
 */
#include "orvane/network/connection/RoomMatchProperties.hpp"

#include "orvane/common/core/Seam.hpp"
#include "orvane/network/connection/LobbySqlFilter.hpp"
#include "orvane/network/connection/RoomFlowSeams.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::network {

namespace {
struct Seeker {
  gralmok::GameMode mode = gralmok::GameMode::none;
  int level = 1;
  std::string region;
};

// Each source may be absent; its default then stands: mode none, level 1 or an empty region.
Seeker CurrentSeeker() {
  Seeker s;
  if (IGameModeSource* modes = common::Seam<IGameModeSource>::Current()) s.mode = modes->CurrentGameMode();
  if (IMainPlayerLevel* player = common::Seam<IMainPlayerLevel>::Current())
    s.level = player->MainPlayerLevel();
  if (rooms::RoomClient* client = rooms::RoomClient::Find()) s.region = client->CurrentRegion();
  return s;
}
}  // namespace

std::string RoomMatchProperties::BuildJoinFilter() {
  const Seeker s = CurrentSeeker();
  std::vector<int> ids;
  if (IRoomDifficulties* difficulties = common::Seam<IRoomDifficulties>::Current())
    ids = difficulties->GetActiveRoomDifficulties(s.mode, s.level, s.region);
  // Rooms without a difficulty suit everybody.
  if (!ids.empty()) ids.push_back(-1);
  // With ids 3 and 5 admitted, the list is 3, 5, -1 and the clause matches C1 equal to any of
  // them. An empty list gets no -1.
  LobbySqlFilter inner(LobbySqlFilterJoin::OR);
  for (int id : ids) inner.AddEquals(kDifficultyKey, id);
  LobbySqlFilter outer(LobbySqlFilterJoin::AND);
  outer.AddEquals(kGameModeKey, static_cast<int>(s.mode));
  outer.AddClause(inner.Text());
  return outer.Text();
}

RoomPropertyTable RoomMatchProperties::BuildNewRoomProperties() {
  const Seeker s = CurrentSeeker();
  int difficulty = -1;
  if (IRoomDifficulties* difficulties = common::Seam<IRoomDifficulties>::Current())
    difficulty = difficulties->PickRoomDifficultyForANewRoom(s.mode, s.level, s.region);
  // Insertion order matters: the lobby keys come out in it, C0 before C1.
  RoomPropertyTable t;
  t.Add(kGameModeKey, static_cast<int>(s.mode)).Add(kDifficultyKey, difficulty);
  return t;
}

}  // namespace orvane::network
