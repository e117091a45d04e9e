/*
 * Keeps the local player's interest groups in step with its position. A routine calls Refresh,
 * which asks the grid for the player's own group and the visible ones, compares these with the
 * previous refresh and passes only the differences to the room client. The last visible list is
 * therefore the base of the next comparison.
 */
#include "orvane/network/PlayerGroupManager.hpp"

#include <algorithm>
#include <cstdint>

#include "engine/core/Transform.hpp"
#include "orvane/network/GroupProperty.hpp"
#include "orvane/network/NetworkGroupGrid.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::network {

ENGINE_COMPONENT(PlayerGroupManager);
ENGINE_TYPE(PlayerGroupManager);

namespace {
std::vector<std::uint8_t> AsBytes(const std::vector<int>& groups) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(groups.size());
  // Groups travel as bytes; one outside 0 to 255 is left out, as a cast would turn 256 into group
  // 0.
  for (int g : groups)
    if (g >= 0 && g <= 255) bytes.push_back(static_cast<std::uint8_t>(g));
  return bytes;
}
}  // namespace

void PlayerGroupManager::SetPlayer(common::CharacterCache* character) {
  // Ends the running refresh loop first, so that two never run side by side. With a null character
  // no new one starts, and the last groups stay readable.
  StopAllRoutines();
  player = engine::Ref<common::CharacterCache>(character);
  if (character) StartRoutine(RefreshGroup());
}

std::vector<int> PlayerGroupManager::SubtractLists(const std::vector<int>* a, const std::vector<int>* b) {
  std::vector<int> result;
  SubtractLists(a, b, result);
  return result;
}

// A null a counts as empty and a null b takes nothing out. Duplicates go one by one: {1, 1, 2}
// less {1} leaves {1, 2}.
void PlayerGroupManager::SubtractLists(const std::vector<int>* a, const std::vector<int>* b,
                                       std::vector<int>& result) {
  if (a)
    result.assign(a->begin(), a->end());
  else
    result.clear();
  if (!b) return;
  for (int x : *b) {
    auto it = std::find(result.begin(), result.end(), x);
    if (it != result.end()) result.erase(it);
  }
}

// The first refresh comes at once: until it, a player who has just come in
// receives group 0 only and so none of the others' view streams (their
// health among them), however long the period.
engine::Routine PlayerGroupManager::RefreshGroup() {
  while (true) {
    Refresh();
    co_await engine::WaitSeconds{refreshPeriod};
  }
}

void PlayerGroupManager::Refresh() {
  common::CharacterCache* character = player.Get();
  if (!character) return;
  const NetworkGroupGrid* grid = NetworkGroupGrid::Instance();
  const glm::vec3 position = character->GetTransform().Position();
  const int my = grid->GetMyGroup(position);
  std::vector<int>& visible = visibleScratch_;
  grid->GetVisibleGroups(position, true, visible);
  std::vector<int>& enable = enableScratch_;
  std::vector<int>& disable = disableScratch_;
  // Going from {1, 2, 3} to {1, 2, 5} gives enable {5} and disable {3}.
  SubtractLists(&visible, &visibleGroups_, enable);
  SubtractLists(&visibleGroups_, &visible, disable);
  GroupProperty::SetGroup(character, my);
  rooms::RoomClient* client = rooms::RoomClient::Find(GetWorld());
  if (client && !client->OfflineMode() && !(enable.empty() && disable.empty()))
    client->SetInterestGroups(AsBytes(disable), AsBytes(enable));
  group_ = my;
  // Only after both differences are taken; the swap leaves the old list's storage in the scratch
  // vector for the next refresh.
  visibleGroups_.swap(visible);
}

}  // namespace orvane::network
