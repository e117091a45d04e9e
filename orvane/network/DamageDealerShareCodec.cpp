/*
 * Packs one damage share into a fixed record at a given offset and unpacks it again. Write and
 * Read share the field offsets, and neither checks the span, so the caller must provide kSize
 * bytes from `at`.
 */
#include "orvane/network/DamageDealerShareCodec.hpp"

#include "orvane/network/LittleEndian.hpp"
#include "orvane/network/NetworkDataCompression.hpp"

namespace orvane::network {

namespace {
// Each offset adds the width of the field before it: 4, 4 + 2 = 6, 6 + 4 = 10; the final byte
// makes 11, which is kSize.
constexpr std::size_t kDamageAt = 4;
constexpr std::size_t kLastHitAt = 6;
constexpr std::size_t kKillingBlowAt = 10;
}  // namespace

void DamageDealerShareCodec::Write(const common::DamageDealerShare& share, std::span<std::uint8_t> out,
                                   std::size_t at, double toServerTime) {
  LittleEndian::Put<std::int32_t>(out, at, share.AttackerViewId);
  LittleEndian::Put<std::int16_t>(out, at + kDamageAt,
                                  NetworkDataCompression::Fixed::Compress16Unsigned(share.Damage, 0));
  // With a difference of 1000, a hit at 12.5 travels as 1012.5; a reader whose difference is 1008
  // gets 4.5 on its own clock.
  LittleEndian::Put<float>(out, at + kLastHitAt, static_cast<float>(share.LastHitTime + toServerTime));
  out[at + kKillingBlowAt] = share.WholeHealth ? 1 : 0;
}

common::DamageDealerShare DamageDealerShareCodec::Read(std::span<const std::uint8_t> in, std::size_t at,
                                                       double toServerTime) {
  common::DamageDealerShare share;
  share.AttackerViewId = LittleEndian::Get<std::int32_t>(in, at);
  share.Damage = NetworkDataCompression::Fixed::Decompress16Unsigned(
      LittleEndian::Get<std::int16_t>(in, at + kDamageAt), 0);
  share.LastHitTime = static_cast<float>(LittleEndian::Get<float>(in, at + kLastHitAt) - toServerTime);
  share.WholeHealth = in[at + kKillingBlowAt] != 0;
  return share;
}

}  // namespace orvane::network
