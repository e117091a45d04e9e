#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "orvane/common/actions/DamageDealerShare.hpp"

namespace orvane::network {

// One damage-dealer record on the wire, 11 bytes: attacker view id (int),
// damage (whole numbers, rounded up), last hit time (float) and the
// killing-blow byte. The last hit time is kept on each phone's own game
// clock but travels on the room's server clock: `toServerTime` is the
// difference server time minus game time of the phone that writes or reads,
// so a phone that takes over an animal expires its shares when the
// attackers' hits really grow old.
struct DamageDealerShareCodec {
  static constexpr std::size_t kSize = 11;

  static void Write(const common::DamageDealerShare& share, std::span<std::uint8_t> out, std::size_t at,
                    double toServerTime);
  static common::DamageDealerShare Read(std::span<const std::uint8_t> in, std::size_t at,
                                        double toServerTime);
};

}  // namespace orvane::network
