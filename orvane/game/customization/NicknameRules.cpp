/*
 * Holds the nickname checks as functions without state, so that they can be used without the input
 * field.
 */
#include "orvane/game/customization/NicknameRules.hpp"

#include <algorithm>

#include "engine/core/World.hpp"
#include "engine/data/BadWordService.hpp"
#include "text/BadWordFilter.hpp"
#include "text/Utf8Edit.hpp"

namespace orvane::gralmok {

std::string NicknameRules::RandomName() {
  return "Player" + std::to_string(engine::World::Get().GetRandom().Range(10000000, 99999999));
}

bool NicknameRules::IsRejected(std::string_view name, const text::BadWordFilter& filter,
                               std::string& scratch) {
  // The checks below read the filtered text, in which a masked word shows up as '*'.
  filter.ReplaceAll(name, scratch);
  if (scratch.find('*') != std::string::npos) return true;
  if (text::Utf8CharacterCount(scratch) < kMinCharacters) return true;
  // Catches names such as three spaces, which pass the length check.
  return std::all_of(scratch.begin(), scratch.end(), [](char c) { return c == ' '; });
}

bool NicknameRules::IsRejected(std::string_view name) {
  std::string scratch;
  return IsRejected(name, engine::BadWordService::Current().Filter(), scratch);
}

// Works byte by byte. All bytes of a non-ASCII UTF-8 character lie outside the accepted ranges, so
// it vanishes whole: "Zoë 7" becomes "Zo 7".
std::string NicknameRules::KeepTypable(std::string_view typed) {
  std::string kept;
  kept.reserve(typed.size());
  for (const char c : typed) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    const bool digit = c >= '0' && c <= '9';
    if (letter || digit || c == ' ') kept.push_back(c);
  }
  return kept;
}

}  // namespace orvane::gralmok
