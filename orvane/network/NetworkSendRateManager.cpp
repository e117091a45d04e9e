/*
 * Reads each rate from the NetworkConfig singleton at the moment of the call and keeps no copy, so
 * a changed setting shows at the next call.
 */
#include "orvane/network/NetworkSendRateManager.hpp"

#include "orvane/network/connection/NetworkConfig.hpp"

namespace orvane::network {

ENGINE_COMPONENT(NetworkSendRateManager);

int NetworkSendRateManager::sendRate() const { return NetworkConfig::Instance()->sendRate; }
int NetworkSendRateManager::playerSnapshotRate() const {
  return NetworkConfig::Instance()->playerSnapshotRate;
}
int NetworkSendRateManager::npcSnapshotRate() const { return NetworkConfig::Instance()->npcSnapshotRate; }

}  // namespace orvane::network
