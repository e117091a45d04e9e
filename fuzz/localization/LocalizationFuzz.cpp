// Localisation tables as shipped text: every cell inside the table's size
// can be read, none beyond it.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "orvane/common/localization/LocalizationTable.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto table =
      orvane::common::LocalizationTable::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  for (std::size_t y = 0; y < table.Height(); ++y)
    for (std::size_t x = 0; x < table.Width(); ++x) table.Cell(x, y);
  if (table.Cell(table.Width(), 0) || table.Cell(0, table.Height())) std::abort();
  return 0;
}
