#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/common/localization/LocalizationTable.hpp"

namespace orvane::common {

// The texts the player reads, from the table at "Localization/Localization":
// one row per key, one column per language (column 1 is English). Loaded on
// first use in each world; lookups ignore case.
class LocalizationController {
 public:
  static constexpr std::string_view kResourcePath = "Localization/Localization";

  static void Initialize();
  static std::string GetLocalizedString(std::string_view key);
  static void SetLanguage(std::string_view language);
  static std::vector<std::string> GetKeysContaining(std::string_view fragment);

  static int SearchForLanguageIndex(std::string_view language);
  static std::string SearchForKey(std::string_view key, int languageIndex);
  static std::string AddEnterToText(std::string_view text);
  static void ForceEnglish();

  static bool Ready();
  static const std::string& Language();
  static int LanguageIndex();

  // The device's language name ("English", "German", ...). By default taken
  // from the process locale; tests and the platform set it.
  static void SetSystemLanguage(std::string_view language);
  // Where the table's text comes from; by default the text asset.
  using TextLoader = std::function<std::optional<std::string>(std::string_view path)>;
  static void SetTextLoader(TextLoader loader);
};

}  // namespace orvane::common
