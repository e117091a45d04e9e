// The project's JSON reader on any text: an error or a tree, and a tree
// written out reads back.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "text/Json.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto parsed = text::Json::Parse(text);
  if (!parsed.Ok()) return 0;
  const auto again = text::Json::Parse(parsed.value.Dump());
  if (!again.Ok()) std::abort();
  return 0;
}
