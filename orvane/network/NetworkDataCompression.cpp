#include "orvane/network/NetworkDataCompression.hpp"

#include <cassert>
#include <cmath>

namespace orvane::network {

namespace {
// 10^p in single precision, as every peer computes it.
float Scale(int precision) { return std::pow(10.0f, static_cast<float>(precision)); }

// The low 16 bits of an integral float; a value no integer holds gives 0.
std::uint16_t Low16(float integral) {
  if (!std::isfinite(integral)) return 0;
  const double wrapped = std::fmod(static_cast<double>(integral), 65536.0);
  const auto n = static_cast<std::int64_t>(wrapped);
  return static_cast<std::uint16_t>(static_cast<std::uint64_t>(n) & 0xFFFFu);
}

// The nearest integer, halves to the even neighbour (the default rounding mode).
float NearestEven(float v) { return std::nearbyint(v); }

std::uint16_t Magnitude(float scaled) { return Low16(std::fabs(NearestEven(scaled))); }

// The fixed-point steps of a value: the ceiling of value × 10^p. A value read
// back from a step is that step divided by 10^p rounded to single precision,
// so it can sit a hair above the step (0.15 is stored as 0.150000006); taken
// at its ceiling it would come back one step up, and a value passed from
// peer to peer would climb. So a value within its own rounding of a step
// counts as that step. The product of two floats is exact in double.
double Steps(float value, int precision) {
  const float scale = Scale(precision);
  const double scaled = static_cast<double>(value) * static_cast<double>(scale);
  const double nearest = std::nearbyint(scaled);
  const float magnitude = std::fabs(value);
  const double rounding = static_cast<double>(std::nextafter(magnitude, INFINITY) - magnitude) * scale;
  if (std::fabs(scaled - nearest) <= rounding) return nearest;
  return std::ceil(scaled);
}

// Steps held to [low, high]: a value out of range is sent as the nearest end,
// never wrapped round to the other one.
std::int32_t ClampedSteps(float value, int precision, std::int32_t low, std::int32_t high) {
  const double steps = Steps(value, precision);
  if (std::isnan(steps)) return 0;
  if (steps <= low) return low;
  if (steps >= high) return high;
  return static_cast<std::int32_t>(steps);
}
}  // namespace

std::int16_t NetworkDataCompression::Fixed::Compress16(float value, int precision) {
  return static_cast<std::int16_t>(ClampedSteps(value, precision, -32768, 32767));
}

float NetworkDataCompression::Fixed::Decompress16(std::int16_t value, int precision) {
  return static_cast<float>(value) / Scale(precision);
}

std::int16_t NetworkDataCompression::Fixed::Compress16Unsigned(float value, int precision) {
  if (!(value >= 0.0f)) return 0;
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(ClampedSteps(value, precision, 0, 65535)));
}

float NetworkDataCompression::Fixed::Decompress16Unsigned(std::int16_t value, int precision) {
  return static_cast<float>(static_cast<std::uint16_t>(value)) / Scale(precision);
}

std::int16_t NetworkDataCompression::Special::CompressHealth(float value) {
  if (!(value >= 0.0f)) return 0;
  if (value <= 32767.0f) return Fixed::Compress16Unsigned(value, 0);
  // The tens count has 15 bits: a larger health is sent as the largest count.
  const auto tens = static_cast<std::uint16_t>(ClampedSteps(value, -1, 0, 0x7FFF));
  return static_cast<std::int16_t>(tens | 0x8000u);
}

float NetworkDataCompression::Special::DecompressHealth(std::int16_t value) {
  if (value < 0) return Fixed::Decompress16Unsigned(static_cast<std::int16_t>(value & 0x7FFF), -1);
  return Fixed::Decompress16Unsigned(value, 0);
}

void NetworkDataCompression::Spatial::CompressRotation(const glm::quat& rotation,
                                                       std::span<std::uint8_t> buffer, std::size_t offset) {
  assert(offset + kRotationSize <= buffer.size());
  const float c[4] = {rotation.x, rotation.y, rotation.z, rotation.w};
  for (std::size_t k = 0; k < 4; ++k)
    buffer[offset + k] = static_cast<std::uint8_t>(Low16(NearestEven((c[k] + 1.0f) * 120.0f)) & 0xFFu);
}

