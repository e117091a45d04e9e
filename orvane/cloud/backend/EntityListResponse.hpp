#pragma once
#include <optional>
#include <string_view>

#include "text/Json.hpp"

namespace orvane::cloud {

// The "entityList" of a backend answer to a global-entity list ("data", then
// its "entityList", by the documents' key test), whatever its kind; nothing
// when the answer has none. An answer that is not JSON is logged as an error:
// `invalidJsonLogPrefix`, the answer, " EXCEPTION:" and the parser's reason.
std::optional<text::Json> ReadEntityList(std::string_view response, std::string_view invalidJsonLogPrefix);

}  // namespace orvane::cloud
