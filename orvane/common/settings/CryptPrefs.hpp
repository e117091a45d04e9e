#pragma once
#include <string>
#include <string_view>

namespace orvane::common {

// Stored settings the player should neither read nor edit (save markers,
// cloud flags, purchase caches). Names and values are enciphered with the
// authenticated PrefsCipher; every value is stored as text.
//
// Reading an absent entry gives the caller's default. An entry that fails
// its check (edited, truncated, or written under another secret) is logged
// and also reads as the default, and is left in place. An entry that
// deciphers but is not a number reads as 0, as ints and floats always have.
class CryptPrefs {
 public:
  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  // Every entry of the store, plain and enciphered.
  static void DeleteAll();
  // Writes the store to disk now; false (logged) when it could not.
  static bool Save();

  // The secret the keys derive from: a per-world setting, by default the
  // ORV_PREFS_SECRET environment variable when set, else the built-in one.
  static void SetSecret(std::string_view secret);
  // The name the entry of `key` is stored under.
  static std::string StoredKey(std::string_view key);
};

}  // namespace orvane::common
