/*
 * Hands the configured regions to the region list and then starts the connection.
 */
#include "orvane/network/connection/ConnectToNetworkController.hpp"

#include "orvane/game/config/GameConfigManager.hpp"
#include "orvane/network/connection/NetworkFacade.hpp"
#include "orvane/network/connection/NetworkRegions.hpp"

namespace orvane::network {

ENGINE_COMPONENT(ConnectToNetworkController);

void ConnectToNetworkController::OnStart() {
  NetworkRegions::ClearStoredBestRegion();
  NetworkRegions::SetAvailableRegions(
      gralmok::GameConfigManager::Instance()->Get<gralmok::NetworkRegionConfig>().AvailableRegions);
  // Comes last because the best region is chosen among those enabled above.
  NetworkFacade::Connect();
}

}  // namespace orvane::network
