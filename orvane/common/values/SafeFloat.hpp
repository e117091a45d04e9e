#pragma once
#include <bit>
#include <cstdint>
#include <string>

#include "orvane/common/values/FloatTruncation.hpp"

namespace orvane::common {

// A float kept in memory only in masked form, and cut to four decimals.
//
// The mask is applied to the bit pattern rather than by adding a large
// offset: adding thousands to a small value throws away its low decimals in
// single precision, while the bit mask gives back exactly what was stored,
// for every pattern including infinities and NaN. The value is cut once, when
// stored, by the cut that leaves a value with four decimals as it is, so a
// value written out and read back in (a document, a save) stays the same.
class SafeFloat {
 public:
  static constexpr std::uint32_t kMask = 0x5A3C96E1u;
  static constexpr int kDecimals = 4;

  SafeFloat() : value_(Mask(0.0f)) {}
  SafeFloat(float v)
      : value_(Mask(FloatTruncation::TruncateStoredDecimals(v, kDecimals))) {}  // NOLINT: like a float

  float Value() const { return Unmask(value_); }
  void SetValue(float v) { value_ = Mask(FloatTruncation::TruncateStoredDecimals(v, kDecimals)); }

  // Value in the platform's default decimal text of a float.
  std::string ToString() const;

 private:
  static std::uint32_t Mask(float v) { return std::bit_cast<std::uint32_t>(v) ^ kMask; }
  static float Unmask(std::uint32_t m) { return std::bit_cast<float>(m ^ kMask); }

  std::uint32_t value_;
};

}  // namespace orvane::common
