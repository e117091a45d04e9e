#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/localization/ILocalize.hpp"

namespace orvane::common {

// Put next to a text element: fills it from its key when created. A text
// control on the object gets the text; otherwise the object's ILocalize.
class Localize : public engine::Component {
 public:
  void OnCreate() override;

  const std::string& Key() const { return key; }
  // An editing tool for scenes being built: does nothing once the world
  // has run a frame (the game is running).
  void SetKey(std::string_view value);

  std::string key;
  std::vector<std::string> availableStrings;

  ENGINE_FIELDS(Localize, key, availableStrings)

 private:
  void Refresh();
};

}  // namespace orvane::common
