#pragma once
#include <array>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <span>

namespace orvane::network {

// The few-byte encodings of positions, rotations, velocities, health and
// shares on the wire. Every peer of a room reads these layouts, so they never
// change: fixed point holds the scaled value in 16 bits (a value out of range
// is sent as the nearest end of the range), and the spatial records are
// little-endian.
class NetworkDataCompression {
 public:
  // Decimal fixed point in 16 bits, precision p digits (p = -1 counts tens).
  struct Fixed {
    // The ceiling of value × 10^p as a signed short, held to -32768..32767.
    // A value read back from a short compresses to that same short.
    static std::int16_t Compress16(float value, int precision);
    static float Decompress16(std::int16_t value, int precision);
    // 0 for a negative value, else the ceiling of value × 10^p held to
    // 65535, read back as 0 to 65535.
    static std::int16_t Compress16Unsigned(float value, int precision);
    static float Decompress16Unsigned(std::int16_t value, int precision);
  };

  // Health in 16 bits: exact up to 32767, in tens above (exact to 327670,
  // a larger health is sent as 327670).
  struct Special {
    static std::int16_t CompressHealth(float value);
    static float DecompressHealth(std::int16_t value);
  };

  // Vectors and rotations into byte arrays at an offset. The writers touch
  // only their own bytes of a buffer the caller sizes; the readers give
  // nothing when the bytes run past the end.
  struct Spatial {
    static constexpr std::size_t kRotationSize = 4;
    static constexpr std::size_t kPositionSize = 7;
    static constexpr std::size_t kVelocitySize = 6;

    static void CompressRotation(const glm::quat& rotation, std::span<std::uint8_t> buffer,
                                 std::size_t offset);
    static std::optional<glm::quat> DecompressRotation(std::span<const std::uint8_t> bytes,
                                                       std::size_t offset);
    static void CompressPosition(const glm::vec3& position, std::span<std::uint8_t> buffer,
                                 std::size_t offset);
    static std::optional<glm::vec3> DecompressPosition(std::span<const std::uint8_t> bytes,
                                                       std::size_t offset);
    static void CompressVelocity(const glm::vec3& velocity, std::span<std::uint8_t> buffer,
                                 std::size_t offset);
    static std::optional<glm::vec3> DecompressVelocity(std::span<const std::uint8_t> bytes,
                                                       std::size_t offset);

    static std::array<std::uint8_t, kRotationSize> CompressRotation(const glm::quat& rotation);
    static std::array<std::uint8_t, kPositionSize> CompressPosition(const glm::vec3& position);
    static std::array<std::uint8_t, kVelocitySize> CompressVelocity(const glm::vec3& velocity);

    // The largest magnitude a position or velocity axis keeps exactly.
    static constexpr float kMaxPosition = 655.35f;
    static constexpr float kMaxVelocity = 327.67f;
  };
};

}  // namespace orvane::network
