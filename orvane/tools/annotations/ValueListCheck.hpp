#pragma once
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/common/core/EditorEnum.hpp"

namespace orvane::tools {

// The headless form of the editor's value-list choice: every text field of
// a data document that an EditorEnumChoiceAttribute annotates must hold a
// value of its list (or be empty, for a choice not made).
class ValueListCheck {
 public:
  // Loads every list the annotations name; a missing list is a problem.
  ValueListCheck();

  // One line per annotated field whose value is not in its list:
  // "<file>: GralPopup.popupType 'shpo' is not in GralPopups".
  std::vector<std::string> Check(const nlohmann::json& document, std::string_view file) const;
  const std::vector<std::string>& MissingLists() const { return missingLists_; }

 private:
  void Walk(const nlohmann::json& node, std::string_view owner, std::string_view file,
            std::vector<std::string>& problems) const;
  void CheckValue(std::string_view owner, std::string_view field, const nlohmann::json& value,
                  std::string_view file, std::vector<std::string>& problems) const;

  std::map<std::string, std::shared_ptr<common::EditorEnum>, std::less<>> lists_;
  std::vector<std::string> missingLists_;
};

}  // namespace orvane::tools
