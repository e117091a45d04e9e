/*
 * Turns a player's movement sample into its fixed 27 bytes and back. The shared movement codec
 * handles the common part, and the rotation is added here as two bytes, high byte first. Encode
 * and Decode must change together.
 */
#include "orvane/network/PlayerSnapshot.hpp"

#include "orvane/network/MovementSnapshotCodec.hpp"
#include "orvane/network/NetworkDataCompression.hpp"
#include "orvane/network/connection/NetworkCustomTypeForms.hpp"
#include "orvane/network/connection/NetworkCustomTypes.hpp"

namespace orvane::network {

// Room servers check the type's values by this size and code.
static_assert(PlayerSnapshot::kSize == NetworkCustomTypeForms::kPlayerSnapshotSize);
static_assert(PlayerSnapshot::kTypeCode == NetworkCustomTypeForms::kPlayerSnapshotCode);

namespace {
// Nothing reads this constant; its initializer is what counts, as it hands over RegisterType
// during static initialization.
[[maybe_unused]] const bool kRegistered = NetworkCustomTypes::SetRegistration(
    NetworkCustomTypes::kPlayerSnapshotCode, &PlayerSnapshot::RegisterType);
}  // namespace

std::array<std::uint8_t, PlayerSnapshot::kSize> PlayerSnapshot::Encode(const PlayerSnapshot& s) {
  std::array<std::uint8_t, kSize> out{};
  MovementSnapshotCodec::Write(s, out);
  // Unsigned, so that the bytes split cleanly: a compressed value of -2 becomes 0xFFFE and goes
  // out as 0xFF, 0xFE.
  const auto turn =
      static_cast<std::uint16_t>(NetworkDataCompression::Fixed::Compress16(s.movementRotation, 2));
  out[25] = static_cast<std::uint8_t>(turn >> 8);
  out[26] = static_cast<std::uint8_t>(turn & 0xFF);
  return out;
}

std::optional<PlayerSnapshot> PlayerSnapshot::Decode(std::span<const std::uint8_t> bytes) {
  PlayerSnapshot s;
  // The size is checked first, which keeps the reads of bytes 25 and 26 in range.
  if (bytes.size() != kSize || !MovementSnapshotCodec::Read(bytes, s)) return std::nullopt;
  // The cast to a signed 16-bit value restores the sign: 0xFF, 0xFE gives 65534, then -2.
  const auto turn = static_cast<std::int16_t>((bytes[25] << 8) | bytes[26]);
  s.movementRotation = NetworkDataCompression::Fixed::Decompress16(turn, 2);
  return s;
}

bool PlayerSnapshot::RegisterType(rooms::CustomTypes& types, std::uint8_t code) {
  return MovementSnapshotCodec::RegisterType<PlayerSnapshot>(types, code, "a player snapshot");
}

}  // namespace orvane::network
