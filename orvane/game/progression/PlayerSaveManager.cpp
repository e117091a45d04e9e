#include "orvane/game/progression/PlayerSaveManager.hpp"

#include "orvane/network/connection/Seam.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(PlayerSaveManager);

namespace {
[[maybe_unused]] const bool kProvided = network::Seam<network::IMainPlayerLevel>::Provide(
    []() -> network::IMainPlayerLevel* { return PlayerSaveManager::Instance(); });
}

}  // namespace orvane::gralmok
