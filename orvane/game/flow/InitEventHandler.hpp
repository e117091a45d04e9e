#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "rooms/Player.hpp"

namespace orvane::gralmok {

// On the master client: sends every participant who joins the room the
// initialisation event (raised event 0, reliable, to that participant
// alone). Its content is one byte array: the population block, then a 16-bit
// length and the records of the players already in the room, then a 16-bit
// length and the pack spawn records. Until the animal population, the player
// records and the pack spawning come, the blocks are empty.
class InitEventHandler : public engine::Component {
 public:
  static constexpr std::uint8_t kInitEventCode = 0;

  static std::vector<std::uint8_t> BuildContent();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPlayerConnected(const rooms::Player& player);
};

}  // namespace orvane::gralmok
