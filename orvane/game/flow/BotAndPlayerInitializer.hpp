#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/input/AutoplayInitManager.hpp"
#include "orvane/game/input/PlayerInitManager.hpp"

namespace orvane::gralmok {

// Leaves exactly one player initialiser of the gameplay scene live, chosen
// once on wake-up by the autoplay switch: the bot's when it is on, the
// player's otherwise. The gameplay start finds only live initialisers, and
// only the live one hears the other players' announcements.
class BotAndPlayerInitializer : public engine::Component {
 public:
  void OnCreate() override;

  engine::Ref<PlayerInitManager> playerInit;
  engine::Ref<AutoplayInitManager> autoplayInit;

  ENGINE_FIELDS(BotAndPlayerInitializer, playerInit, autoplayInit)
};

}  // namespace orvane::gralmok
