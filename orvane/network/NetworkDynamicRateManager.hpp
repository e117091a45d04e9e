#pragma once
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/network/NetworkSendRateManager.hpp"

namespace orvane::network {

// Lowers the rates as players crowd the local player's neighbourhood: the
// most with one other player in the nine cells around it, falling linearly
// to the least as the count nears the room's capacity, and the least with
// nobody near. Recomputed every refreshDelay seconds.
class NetworkDynamicRateManager : public NetworkSendRateManager {
 public:
  NetworkDynamicRateManager() = default;
  NetworkDynamicRateManager(const NetworkDynamicRateManager& o);
  NetworkDynamicRateManager& operator=(const NetworkDynamicRateManager& o);

  int sendRate() const override;
  int playerSnapshotRate() const override;
  int npcSnapshotRate() const override;

  void SetLocalPlayer(common::CharacterCache* character);
  // The rate for n other players nearby.
  static int Rate(int n, int min, int max);
  // Counts the other players nearby and sets the three rates.
  void Recompute();
  // Back to the settings' rates.
  void Reset();

  void OnEnable() override;
  void OnDisable() override;

  float refreshDelay = 2.0f;
  int minSendRate = 10;
  int maxSendRate = 20;
  int minPlayerSnapshotRate = 10;
  int maxPlayerSnapshotRate = 30;
  int minNPCSnapshotRate = 10;
  int maxNPCSnapshotRate = 20;

 private:
  engine::Routine Refresh();

  engine::Ref<common::CharacterCache> localPlayer_;
  std::vector<int> visibleScratch_;  // kept between periods
  int sendRate_ = -1;
  int playerSnapshotRate_ = -1;
  int npcSnapshotRate_ = -1;

  ENGINE_FIELDS(NetworkDynamicRateManager, refreshDelay, minSendRate, maxSendRate, minPlayerSnapshotRate,
                maxPlayerSnapshotRate, minNPCSnapshotRate, maxNPCSnapshotRate)
};

}  // namespace orvane::network
