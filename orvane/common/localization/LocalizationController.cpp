/*
 * Turns keys into texts of the current language, from a table parsed once and kept per world. The
 * first lookup runs Initialize, which picks the device language, loads and parses the text and
 * finds the language's column; later lookups scan the key column and read the cell in that column.
 * A failed lookup gives back the key itself, so the screen shows something traceable. A system
 * language or text loader has to be set before that first use, or be followed by another
 * Initialize, because only Initialize reads them.
 */
#include "orvane/common/localization/LocalizationController.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/core/World.hpp"
#include "engine/data/Asset.hpp"
#include "engine/data/Resources.hpp"
#include "log/Log.hpp"

namespace orvane::common {
namespace {

constexpr std::string_view kTag = "localization";

// One per world, so a new world starts unloaded, with language "none" and column -1.
struct LocalizationState {
  std::optional<std::string> csvFile;
  LocalizationTable localizationData;
  std::string language = "none";
  int languageIndex = -1;
  bool ready = false;
  std::optional<std::string> systemLanguage;
  LocalizationController::TextLoader loader;
};

LocalizationState& State() { return engine::World::Get().Service<LocalizationState>(); }

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// ASCII case folding, as Lower does, without making a copy of either side.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// The language of the process locale, by its English name.
std::string LocaleLanguage() {
  static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
      {"en", "English"},    {"de", "German"},  {"fr", "French"},    {"es", "Spanish"}, {"it", "Italian"},
      {"pt", "Portuguese"}, {"ru", "Russian"}, {"pl", "Polish"},    {"nl", "Dutch"},   {"tr", "Turkish"},
      {"ja", "Japanese"},   {"ko", "Korean"},  {"zh", "Chinese"},   {"cs", "Czech"},   {"sv", "Swedish"},
      {"uk", "Ukrainian"},  {"ar", "Arabic"},  {"hu", "Hungarian"}, {"fi", "Finnish"}, {"da", "Danish"}};
  // The first variable that is set decides, even when its code is unknown: LANG=de_DE.UTF-8 gives
  // "de" and so "German", while LC_ALL=C matches no name and ends in English without a look at
  // LANG.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(var);
    if (!value || !*value) continue;
    const std::string_view code = std::string_view(value).substr(0, 2);
    for (const auto& [c, name] : kNames)
      if (c == code) return std::string(name);
    break;
  }
  return "English";
}

}  // namespace

void LocalizationController::Initialize() {
  LocalizationState& s = State();
  s.language = Lower(s.systemLanguage ? *s.systemLanguage : LocaleLanguage());
  // A loader replaces the asset entirely: when it returns nothing, the asset is not tried.
  if (s.loader) {
    s.csvFile = s.loader(kResourcePath);
  } else if (const auto asset = engine::Resources::Load<engine::TextAsset>(kResourcePath)) {
    s.csvFile = asset->text;
  } else {
    s.csvFile.reset();
  }
  // ready is not set here, so on a first load that fails the next lookup tries again and meanwhile
  // returns its key.
  if (!s.csvFile) {
    logging::Error(kTag, "csv localization file is NULL!");
    return;
  }
  s.localizationData = LocalizationTable::Parse(*s.csvFile);
  s.languageIndex = SearchForLanguageIndex(s.language);
  if (s.languageIndex == -1) ForceEnglish();
  s.ready = true;
}

// Returns the column whose header in row 0 matches, or -1. With the header line
// "Key,English,German", "german" gives 2. Empty headers are passed over, so an empty language name
// matches none.
int LocalizationController::SearchForLanguageIndex(std::string_view language) {
  const LocalizationTable& table = State().localizationData;
  const std::string wanted = Lower(language);
  // Every column that can hold a header cell: the last one (Width() - 1) is
  // always empty. Stopping one earlier would miss the last language of a
  // table saved with bare line feeds.
  for (std::size_t i = 0; i + 1 < table.Width(); ++i) {
    const std::string* header = table.Cell(i, 0);
    if (!header) continue;
    logging::Info(kTag, "Language: {}", *header);
    if (!header->empty() && Lower(*header) == wanted) return static_cast<int>(i);
  }
  logging::Error(kTag, "Language ({}) not found!", language);
  return -1;
}

