/*
 * Turns an animal's state into a fixed-size record and back. Sending goes through FromVirtualNPC
 * and then Write, receiving through Read and then ApplyTo. Write and Read share the offsets below,
 * so a field moved in one has to move in the other.
 */
#include "orvane/network/VirtualNPCSyncRecord.hpp"

#include "orvane/game/animals/VirtualNPC.hpp"
#include "orvane/network/LittleEndian.hpp"
#include "orvane/network/NetworkDataCompression.hpp"

namespace orvane::network {

namespace {
// Offsets from the record's start: the id takes bytes 0 to 1, which leaves 2 to 8 for the
// position, 9 for the level, 10 to 11 for the health and 12 to 19 for the state time.
constexpr std::size_t kPositionAt = 2;
constexpr std::size_t kLevelAt = 9;
constexpr std::size_t kHealthAt = 10;
constexpr std::size_t kStateTimeAt = 12;
// Write and Read both use it; if they differed, health would come back scaled.
constexpr int kHealthPrecision = 2;
}  // namespace

VirtualNPCSyncRecord VirtualNPCSyncRecord::FromVirtualNPC(const gralmok::VirtualNPC& npc,
                                                          std::int16_t networkId) {
  VirtualNPCSyncRecord r;
  r.NetworkId = networkId;
  r.Position = npc.Position;
  // For example 254 passes unchanged, while -1 and 300 both become 255 and leave ApplyTo as -1.
  r.Level = npc.Level >= 0 && npc.Level < kNoLevel ? static_cast<std::uint8_t>(npc.Level) : kNoLevel;
  r.HealthPercent = npc.HealthPercent();
  r.StateTime = npc.StateTime;
  return r;
}

void VirtualNPCSyncRecord::Write(const VirtualNPCSyncRecord& record, std::span<std::uint8_t> out,
                                 std::size_t at) {
  LittleEndian::Put<std::int16_t>(out, at, record.NetworkId);
  NetworkDataCompression::Spatial::CompressPosition(record.Position, out, at + kPositionAt);
  out[at + kLevelAt] = record.Level;
  LittleEndian::Put<std::int16_t>(
      out, at + kHealthAt,
      NetworkDataCompression::Fixed::Compress16Unsigned(record.HealthPercent, kHealthPrecision));
  LittleEndian::Put<double>(out, at + kStateTimeAt, record.StateTime);
}

VirtualNPCSyncRecord VirtualNPCSyncRecord::Read(std::span<const std::uint8_t> in, std::size_t at) {
  VirtualNPCSyncRecord r;
  r.NetworkId = LittleEndian::Get<std::int16_t>(in, at);
  // A position that does not decompress becomes the origin, so Read still returns a whole record.
  r.Position =
      NetworkDataCompression::Spatial::DecompressPosition(in, at + kPositionAt).value_or(glm::vec3(0.0f));
  r.Level = in[at + kLevelAt];
  r.HealthPercent = NetworkDataCompression::Fixed::Decompress16Unsigned(
      LittleEndian::Get<std::int16_t>(in, at + kHealthAt), kHealthPrecision);
  r.StateTime = LittleEndian::Get<double>(in, at + kStateTimeAt);
  return r;
}

void VirtualNPCSyncRecord::ApplyTo(const VirtualNPCSyncRecord& record, gralmok::VirtualNPC& npc) {
  npc.Position = record.Position;
  npc.Level = record.Level == kNoLevel ? -1 : record.Level;
  // Set after position and level, so code reacting to a death already finds both updated; the
  // state time is still the earlier one then.
  npc.SetHealthPercent(record.HealthPercent);
  npc.StateTime = record.StateTime;
}

}  // namespace orvane::network
