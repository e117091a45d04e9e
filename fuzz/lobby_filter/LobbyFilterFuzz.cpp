// Lobby filters as clients send them: parsed or refused, and a parsed one
// evaluates against a room's properties.
#include <cstdint>
#include <string>
#include <string_view>

#include "rooms/LobbyFilter.hpp"
#include "rooms/PropertyTable.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto filter = rooms::LobbyFilter::Parse(text, &error);
  if (!filter) return 0;
  rooms::PropertyTable props;
  props.Set("C0", rooms::Value(std::int32_t{3}));
  props.Set("C1", rooms::Value(std::string("map")));
  props.Set("C2", rooms::Value(2.5));
  props.Set("C3", rooms::Value(true));
  filter->Matches(props);
  return 0;
}