std::optional<glm::quat> NetworkDataCompression::Spatial::DecompressRotation(
    std::span<const std::uint8_t> bytes, std::size_t offset) {
  if (offset > bytes.size() || bytes.size() - offset < kRotationSize) return std::nullopt;
  auto at = [&](std::size_t k) { return static_cast<float>(bytes[offset + k]) / 120.0f - 1.0f; };
  return glm::quat(at(3), at(0), at(1), at(2));  // glm takes w first
}

void NetworkDataCompression::Spatial::CompressPosition(const glm::vec3& position,
                                                       std::span<std::uint8_t> buffer, std::size_t offset) {
  assert(offset + kPositionSize <= buffer.size());
  std::uint8_t signs = 0;
  for (int axis = 0; axis < 3; ++axis) {
    const float scaled = position[axis] * 100.0f;
    const std::uint16_t m = Magnitude(scaled);
    buffer[offset + 2 * axis] = static_cast<std::uint8_t>(m & 0xFF);
    buffer[offset + 2 * axis + 1] = static_cast<std::uint8_t>(m >> 8);
    if (scaled < 0.0f) signs |= static_cast<std::uint8_t>(1u << axis);
  }
  buffer[offset + 6] = signs;
}

std::optional<glm::vec3> NetworkDataCompression::Spatial::DecompressPosition(
    std::span<const std::uint8_t> bytes, std::size_t offset) {
  if (offset > bytes.size() || bytes.size() - offset < kPositionSize) return std::nullopt;
  glm::vec3 v;
  const std::uint8_t signs = bytes[offset + 6];
  for (int axis = 0; axis < 3; ++axis) {
    const int m = bytes[offset + 2 * axis] | (bytes[offset + 2 * axis + 1] << 8);
    const float value = static_cast<float>(m) / 100.0f;
    v[axis] = (signs & (1u << axis)) ? -value : value;
  }
  return v;
}

void NetworkDataCompression::Spatial::CompressVelocity(const glm::vec3& velocity,
                                                       std::span<std::uint8_t> buffer, std::size_t offset) {
  assert(offset + kVelocitySize <= buffer.size());
  for (int axis = 0; axis < 3; ++axis) {
    const float scaled = velocity[axis] * 100.0f;
    const std::uint16_t m = Magnitude(scaled);
    const std::uint8_t sign = scaled < 0.0f ? 0x80 : 0x00;
    buffer[offset + 2 * axis] = static_cast<std::uint8_t>(m & 0xFF);
    buffer[offset + 2 * axis + 1] = static_cast<std::uint8_t>(sign | ((m >> 8) & 0x7F));
  }
}

std::optional<glm::vec3> NetworkDataCompression::Spatial::DecompressVelocity(
    std::span<const std::uint8_t> bytes, std::size_t offset) {
  if (offset > bytes.size() || bytes.size() - offset < kVelocitySize) return std::nullopt;
  glm::vec3 v;
  for (int axis = 0; axis < 3; ++axis) {
    const std::uint8_t low = bytes[offset + 2 * axis];
    const std::uint8_t high = bytes[offset + 2 * axis + 1];
    const float value = static_cast<float>(low + 256 * (high & 0x7F)) / 100.0f;
    v[axis] = (high & 0x80) ? -value : value;
  }
  return v;
}

std::array<std::uint8_t, NetworkDataCompression::Spatial::kRotationSize>
NetworkDataCompression::Spatial::CompressRotation(const glm::quat& rotation) {
  std::array<std::uint8_t, kRotationSize> out{};
  CompressRotation(rotation, out, 0);
  return out;
}

std::array<std::uint8_t, NetworkDataCompression::Spatial::kPositionSize>
NetworkDataCompression::Spatial::CompressPosition(const glm::vec3& position) {
  std::array<std::uint8_t, kPositionSize> out{};
  CompressPosition(position, out, 0);
  return out;
}

std::array<std::uint8_t, NetworkDataCompression::Spatial::kVelocitySize>
NetworkDataCompression::Spatial::CompressVelocity(const glm::vec3& velocity) {
  std::array<std::uint8_t, kVelocitySize> out{};
  CompressVelocity(velocity, out, 0);
  return out;
}

}  // namespace orvane::network
