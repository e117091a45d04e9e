#pragma once
#include <cstdint>
#include <string>

namespace orvane::common {

// An int kept in memory only shifted by a build constant, so that a memory
// search for a known number finds nothing. Documents carry the plain number.
class SafeInt {
 public:
  static constexpr std::int32_t kOffset = 613;

  constexpr SafeInt() : value_(Mask(0)) {}
  constexpr SafeInt(std::int32_t v) : value_(Mask(v)) {}  // NOLINT: converts like the plain number

  constexpr std::int32_t Value() const { return Unmask(value_); }
  constexpr void SetValue(std::int32_t v) { value_ = Mask(v); }

  // "[SafeInt: Value=5]"
  std::string ToString() const;

  friend constexpr bool operator==(SafeInt a, SafeInt b) { return a.value_ == b.value_; }

 private:
  // Wrapping arithmetic, done on the unsigned type so it is defined.
  static constexpr std::int32_t Mask(std::int32_t v) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v) + static_cast<std::uint32_t>(kOffset));
  }
  static constexpr std::int32_t Unmask(std::int32_t m) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(m) - static_cast<std::uint32_t>(kOffset));
  }

  std::int32_t value_;
};

}  // namespace orvane::common
