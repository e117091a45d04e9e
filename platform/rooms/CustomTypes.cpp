/*
 * Forwards each call to the type-erased function that Register stored under the code; a one-byte
 * code always falls within the 256 entries.
 */
#include "rooms/CustomTypes.hpp"

namespace rooms {

long CustomTypes::Write(std::uint8_t code, const std::any& object, std::vector<std::uint8_t>& out) const {
  const Entry& e = entries_[code];
  if (!e.used) return -1;
  return e.write(out, object);
}

std::optional<std::any> CustomTypes::Read(std::uint8_t code, ByteReader& in, std::uint16_t length) const {
  const Entry& e = entries_[code];
  if (!e.used) return std::nullopt;
  return e.read(in, length);
}

bool CustomTypes::ReadInto(std::uint8_t code, ByteReader& in, std::uint16_t length, std::any& object) const {
  const Entry& e = entries_[code];
  // Testing used first matters: an unregistered entry's function is empty, and calling it would
  // throw.
  return e.used && e.readInto(in, length, object);
}

}  // namespace rooms
