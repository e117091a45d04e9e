#pragma once
// The three streams every message's Serialize runs over: one writes, one
// reads (with every bound checked), one measures. A message is written once,
// as a template over the stream, so what the client writes is by
// construction what the server reads, and the other way round.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rooms/ByteReader.hpp"
#include "rooms/ByteWriter.hpp"
#include "rooms/CustomTypes.hpp"
#include "rooms/PropertyTable.hpp"
#include "rooms/ValueCodec.hpp"
#include "rooms/messages/WireLimits.hpp"

namespace rooms::wire {

// A value already in wire form (a remote call's arguments, an event's
// content, a view's update): the server relays it without building it; the
// client encodes and decodes it with ValueCodec. On reading it points into
// the received packet and lives as long as that does.
struct Encoded {
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
  friend bool operator==(const Encoded& a, const Encoded& b) {
    return a.size == b.size && (a.size == 0 || std::equal(a.data, a.data + a.size, b.data));
  }
};

// A table a message carries. Read, it fills a table of its own; written, it
// may point at the sender's table instead (Of), so a table that is sent or
// relayed is not copied into the message first.
class TableField {
 public:
  TableField() = default;
  TableField(PropertyTable table) : own_(std::move(table)) {}
  static TableField Of(const PropertyTable& table) {
    TableField f;
    f.ref_ = &table;
    return f;
  }
  const PropertyTable& Get() const { return ref_ ? *ref_ : own_; }
  // The table of its own, to read into.
  PropertyTable& Own() {
    ref_ = nullptr;
    return own_;
  }

 private:
  PropertyTable own_;
  const PropertyTable* ref_ = nullptr;
};

// A time stamp (seconds) as whole milliseconds, the precision a stamp on
// traffic needs; what cannot be a time (not a number, out of all range)
// goes as zero.
inline std::int64_t TimeToMillis(double seconds) {
  constexpr double kMax = 1e12;  // some 30,000 years
  if (!(seconds >= -kMax && seconds <= kMax)) return 0;
  return std::llround(seconds * 1000.0);
}

// What an Encoded must hold.
enum class EncodedKind : std::uint8_t { AnyValue, ArrayOrNull, Array };

class WriteStream {
 public:
  static constexpr bool kReading = false;
  WriteStream(std::vector<std::uint8_t>& out, const CustomTypes* types) : w_(out), types_(types) {}

  bool U8(std::uint8_t v) { return w_.U8(v), true; }
  bool U16(std::uint16_t v) { return w_.U16(v), true; }
  bool I16(std::int16_t v) { return w_.I16(v), true; }
  bool I32(std::int32_t v) { return w_.Zigzag(v), true; }
  // A number that is never negative (an id), as a plain varint.
  bool Id(std::int32_t v) { return v >= 0 && (w_.Varint(static_cast<std::uint32_t>(v)), true); }
  bool F64(double v) { return w_.F64(v), true; }
  bool Millis(double seconds) { return w_.Zigzag(TimeToMillis(seconds)), true; }
  bool Bool(bool v) { return w_.U8(v ? 1 : 0), true; }
  template <class E>
  bool Enum(E v, std::uint8_t max) {
    const auto n = static_cast<std::uint8_t>(v);
    return n <= max && U8(n);
  }
  bool Str(std::string_view s, std::size_t max) {
    if (s.size() > max) return false;
    w_.Str(s);
    return true;
  }
  bool Table(const PropertyTable& t) { return ValueCodec::WriteTable(w_, t, types_); }
  bool Table(const TableField& t) { return Table(t.Get()); }
  bool Value(const Encoded& e, EncodedKind) { return w_.Raw(e.data, e.size), true; }
  // An encoded value behind a length of its own.
  bool Framed(const Encoded& e, EncodedKind) {
    if (e.size > 0xFFFF) return false;
    w_.Varint(e.size);
    return w_.Raw(e.data, e.size), true;
  }
  // A count of at most `max`, then each element.
  template <class T, class Each>
  bool List(const std::vector<T>& v, std::size_t max, Each&& each) {
    if (v.size() > max || v.size() > 0xFFFF) return false;
    w_.Varint(v.size());
    for (const T& x : v)
      if (!each(const_cast<T&>(x))) return false;
    return true;
  }

 private:
  ByteWriter w_;
  const CustomTypes* types_;
};

class ReadStream {
 public:
  static constexpr bool kReading = true;
  ReadStream(ByteReader& r, const CustomTypes* types, const DecodeLimits& limits)
      : r_(r), types_(types), limits_(limits) {}

