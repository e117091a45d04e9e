/*
 * Converts one pack member between a live animal and its little-endian bytes; Write and Read share
 * the offsets below, so neither side can change its layout alone.
 */
#include "orvane/network/NPCPackMemberRecord.hpp"

#include "orvane/network/LittleEndian.hpp"
#include "orvane/network/NetworkVirtualNPC.hpp"

namespace orvane::network {

namespace {
// The id fills bytes 0 to 1, the roll 2 to 5 and the flag byte 6, which adds up to kSize = 7.
constexpr std::size_t kLevelRollAt = 2;
constexpr std::size_t kChampionAt = 6;
}  // namespace

NPCPackMemberRecord NPCPackMemberRecord::FromVirtualNPC(const NetworkVirtualNPC& npc) {
  return {npc.NetworkId(), npc.LevelRoll, npc.IsChampion};
}

void NPCPackMemberRecord::Write(const NPCPackMemberRecord& record, std::span<std::uint8_t> out,
                                std::size_t at) {
  LittleEndian::Put<std::int16_t>(out, at, record.NetworkId);
  LittleEndian::Put<float>(out, at + kLevelRollAt, record.LevelRoll);
  out[at + kChampionAt] = record.IsChampion ? 1 : 0;
}

NPCPackMemberRecord NPCPackMemberRecord::Read(std::span<const std::uint8_t> in, std::size_t at) {
  NPCPackMemberRecord record;
  record.NetworkId = LittleEndian::Get<std::int16_t>(in, at);
  record.LevelRoll = LittleEndian::Get<float>(in, at + kLevelRollAt);
  // Any nonzero byte reads as a champion, though Write puts only 0 or 1.
  record.IsChampion = in[at + kChampionAt] != 0;
  return record;
}

}  // namespace orvane::network
