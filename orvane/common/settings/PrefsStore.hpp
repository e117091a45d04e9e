#pragma once
#include <string>
#include <string_view>

namespace orvane::common {

// The current world's stored settings (the device's persistent key-value
// store of ints, floats and strings), as the framework uses them.
class PrefsStore {
 public:
  static bool HasKey(std::string_view key);
  static int GetInt(std::string_view key, int defaultValue);
  static float GetFloat(std::string_view key, float defaultValue);
  static std::string GetString(std::string_view key, std::string_view defaultValue);
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes the store to disk now; false (logged) when it could not, the
  // changes then stay for the next save.
  static bool Save();
};

}  // namespace orvane::common
