#pragma once
#include <cstddef>
#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>
#include <span>
#include <string>

namespace orvane::common {
class CharacterCache;
}

namespace orvane::gralmok {

// One player character as the room learns of it: in the init event and in
// the player's own announcement (event 1). Byte form, little-endian:
// owner (4), view (4), position (7, the network's compressed form), gender
// (1), then name and skin each as a 1-byte UTF-8 length and the bytes.
// A text longer than 255 bytes is cut at a character boundary, so the length
// byte always matches what follows; a coordinate beyond ±655.35 travels as
// that bound instead of wrapping.
struct PlayerInitRecord {
  static constexpr std::size_t kFixedSize = 18;
  static constexpr std::size_t kMaxTextBytes = 255;
  static constexpr std::size_t kPositionAt = 8;

  std::int32_t ownerId = 0;
  std::int32_t viewId = 0;
  glm::vec3 position{0.0f};
  int gender = 0;
  std::string name;
  std::string skin;

  // Nothing for a missing character; owner and view from its network view,
  // the look from its player information's setup.
  static std::optional<PlayerInitRecord> FromCharacter(common::CharacterCache* character);
  // The same into an existing record, reusing its texts; false for a
  // missing character.
  static bool FromCharacter(common::CharacterCache* character, PlayerInitRecord& into);

  std::size_t Size() const;
  // False, writing nothing, when the record does not fit from the offset.
  bool Write(std::span<std::uint8_t> bytes, std::size_t offset) const;
  // Nothing, with a log line, for a record cut short or with lengths that
  // run past the end.
  static std::optional<PlayerInitRecord> Read(std::span<const std::uint8_t> bytes, std::size_t offset);
  // The same into an existing record without a log line: false when cut short.
  static bool Read(std::span<const std::uint8_t> bytes, std::size_t offset, PlayerInitRecord& into);
};

}  // namespace orvane::gralmok
