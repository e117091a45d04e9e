#pragma once
#include <cstdint>
#include <string_view>

#include "orvane/common/characters/CharacterCache.hpp"
#include "rooms/Player.hpp"

namespace orvane::network {

// A participant's score, the player kills credited to it: "S", a 32-bit int.
class ScoreProperty {
 public:
  static constexpr std::string_view KEY = "S";

  static std::int32_t GetScore(const rooms::Player* participant);
  // 0 without a networked view or outside a room.
  static std::int32_t GetScore(common::CharacterCache* character);
  // Sends nothing when the score is already that value.
  static void SetScore(const rooms::Player* participant, std::int32_t score);
  static void SetScore(common::CharacterCache* character, std::int32_t score);
};

}  // namespace orvane::network
