/*
 * Encrypt and Decrypt run the same loop and differ only in the sign of the shift, so equal key and
 * order undo each other.
 */
#include "orvane/common/settings/ShiftCipher.hpp"

#include <cstdint>

namespace orvane::common {
namespace {

constexpr int kFirst = 32;
constexpr int kLast = 126;
constexpr std::int64_t kRange = kLast - kFirst + 1;  // 95

std::string Shift(std::string_view source, std::span<const int> key, ShiftCipher::KeyOrder order, int sign) {
  std::string out(source);
  const std::size_t n = key.size();
  if (n == 0) return out;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const int c = static_cast<unsigned char>(out[i]);
    // A skipped byte still advances i, so later characters keep their key positions.
    if (c < kFirst || c > kLast) continue;
    const std::size_t k = order == ShiftCipher::KeyOrder::Forward ? i % n : n - 1 - (i % n);
    // 64 bits keep extreme int keys from overflowing.
    std::int64_t d = (c - kFirst + sign * static_cast<std::int64_t>(key[k])) % kRange;
    // % keeps the sign: a space deciphered with shift 5 gives -5, then 90, which is 'z'.
    if (d < 0) d += kRange;
    out[i] = static_cast<char>(d + kFirst);
  }
  return out;
}

}  // namespace

std::string ShiftCipher::Encrypt(std::string_view source, std::span<const int> key, KeyOrder order) {
  return Shift(source, key, order, +1);
}

std::string ShiftCipher::Decrypt(std::string_view source, std::span<const int> key, KeyOrder order) {
  return Shift(source, key, order, -1);
}

}  // namespace orvane::common
