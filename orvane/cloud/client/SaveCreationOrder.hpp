#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "text/Json.hpp"

namespace orvane::cloud {

// When a player save document was written: its "SaveCreationTime"
// (milliseconds since 1970, as text or as a number), at the top or inside
// the save's own member; absent when the document has none that reads.
std::optional<std::int64_t> SaveCreationMillis(const text::Json& document);

// Whether the device's copy was written after the backend's save, so that
// it, not the backend's, holds the player's progress. An unreadable or
// undated device copy never wins; an undated backend save always loses to a
// dated device copy.
bool IsDeviceCopyLater(std::string_view deviceCopy, const text::Json& backendSave);

}  // namespace orvane::cloud
