/*
 * Packs one animal's state into a block of varying length and unpacks it: the state record, a
 * share count, then that many damage shares. A writer sizes the buffer with Size before calling
 * Write. A reader calls Peek first, which checks the bounds and gives the length, and then Apply
 * with the same offset and head.
 */
#include "orvane/network/VNPCSyncBlock.hpp"

#include <algorithm>
#include <memory>

#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/game/animals/VirtualNPC.hpp"
#include "orvane/network/CharacterIdLookup.hpp"
#include "orvane/network/LittleEndian.hpp"

namespace orvane::network {

std::size_t VNPCSyncBlock::PurgeDamageDealers(common::DamageDealerTable& table) {
  table.erase(std::remove_if(table.begin(), table.end(),
                             [](const common::DamageDealerEntry& e) { return e.dealer.Get() == nullptr; }),
              table.end());
  return table.size();
}

// Counts only dealers that still exist, the same test Write uses, so the size fits what Write puts
// out even for a table not yet purged.
std::size_t VNPCSyncBlock::SizeOf(const gralmok::VirtualNPC& npc) {
  std::size_t shares = 0;
  if (const common::DamageDealerTablePtr& table = npc.DamageDealers())
    for (const common::DamageDealerEntry& e : *table)
      if (e.dealer.Get()) ++shares;
  return Size(shares);
}

// Expects room for the whole block at the offset. Shares are packed without gaps: with the second
// of three dealers gone, the third takes slot 1 and the count is 2. The count goes in after the
// loop, when it is known.
std::size_t VNPCSyncBlock::Write(const gralmok::VirtualNPC& npc, std::int16_t networkId,
                                 std::span<std::uint8_t> out, std::size_t at, double toServerTime) {
  VirtualNPCSyncRecord::Write(VirtualNPCSyncRecord::FromVirtualNPC(npc, networkId), out, at);
  std::size_t shares = 0;
  if (const common::DamageDealerTablePtr& table = npc.DamageDealers())
    for (const common::DamageDealerEntry& e : *table) {
      if (!e.dealer.Get()) continue;
      DamageDealerShareCodec::Write(e.share, out, at + kSharesAt + DamageDealerShareCodec::kSize * shares,
                                    toServerTime);
      ++shares;
    }
  LittleEndian::Put<std::int16_t>(out, at + kCountAt, static_cast<std::int16_t>(shares));
  return shares;
}

std::optional<VNPCSyncBlock::Head> VNPCSyncBlock::Peek(std::span<const std::uint8_t> in, std::size_t at) {
  // The offset is compared first because the unsigned subtraction would wrap for one past the end.
  if (at > in.size() || in.size() - at < kHeadSize) return std::nullopt;
  Head head;
  head.NetworkId = LittleEndian::Get<std::int16_t>(in, at);
  head.ShareCount = LittleEndian::Get<std::int16_t>(in, at + kCountAt);
  // A negative count would become a huge size once made unsigned.
  if (head.ShareCount < 0) return std::nullopt;
  head.Size = Size(static_cast<std::size_t>(head.ShareCount));
  if (in.size() - at < head.Size) return std::nullopt;
  return head;
}

void VNPCSyncBlock::Apply(std::span<const std::uint8_t> in, std::size_t at, const Head& head,
                          gralmok::VirtualNPC& npc, double toServerTime) {
  VirtualNPCSyncRecord::ApplyTo(VirtualNPCSyncRecord::Read(in, at), npc);
  common::DamageDealerTablePtr table = npc.DamageDealers();
  if (!table) {
    table = std::make_shared<common::DamageDealerTable>();
    npc.SetDamageDealers(table);
  }
  // Emptied in place, so whoever shares the table sees the new shares, and old ones don't pile up.
  table->clear();
  for (std::int16_t i = 0; i < head.ShareCount; ++i) {
    const common::DamageDealerShare share = DamageDealerShareCodec::Read(
        in, at + kSharesAt + DamageDealerShareCodec::kSize * static_cast<std::size_t>(i), toServerTime);
    // A share whose attacker isn't found here is dropped. The offset follows i, not the table's
    // size, so the shares after it are still read from the right place.
    if (common::CharacterCache* dealer = CharacterIdLookup::FindByViewId(share.AttackerViewId))
      table->push_back({engine::Ref<common::CharacterCache>(dealer), share});
  }
}

}  // namespace orvane::network
