/*
 * Writes the timestamp bit for bit and the pose and velocity compressed, each at a fixed offset,
 * and reads them back from the same places. Write does not check its span, so the caller must give
 * it at least kSize bytes.
 */
#include "orvane/network/MovementSnapshotCodec.hpp"

#include <bit>
#include <cstring>

#include "orvane/network/NetworkDataCompression.hpp"

namespace orvane::network {

namespace {
using Spatial = NetworkDataCompression::Spatial;
constexpr std::size_t kPositionAt = 8;
constexpr std::size_t kRotationAt = 15;
constexpr std::size_t kVelocityAt = 19;
}  // namespace

void MovementSnapshotCodec::Write(const MovementSnapshot& fields, std::span<std::uint8_t> out) {
  const auto bits = std::bit_cast<std::uint64_t>(fields.Timestamp);
  // Shifting puts the lowest byte first whatever the machine's own byte order.
  for (int k = 0; k < 8; ++k) out[k] = static_cast<std::uint8_t>(bits >> (8 * k));
  Spatial::CompressPosition(fields.position, out, kPositionAt);
  Spatial::CompressRotation(fields.rotation, out, kRotationAt);
  Spatial::CompressVelocity(fields.velocity, out, kVelocityAt);
}

bool MovementSnapshotCodec::Read(std::span<const std::uint8_t> in, MovementSnapshot& s) {
  // Longer input passes, because a sample may carry further fields after this part.
  if (in.size() < kSize) return false;
  std::uint64_t bits = 0;
  for (int k = 0; k < 8; ++k) bits |= static_cast<std::uint64_t>(in[k]) << (8 * k);
  s.Timestamp = std::bit_cast<double>(bits);
  s.position = *Spatial::DecompressPosition(in, kPositionAt);
  s.rotation = *Spatial::DecompressRotation(in, kRotationAt);
  s.velocity = *Spatial::DecompressVelocity(in, kVelocityAt);
  return true;
}

}  // namespace orvane::network
