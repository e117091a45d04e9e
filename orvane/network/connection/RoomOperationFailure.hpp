#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace orvane::network {

// What a failed create or join hands its listeners: the service's error code
// and message. A failure raised by the game itself (offline) carries neither,
// and reads as an unknown error.
struct RoomOperationFailure {
  std::optional<std::int16_t> code;
  std::string_view message;
};

}  // namespace orvane::network
