/*
 * Answers from the game mode manager and the active scene on every call and keeps nothing, so
 * results can differ between two calls.
 */
#include "orvane/game/analytics/GameContext.hpp"

#include "engine/data/Codecs.hpp"
#include "engine/data/Scenes.hpp"
#include "orvane/game/flow/GameModeManager.hpp"

namespace orvane::gralmok {

GameMode GameContext::CurrentMode() { return GameModeManager::Instance()->gameMode(); }

std::string_view GameContext::CurrentModeName() { return engine::EnumName(CurrentMode()); }

std::string_view GameContext::CurrentMapName() { return engine::Scenes::Current().Active().Name(); }

}  // namespace orvane::gralmok