  bool U8(std::uint8_t& v) { return v = r_.U8(), r_.Ok(); }
  bool U16(std::uint16_t& v) { return v = r_.U16(), r_.Ok(); }
  bool I16(std::int16_t& v) { return v = r_.I16(), r_.Ok(); }
  bool I32(std::int32_t& v) { return v = r_.Zigzag32(), r_.Ok(); }
  bool Id(std::int32_t& v) {
    const std::uint32_t n = r_.Varint32();
    v = static_cast<std::int32_t>(n);
    return r_.Ok() && n <= 0x7FFFFFFFu;
  }
  bool F64(double& v) { return v = r_.F64(), r_.Ok(); }
  bool Millis(double& seconds) {
    const std::int64_t ms = r_.Zigzag();
    seconds = static_cast<double>(ms) / 1000.0;
    return r_.Ok();
  }
  bool Bool(bool& v) {
    const std::uint8_t n = r_.U8();
    v = n != 0;
    return r_.Ok() && n <= 1;
  }
  template <class E>
  bool Enum(E& v, std::uint8_t max) {
    const std::uint8_t n = r_.U8();
    v = static_cast<E>(n);
    return r_.Ok() && n <= max;
  }
  bool Str(std::string_view& s, std::size_t max) { return s = r_.Str(max), r_.Ok(); }
  bool Str(std::string& s, std::size_t max) {
    std::string_view v;
    if (!Str(v, max)) return false;
    s.assign(v);
    return true;
  }
  bool Table(PropertyTable& t) { return ValueCodec::ReadTable(r_, t, types_, limits_); }
  bool Table(TableField& t) { return Table(t.Own()); }
  bool Value(Encoded& e, EncodedKind kind) {
    const std::uint8_t* start = r_.Cursor();
    const std::size_t at = r_.Position();
    if (!r_.Ok() || !KindFits(kind, r_.Remaining() ? *start : 0xFF) || !ValueCodec::Skip(r_, limits_))
      return false;
    e = {start, r_.Position() - at};
    return true;
  }
  bool Framed(Encoded& e, EncodedKind kind) {
    const std::uint64_t n = r_.Varint(3);
    if (n > 0xFFFF) return false;
    const std::uint8_t* body = r_.Take(static_cast<std::size_t>(n));
    if (!r_.Ok()) return false;
    ByteReader sub(body, static_cast<std::size_t>(n));
    ReadStream inner(sub, types_, limits_);
    return inner.Value(e, kind) && sub.AtEnd();
  }
  template <class T, class Each>
  bool List(std::vector<T>& v, std::size_t max, Each&& each) {
    const std::uint64_t n = r_.Varint(3);
    // Every element takes at least a byte: a count beyond what is left is
    // a lie, refused before anything is reserved for it.
    if (!r_.Ok() || n > max || n > r_.Remaining()) return false;
    v.resize(static_cast<std::size_t>(n));
    for (T& x : v)
      if (!each(x)) return false;
    return true;
  }

 private:
  static bool KindFits(EncodedKind kind, std::uint8_t tag) {
    const auto array = static_cast<std::uint8_t>(ValueKind::Array);
    switch (kind) {
      case EncodedKind::AnyValue:
        return true;
      case EncodedKind::ArrayOrNull:
        return tag == array || tag == static_cast<std::uint8_t>(ValueKind::Null);
      case EncodedKind::Array:
        return tag == array;
    }
    return false;
  }
  ByteReader& r_;
  const CustomTypes* types_;
  const DecodeLimits& limits_;
};

// Counts the bytes a message would take; fails where writing would.
class MeasureStream {
 public:
  static constexpr bool kReading = false;
  explicit MeasureStream(const CustomTypes* types) : types_(types) {}

  std::size_t Size() const { return size_; }
  bool U8(std::uint8_t) { return Add(1); }
  bool U16(std::uint16_t) { return Add(2); }
  bool I16(std::int16_t) { return Add(2); }
  bool I32(std::int32_t v) { return Add(ByteWriter::ZigzagSize(v)); }
  bool Id(std::int32_t v) { return v >= 0 && Add(ByteWriter::VarintSize(static_cast<std::uint32_t>(v))); }
  bool F64(double) { return Add(8); }
  bool Millis(double seconds) { return Add(ByteWriter::ZigzagSize(TimeToMillis(seconds))); }
  bool Bool(bool) { return Add(1); }
  template <class E>
  bool Enum(E v, std::uint8_t max) {
    return static_cast<std::uint8_t>(v) <= max && Add(1);
  }
  bool Str(std::string_view s, std::size_t max) {
    return s.size() <= max && Add(ByteWriter::VarintSize(s.size()) + s.size());
  }
  bool Table(const PropertyTable& t) {
    scratch_.clear();
    ByteWriter w(scratch_);
    return ValueCodec::WriteTable(w, t, types_) && Add(scratch_.size());
  }
  bool Table(const TableField& t) { return Table(t.Get()); }
  bool Value(const Encoded& e, EncodedKind) { return Add(e.size); }
  bool Framed(const Encoded& e, EncodedKind) {
    return e.size <= 0xFFFF && Add(ByteWriter::VarintSize(e.size) + e.size);
  }
  template <class T, class Each>
  bool List(const std::vector<T>& v, std::size_t max, Each&& each) {
    if (v.size() > max || v.size() > 0xFFFF || !Add(ByteWriter::VarintSize(v.size()))) return false;
    for (const T& x : v)
      if (!each(const_cast<T&>(x))) return false;
    return true;
  }

 private:
  bool Add(std::size_t n) { return size_ += n, true; }
  const CustomTypes* types_;
  std::size_t size_ = 0;
  std::vector<std::uint8_t> scratch_;
};

}  // namespace rooms::wire
