#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

namespace orvane::network {

class NetworkVirtualNPC;

// One member of a pack as the master client sends it, 7 bytes: network id,
// level roll and champion flag.
struct NPCPackMemberRecord {
  static constexpr std::size_t kSize = 7;

  std::int16_t NetworkId = -1;
  float LevelRoll = 0.0f;
  bool IsChampion = false;

  static NPCPackMemberRecord FromVirtualNPC(const NetworkVirtualNPC& npc);
  // The caller has checked that kSize bytes fit at the offset.
  static void Write(const NPCPackMemberRecord& record, std::span<std::uint8_t> out, std::size_t at);
  static NPCPackMemberRecord Read(std::span<const std::uint8_t> in, std::size_t at);
};

}  // namespace orvane::network
