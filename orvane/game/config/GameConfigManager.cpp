#include "orvane/game/config/GameConfigManager.hpp"

#include <atomic>

namespace orvane::gralmok {

ENGINE_COMPONENT(GameConfigManager);

std::size_t GameConfigManager::NextTypeIndex() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

}  // namespace orvane::gralmok