// Takes column 1 without looking at the header, so it also works when the search has just failed.
void LocalizationController::ForceEnglish() {
  LocalizationState& s = State();
  s.language = "English";
  s.languageIndex = 1;
}

// A key that is not found passes through AddEnterToText too, but one returned because nothing is
// loaded does not.
std::string LocalizationController::GetLocalizedString(std::string_view key) {
  if (!State().ready) Initialize();
  LocalizationState& s = State();
  if (!s.ready) return std::string(key);
  return AddEnterToText(SearchForKey(key, s.languageIndex));
}

// The first row whose whole key matches wins, header row included. With the row
// "Play,Play,Spielen", column 2 gives "Spielen"; column 3 lies beyond the row and gives the key. A
// cell that exists but is empty gives an empty text.
std::string LocalizationController::SearchForKey(std::string_view key, int languageIndex) {
  if (key.empty()) {
    logging::Error(kTag, "Key is null or empty!");
    return {};
  }
  const LocalizationTable& table = State().localizationData;
  // Height() is one more than the number of lines, so this stops after the last real line.
  for (std::size_t y = 0; y + 1 < table.Height(); ++y) {
    const std::string* cell = table.Cell(0, y);
    if (!cell || !EqualsIgnoringCase(*cell, key)) continue;  // an empty line has no key cell
    const std::string* text =
        languageIndex < 0 ? nullptr : table.Cell(static_cast<std::size_t>(languageIndex), y);
    if (!text) {
      logging::Error(kTag, "Localization key ({}) has no text in column {}", key, languageIndex);
      return std::string(key);
    }
    return *text;
  }
  logging::Error(kTag, "Localization key ({}) not found!", key);
  return std::string(key);
}

// Replaces a backslash followed by n with one line feed: the four characters a\nb become three.
// Other backslashes stay, including one at the very end, where the bounds check keeps the look
// ahead inside the text.
std::string LocalizationController::AddEnterToText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out.push_back('\n');
      ++i;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

void LocalizationController::SetLanguage(std::string_view language) {
  // Loading comes first: otherwise the first lookup would run Initialize later and overwrite the
  // language chosen here.
  if (!State().ready) Initialize();
  const int i = SearchForLanguageIndex(language);
  if (i < 0) {
    ForceEnglish();
    return;
  }
  LocalizationState& s = State();
  s.language = std::string(language);
  s.languageIndex = i;
}

// Keys come back in table order and in the table's own spelling, duplicates included. An empty
// fragment would be found in all of them, so it returns none instead.
std::vector<std::string> LocalizationController::GetKeysContaining(std::string_view fragment) {
  if (!State().ready) Initialize();
  std::vector<std::string> keys;
  LocalizationState& s = State();
  if (fragment.empty() || !s.csvFile) return keys;
  const std::string wanted = Lower(fragment);
  const LocalizationTable& table = s.localizationData;
  for (std::size_t y = 0; y + 1 < table.Height(); ++y) {
    const std::string* cell = table.Cell(0, y);
    if (cell && Lower(*cell).find(wanted) != std::string::npos) keys.push_back(*cell);
  }
  return keys;
}

bool LocalizationController::Ready() { return State().ready; }
// The reference is to the world's state and follows later changes. The spelling depends on who set
// it: lower case from Initialize, "English" from ForceEnglish, as passed from SetLanguage.
const std::string& LocalizationController::Language() { return State().language; }
int LocalizationController::LanguageIndex() { return State().languageIndex; }
void LocalizationController::SetSystemLanguage(std::string_view language) {
  State().systemLanguage = std::string(language);
}
void LocalizationController::SetTextLoader(TextLoader loader) { State().loader = std::move(loader); }

}  // namespace orvane::common
