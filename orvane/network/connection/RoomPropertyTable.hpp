#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rooms/PropertyTable.hpp"

namespace orvane::network {

// The properties of a room to be created, and the keys its lobby lists.
class RoomPropertyTable {
 public:
  // An int goes in as a boxed 32-bit int. A key added again keeps its place.
  RoomPropertyTable& Add(std::string_view key, std::int32_t value);
  RoomPropertyTable& Add(std::string_view key, std::string_view value);

  const rooms::PropertyTable& Table() const { return table_; }
  // Every key, in the order first added.
  std::vector<std::string> GetLobbyKeys() const { return table_.Keys(); }

 private:
  rooms::PropertyTable table_;
};

}  // namespace orvane::network
