/*
 * Adapts three network rates to how many other players share the 3 × 3 block of grid cells around
 * the local player. While enabled, a routine recounts them every refreshDelay seconds and stores
 * the results, which the getters return in place of the base class's rates. The local player is
 * taken from the character caches on enabling and replaced through their callback. Disabling
 * clears the stored rates, so the getters fall back to the base class.
 */
#include "orvane/network/NetworkDynamicRateManager.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/network/GroupProperty.hpp"
#include "orvane/network/NetworkGroupGrid.hpp"
#include "orvane/network/connection/NetworkConfig.hpp"

namespace orvane::network {

ENGINE_COMPONENT(NetworkDynamicRateManager);
ENGINE_TYPE(NetworkDynamicRateManager);

// Only settings are copied: a new copy has no local player and keeps its rates at -1 until its own
// Refresh runs.
NetworkDynamicRateManager::NetworkDynamicRateManager(const NetworkDynamicRateManager& o)
    : NetworkSendRateManager(o) {
  *this = o;
}

NetworkDynamicRateManager& NetworkDynamicRateManager::operator=(const NetworkDynamicRateManager& o) {
  refreshDelay = o.refreshDelay;
  minSendRate = o.minSendRate;
  maxSendRate = o.maxSendRate;
  minPlayerSnapshotRate = o.minPlayerSnapshotRate;
  maxPlayerSnapshotRate = o.maxPlayerSnapshotRate;
  minNPCSnapshotRate = o.minNPCSnapshotRate;
  maxNPCSnapshotRate = o.maxNPCSnapshotRate;
  return *this;
}

// -1 marks a rate not computed yet; a computed rate of 0 also falls back to the base class.
int NetworkDynamicRateManager::sendRate() const {
  return sendRate_ > 0 ? sendRate_ : NetworkSendRateManager::sendRate();
}
int NetworkDynamicRateManager::playerSnapshotRate() const {
  return playerSnapshotRate_ > 0 ? playerSnapshotRate_ : NetworkSendRateManager::playerSnapshotRate();
}
int NetworkDynamicRateManager::npcSnapshotRate() const {
  return npcSnapshotRate_ > 0 ? npcSnapshotRate_ : NetworkSendRateManager::npcSnapshotRate();
}

void NetworkDynamicRateManager::SetLocalPlayer(common::CharacterCache* character) {
  localPlayer_ = engine::Ref<common::CharacterCache>(character);
}

int NetworkDynamicRateManager::Rate(int n, int min, int max) {
  if (n < 1) return min;
  const int capacity = NetworkConfig::Instance()->maxPlayersPerRoom;
  // A room for one has nobody else to adapt to: its one neighbour counts full.
  const float f = capacity > 1
                      ? std::clamp(static_cast<float>(n - 1) / static_cast<float>(capacity - 1), 0.0f, 1.0f)
                      : 1.0f;
  // With a capacity of 11 and rates from 10 to 20, one neighbour gives f = 0 and a rate of 20, six
  // give f = 0.5 and a rate of 15.
  return static_cast<int>(std::nearbyint(static_cast<float>(max) + static_cast<float>(min - max) * f));
}

void NetworkDynamicRateManager::Recompute() {
  common::CharacterCache* local = localPlayer_.Get();
  // Without a local player the last computed rates stay in force.
  if (!local) return;
  std::vector<int>& visible = visibleScratch_;
  NetworkGroupGrid::Instance()->GetVisibleGroups(local->GetTransform().Position(), false, visible);
  int n = 0;
  for (common::CharacterCache* other : common::CharacterCaches::Instance()->PlayerCaches()) {
    if (other == local) continue;
    // The grid never lists group 0, so a player whose group is 0 is not counted.
    if (std::find(visible.begin(), visible.end(), GroupProperty::GetGroup(other)) != visible.end()) ++n;
  }
  sendRate_ = Rate(n, minSendRate, maxSendRate);
  playerSnapshotRate_ = Rate(n, minPlayerSnapshotRate, maxPlayerSnapshotRate);
  npcSnapshotRate_ = Rate(n, minNPCSnapshotRate, maxNPCSnapshotRate);
}

void NetworkDynamicRateManager::Reset() {
  sendRate_ = -1;
  playerSnapshotRate_ = -1;
  npcSnapshotRate_ = -1;
}

void NetworkDynamicRateManager::OnEnable() {
  common::CharacterCaches* caches = common::CharacterCaches::Instance();
  SetLocalPlayer(caches->GetPlayerCache());
  caches->OnMyCacheAdded.Add(this, &NetworkDynamicRateManager::SetLocalPlayer);
  StartRoutine(Refresh());
}

void NetworkDynamicRateManager::OnDisable() {
  if (common::CharacterCaches::hasInstance())
    common::CharacterCaches::Instance()->OnMyCacheAdded.RemoveOwner(this);
  StopAllRoutines();
  // Comes after the routine is stopped, so no later Recompute can overwrite the cleared rates.
  Reset();
}

engine::Routine NetworkDynamicRateManager::Refresh() {
  while (true) {
    Recompute();
    co_await engine::WaitSeconds{refreshDelay};
  }
}

}  // namespace orvane::network
