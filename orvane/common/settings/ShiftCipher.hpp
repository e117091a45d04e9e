#pragma once
#include <span>
#include <string>
#include <string_view>

namespace orvane::common {

// The position-dependent shift over the printable characters 32..126 that
// the settings cipher and the player-data envelope share. Other characters
// are copied unchanged and the length is kept. It hides text from a casual
// reader, nothing more; the envelope keeps it because documents already in
// the cloud are written with it.
class ShiftCipher {
 public:
  enum class KeyOrder { Forward, Backward };

  // Shift of position i: key[i mod n] (Forward) or key[n - 1 - (i mod n)]
  // (Backward). Any int is taken modulo 95. An empty key changes nothing.
  static std::string Encrypt(std::string_view source, std::span<const int> key, KeyOrder order);
  static std::string Decrypt(std::string_view source, std::span<const int> key, KeyOrder order);
};

}  // namespace orvane::common
