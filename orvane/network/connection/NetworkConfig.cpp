/*
 * Hands out the loaded network configuration, or a default-built one held by the current world
 * when none loads.
 */
#include "orvane/network/connection/NetworkConfig.hpp"

namespace orvane::network {

ENGINE_TYPE(NetworkConfig);

namespace {
struct DefaultNetworkConfig {
  NetworkConfig config;
};
}  // namespace

NetworkConfig* NetworkConfig::Instance() {
  if (NetworkConfig* loaded = LoadInstance(PATH)) return loaded;
  return &engine::World::Get().Service<DefaultNetworkConfig>().config;
}

}  // namespace orvane::network
