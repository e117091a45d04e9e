#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::common {

// An editable list of value names (stats, skill parameters, animal types,
// popups...) that text fields of the game's data choose from.
class EditorEnum : public engine::Asset {
 public:
  // A fresh empty list: copies taken from GetValues keep the old values.
  void ClearValues() { enumValues = std::vector<std::string>(); }
  // Appends even a value already present.
  void AddValue(std::string_view value) { enumValues.emplace_back(value); }
  const std::vector<std::string>& GetValues() const { return enumValues; }

  std::vector<std::string> enumValues;

  ENGINE_FIELDS(EditorEnum, enumValues)
};

}  // namespace orvane::common
