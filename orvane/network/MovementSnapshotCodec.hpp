#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "log/Log.hpp"
#include "orvane/network/MovementSnapshot.hpp"
#include "rooms/CustomTypes.hpp"

namespace orvane::network {

// The part every movement sample puts on the wire first, 25 bytes:
// timestamp (double, little-endian), position (7), rotation (4), velocity (6).
struct MovementSnapshotCodec {
  static constexpr std::size_t kSize = 25;

  static void Write(const MovementSnapshot& snapshot, std::span<std::uint8_t> out);
  // False, and nothing read, when fewer than kSize bytes are given.
  static bool Read(std::span<const std::uint8_t> in, MovementSnapshot& snapshot);

  // Registers a sample type T (with T::Encode, T::Decode and T::kSize) as a
  // custom type. Each sample is encoded straight into the message being
  // built: no scratch buffer is shared, so nothing needs a lock or allocates.
  template <class T>
  static bool RegisterType(rooms::CustomTypes& types, std::uint8_t code, const char* what) {
    return types.Register<T>(
        code,
        [](std::vector<std::uint8_t>& out, const T& s) -> std::uint16_t {
          const auto bytes = T::Encode(s);
          out.insert(out.end(), bytes.begin(), bytes.end());
          return static_cast<std::uint16_t>(T::kSize);
        },
        [what](rooms::ByteReader& in, std::uint16_t length) -> std::optional<T> {
          const std::uint8_t* bytes = in.Take(length);
          std::optional<T> s = bytes ? T::Decode({bytes, length}) : std::nullopt;
          if (!s) logging::Warn("network", "{} of {} bytes is refused; it has {}", what, length, T::kSize);
          return s;
        });
  }
};

}  // namespace orvane::network
