#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

namespace orvane::network {

// Fixed-offset little-endian fields of the game's byte records. The caller
// has checked that the record fits.
struct LittleEndian {
  template <class T>
  static void Put(std::span<std::uint8_t> out, std::size_t at, T value) {
    using U = std::make_unsigned_t<Bits<T>>;
    const auto bits = std::bit_cast<U>(value);
    for (std::size_t k = 0; k < sizeof(T); ++k) out[at + k] = static_cast<std::uint8_t>(bits >> (8 * k));
  }
  template <class T>
  static T Get(std::span<const std::uint8_t> in, std::size_t at) {
    using U = std::make_unsigned_t<Bits<T>>;
    U bits = 0;
    for (std::size_t k = 0; k < sizeof(T); ++k) bits |= static_cast<U>(static_cast<U>(in[at + k]) << (8 * k));
    return std::bit_cast<T>(bits);
  }

 private:
  // The integer of the same width as T.
  template <class T>
  using Bits = std::conditional_t<
      sizeof(T) == 1, std::uint8_t,
      std::conditional_t<sizeof(T) == 2, std::uint16_t,
                         std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>;
};

}  // namespace orvane::network
