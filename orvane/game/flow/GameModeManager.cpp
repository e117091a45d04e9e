#include "orvane/game/flow/GameModeManager.hpp"

#include "orvane/network/connection/Seam.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(GameModeManager);

namespace {
[[maybe_unused]] const bool kProvided = network::Seam<network::IGameModeSource>::Provide(
    []() -> network::IGameModeSource* { return GameModeManager::Instance(); });
}

}  // namespace orvane::gralmok
