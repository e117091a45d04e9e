#pragma once
#include <cstddef>
#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>
#include <span>
#include <string>

namespace orvane::gralmok {

// The announcement of a player character to the room: owner, networked view,
// position and look. Byte form: owner and view as 4 bytes little-endian each,
// the position in 7 bytes, gender as 1 byte, then name and skin as a 1-byte
// UTF-8 length and the bytes. A text longer than 255 bytes is cut at a
// character boundary, so the length byte always matches what follows.
struct PlayerInitRecord {
  static constexpr std::size_t kFixedSize = 18;
  static constexpr std::size_t kMaxTextBytes = 255;

  std::int32_t ownerId = 0;
  std::int32_t viewId = 0;
  glm::vec3 position{0.0f};
  int gender = 0;
  std::string name;
  std::string skin;

  std::size_t Size() const;
  // False, writing nothing, when the record does not fit from the offset.
  bool Write(std::span<std::uint8_t> bytes, std::size_t offset) const;
  // Nothing, with a log line, for a record cut short or with lengths that
  // run past the end.
  static std::optional<PlayerInitRecord> Read(std::span<const std::uint8_t> bytes, std::size_t offset);
};

}  // namespace orvane::gralmok
