#pragma once
#include <string>
#include <string_view>

namespace orvane::gralmok {

// The player level and game mode that travel with a purchase, as JSON.
struct ExtendedIAPParams {
  static constexpr std::string_view PLAYER_LEVEL_KEY = "playerLevel";
  static constexpr std::string_view MODE_KEY = "mode";

  // {"playerLevel":7,"mode":"coop"}
  std::string ToJson() const;
  // Takes each member only when present and of its kind; a text that is no
  // JSON object is logged and changes nothing.
  void FromJson(std::string_view json);

  int playerLevel = 0;
  std::string mode;
};

}  // namespace orvane::gralmok
