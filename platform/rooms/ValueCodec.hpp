#pragma once
#include <cstdint>

#include "rooms/ByteReader.hpp"
#include "rooms/ByteWriter.hpp"
#include "rooms/CustomTypes.hpp"
#include "rooms/PropertyTable.hpp"
#include "rooms/Value.hpp"

namespace rooms {

// Bounds on what a decoded value may hold. Every count and length read from
// the wire is checked against these and against the bytes actually left, so
// a hostile packet can neither overrun the buffer nor make us allocate much.
struct DecodeLimits {
  std::uint32_t maxDepth = 8;               // arrays and tables inside one another
  std::uint32_t maxStringLength = 16384;    // bytes of one string
  std::uint32_t maxBytesLength = 1u << 20;  // bytes of one byte array
  std::uint32_t maxElements = 1u << 16;     // values in one decoded tree
};

// Writes and reads values in the wire format: a one-byte kind (the
// ValueKind number) followed by the value. Counts and lengths are varints,
// whole numbers zigzagged varints (see ByteWriter), the others big-endian.
//   bool:   the tag alone, Bool for false and 16 for true
//   short, int, long: zigzag varint (a read past the kind's range fails)
//   string: length + UTF-8        bytes: length + bytes
//   array:  count + values        table: count + (length-prefixed key, value)
//   custom: u8 code + length + the type's bytes
class ValueCodec {
 public:
  // False when the value cannot be encoded (a string or array too long, a
  // custom object whose type is not registered); the writer then holds a
  // partial value and the caller drops the whole message.
  static bool Write(ByteWriter& w, const Value& v, const CustomTypes* types);
  static bool Read(ByteReader& r, Value& out, const CustomTypes* types, const DecodeLimits& limits);
  // Checks that a well-formed value follows and steps over it, building
  // nothing. The server uses it to relay payloads it does not interpret.
  static bool Skip(ByteReader& r, const DecodeLimits& limits);
  // A table written as a value of kind Table, without boxing it first.
  static bool WriteTable(ByteWriter& w, const PropertyTable& t, const CustomTypes* types);
  // An array written as a value of kind Array, and read back into a vector
  // (over what it held: a vector read into again and again keeps its room).
  static bool WriteArray(ByteWriter& w, const Value::Array& a, const CustomTypes* types);
  static bool ReadArray(ByteReader& r, Value::Array& out, const CustomTypes* types,
                        const DecodeLimits& limits);
  // A value that must be a table; false for any other kind.
  static bool ReadTable(ByteReader& r, PropertyTable& out, const CustomTypes* types,
                        const DecodeLimits& limits);

 private:
  static bool ReadTableBody(ByteReader& r, PropertyTable& out, const CustomTypes* types,
                            const DecodeLimits& limits, std::uint32_t depth, std::uint32_t& elements);
  // An array's count and elements, the kind tag already taken.
  static bool ReadArrayBody(ByteReader& r, Value::Array& out, const CustomTypes* types,
                            const DecodeLimits& limits, std::uint32_t depth, std::uint32_t& elements);
  // A table's or an array's count and entries, after the kind tag.
  static bool WriteTableBody(ByteWriter& w, const PropertyTable& t, const CustomTypes* types);
  static bool WriteArrayBody(ByteWriter& w, const Value::Array& a, const CustomTypes* types);
  // A custom value's code, length and bytes, the kind tag already taken.
  // False when they are not framed right; `refused` when they are but the
  // registered type does not read them.
  static bool ReadCustom(ByteReader& r, Value& out, const CustomTypes* types, bool& refused);
  static bool ReadAt(ByteReader& r, Value& out, const CustomTypes* types, const DecodeLimits& limits,
                     std::uint32_t depth, std::uint32_t& elements);
  static bool SkipAt(ByteReader& r, const DecodeLimits& limits, std::uint32_t depth, std::uint32_t& elements);
};

}  // namespace rooms
