#pragma once
#include <string>
#include <vector>

#include "orvane/common/core/SingletonBehaviour.hpp"
#include "text/Json.hpp"

namespace orvane::common {

// A tool that turns a processed player-data value back into a JSON document.
class TranslateSettings : public SingletonBehaviour<TranslateSettings> {
 public:
  // The document made of the processed text under `dataName`; the document
  // itself (logged) when it lacks that member or the text is no JSON.
  text::Json TranslateAllSettings(const text::Json& document, bool flag);

  std::string dataName;     // the member holding the processed value
  std::vector<int> paramz;  // the processor's parameters
  std::vector<int> testParamz;
  bool check = false;
};

}  // namespace orvane::common
