#pragma once
#include <cstddef>
#include <cstdint>
#include <glm/vec3.hpp>
#include <span>

namespace orvane::gralmok {
class VirtualNPC;
}

namespace orvane::network {

// The fixed head of one animal's state block, 20 bytes: network id, position
// (compressed), level (255 for none), health (hundredths, rounded up) and the
// server time of the owner's last state. The damage shares follow it.
struct VirtualNPCSyncRecord {
  static constexpr std::size_t kSize = 20;
  static constexpr std::uint8_t kNoLevel = 255;

  std::int16_t NetworkId = -1;
  glm::vec3 Position{0.0f};
  std::uint8_t Level = kNoLevel;
  float HealthPercent = 100.0f;
  double StateTime = -1.0;

  // A level outside 0..254 travels as "no level".
  static VirtualNPCSyncRecord FromVirtualNPC(const gralmok::VirtualNPC& npc, std::int16_t networkId);
  // The caller has checked that kSize bytes fit at `at`.
  static void Write(const VirtualNPCSyncRecord& record, std::span<std::uint8_t> out, std::size_t at);
  static VirtualNPCSyncRecord Read(std::span<const std::uint8_t> in, std::size_t at);
  // Position, level (255 back to -1), health (which may announce the death)
  // and state time. The animal's network id is not touched: a record applied
  // to a stand-in for an unknown id must not take that id over.
  static void ApplyTo(const VirtualNPCSyncRecord& record, gralmok::VirtualNPC& npc);
};

}  // namespace orvane::network
