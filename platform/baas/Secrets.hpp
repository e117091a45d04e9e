#pragma once
// Password hashing and random tokens, on libsodium.
#include <string>
#include <string_view>

namespace baas {

enum class HashCost : unsigned char {
  Interactive,  // the service's setting: tens of milliseconds and 64 MiB per hash
  Moderate,
  Minimum,  // for tests only: fast and weak
};

class Secrets {
 public:
  // False when libsodium cannot start; nothing here is usable then.
  static bool Init();
  // A salted, slow hash in libsodium's self-describing text form.
  static std::string HashPassword(std::string_view password, HashCost cost);
  static bool VerifyPassword(std::string_view password, const std::string& hash);
  // `bytes` random bytes as lower-case hex.
  static std::string RandomHex(std::size_t bytes);
  // A fast keyed-free digest for looking tokens up without storing them.
  static std::string TokenDigest(std::string_view token);
  // Constant-time comparison of two texts of equal length.
  static bool Equal(std::string_view a, std::string_view b);
};

}  // namespace baas
