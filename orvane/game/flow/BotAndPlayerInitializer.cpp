/*
 * Chooses once, on creation, between the autoplay bot and the player, and sets the objects of
 * their two initialisers to opposite active states. The bot needs both the switch turned on and an
 * initialiser with a template; otherwise the choice falls to the player.
 */
#include "orvane/game/flow/BotAndPlayerInitializer.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "log/Log.hpp"
#include "orvane/game/flow/IAutoplaySwitch.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(BotAndPlayerInitializer);
ENGINE_TYPE(BotAndPlayerInitializer);

void BotAndPlayerInitializer::OnCreate() {
  // Release builds have no developer tools: the player plays.
  const IAutoplaySwitch* autoplaySwitch = IAutoplaySwitch::Current();
  bool autoplay = autoplaySwitch && autoplaySwitch->UseAutoplayBot();
  AutoplayInitManager* bot = autoplayInit.Get();
  PlayerInitManager* player = playerInit.Get();
  // Settled before either object is touched, so a bot that cannot play never costs the player its
  // initialiser.
  if (autoplay && (!bot || !bot->botTemplate.Get())) {
    logging::Error("flow", "BotAndPlayerInitializer: autoplay is on but there is no {}; the player plays",
                   bot ? "bot template" : "bot initialiser");
    autoplay = false;
  }
  if (player) player->GetObject().SetActive(!autoplay);
  if (bot) bot->GetObject().SetActive(autoplay);
  logging::Info("flow", "BotAndPlayerInitializer: {} plays", autoplay ? "the autoplay bot" : "the player");
}

}  // namespace orvane::gralmok
