#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "orvane/common/actions/DamageDealerShare.hpp"
#include "orvane/network/DamageDealerShareCodec.hpp"
#include "orvane/network/VirtualNPCSyncRecord.hpp"

namespace orvane::gralmok {
class VirtualNPC;
}

namespace orvane::network {

// One animal's state block in the low-rate sync: the 20-byte record, a
// 16-bit share count n, then n damage shares of 11 bytes. Blocks of several
// animals follow each other without a header, so a reader finds the next
// block only through the count of the one before: every count and length
// read from the wire is checked before it is used. Writing and reading touch
// no heap once the share tables have grown.
struct VNPCSyncBlock {
  static constexpr std::size_t kCountAt = VirtualNPCSyncRecord::kSize;
  static constexpr std::size_t kSharesAt = kCountAt + 2;
  static constexpr std::size_t kHeadSize = kSharesAt;

  static constexpr std::size_t Size(std::size_t shareCount) {
    return kHeadSize + DamageDealerShareCodec::kSize * shareCount;
  }

  // Drops the entries whose character is gone; returns how many are left.
  static std::size_t PurgeDamageDealers(common::DamageDealerTable& table);
  // The size of the block `Write` makes of the animal (after a purge).
  static std::size_t SizeOf(const gralmok::VirtualNPC& npc);
  // Writes the animal's block at `at` (SizeOf bytes must fit) and returns its
  // share count. Last hit times go out on the server clock.
  static std::size_t Write(const gralmok::VirtualNPC& npc, std::int16_t networkId,
                           std::span<std::uint8_t> out, std::size_t at, double toServerTime);

  struct Head {
    std::int16_t NetworkId = -1;
    std::int16_t ShareCount = 0;
    std::size_t Size = 0;  // of the whole block
  };
  // The id, share count and length of the block at `at`; nothing when the
  // block is cut short or its count is negative or runs past the end.
  static std::optional<Head> Peek(std::span<const std::uint8_t> in, std::size_t at);
  // Applies a block that Peek accepted: the record, then the shares whose
  // attacker has a character here replace the animal's table, in place.
  static void Apply(std::span<const std::uint8_t> in, std::size_t at, const Head& head,
                    gralmok::VirtualNPC& npc, double toServerTime);
};

}  // namespace orvane::network
