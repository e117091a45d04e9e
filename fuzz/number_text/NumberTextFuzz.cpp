// Number texts from settings and documents: each reader gives a value or
// nothing, and a value read as a long writes back as the same number.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "text/NumberText.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view t(reinterpret_cast<const char*>(data), size);
  text::NumberText::ParseInt(t);
  text::NumberText::ParseFloat(t);
  text::NumberText::ParseDouble(t);
  text::NumberText::ParseBool(t);
  if (const auto v = text::NumberText::ParseLong(t)) {
    if (text::NumberText::ParseLong(std::to_string(*v)) != v) std::abort();
  }
  return 0;
}
