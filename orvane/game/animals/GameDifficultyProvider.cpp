#include "orvane/game/animals/GameDifficultyProvider.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(GameDifficultyProvider);

const std::vector<std::string> GameDifficultyProvider::kNone;

void GameDifficultyProvider::MarkInitialized() {
  if (isInitialized_) return;
  // Set first: a listener may ask at once.
  isInitialized_ = true;
  Initialized.Invoke();
}

}  // namespace orvane::gralmok
