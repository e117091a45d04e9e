// Date texts, and any millisecond count: parsed dates convert and write
// without overflow, and a count's date converts back to the same count.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "text/DateText.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view t(reinterpret_cast<const char*>(data), size);
  for (const auto& parsed : {text::DateText::ParseDefault(t), text::DateText::ParseIso(t)}) {
    if (!parsed) continue;
    const std::int64_t ms = text::DateText::ToMilliseconds(*parsed);
    text::DateText::Iso(ms);
  }
  if (size >= 8) {
    std::int64_t ms = 0;
    std::memcpy(&ms, data, sizeof ms);
    text::DateText::Default(ms);
    text::DateText::WithZone(ms, 2.5f);
    if (text::DateText::ToMilliseconds(text::DateText::FromMilliseconds(ms)) != ms) std::abort();
  }
  return 0;
}
