#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Component.hpp"
#include "rooms/Player.hpp"

namespace orvane::gralmok {

class GralGameDifficultyProvider;

// On the master client: sends every participant who joins the room the
// initialisation event (raised event 0, reliable, to that participant
// alone). Its content is one byte array: the population block, then a 16-bit
// length and the records of the players already in the room (none yet),
// then a 16-bit length and the packs in play with their animals' state.
class InitEventHandler : public engine::Component {
 public:
  static constexpr std::uint8_t kInitEventCode = 0;

  static std::vector<std::uint8_t> BuildContent();
  // On the joiner: the population first, then the packs. A block that runs
  // past the end is logged and what follows it is left out.
  static void ApplyContent(std::span<const std::uint8_t> content);

  void OnEnable() override;
  void OnDisable() override;

 private:
  static GralGameDifficultyProvider* Population();
  void OnPlayerConnected(const rooms::Player& player);
};

}  // namespace orvane::gralmok
