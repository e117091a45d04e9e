/*
 * Fills the property table of a room to be created; both overloads wrap the value and return the
 * object for chaining.
 */
#include "orvane/network/connection/RoomPropertyTable.hpp"

namespace orvane::network {

RoomPropertyTable& RoomPropertyTable::Add(std::string_view key, std::int32_t value) {
  table_.Set(key, rooms::Value(value));
  return *this;
}

RoomPropertyTable& RoomPropertyTable::Add(std::string_view key, std::string_view value) {
  table_.Set(key, rooms::Value(value));
  return *this;
}

}  // namespace orvane::network
