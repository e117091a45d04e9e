#pragma once
#include <array>
#include <string>
#include <string_view>

namespace orvane::common {

// The 31-shift cipher of the settings tools (the developer's cipher tester
// uses it). Its key is a per-world setting whose default is the built-in key;
// text enciphered under one key only reads back under the same key.
class SimplestCrypt {
 public:
  using Key = std::array<int, 31>;
  static constexpr Key kDefaultKey = {17, 83, 5, 61, 38, 92, 14, 70, 29, 3,  56, 88, 41, 9,  66, 23,
                                      79, 47, 1, 34, 90, 12, 58, 75, 27, 44, 6,  63, 81, 19, 52};

  static std::string Encrypt(std::string_view source);
  static std::string Decrypt(std::string_view source);

  // The current world's settings.
  static const Key& GetKey();
  static void SetKey(const Key& key);
  static bool DebugMode();
  static void SetDebugMode(bool on);
};

}  // namespace orvane::common
