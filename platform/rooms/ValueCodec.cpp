/*
 * Turns boxed values into tagged bytes and back, and can step over an encoded value without
 * building it. Writing recurses from Write through the array and table bodies; reading recurses
 * from ReadAt, and skipping from SkipAt, under the same limits. One element counter is passed by
 * reference through a whole tree, while depth grows by one per nested container. Reads prefer to
 * refill what the output already holds, so a value decoded repeatedly can keep its memory. After a
 * false result the reader stands somewhere inside the value and the output may be half replaced.
 */
#include "rooms/ValueCodec.hpp"

#include <bit>
#include <climits>

#include "log/Log.hpp"
#include "rooms/Printable.hpp"
#include "rooms/PropertyTable.hpp"

namespace rooms {
namespace {
// Largest count or length, 65535, for strings, keys, arrays, tables and custom payloads. Plain
// byte arrays have their own, larger bound.
constexpr std::size_t kMax16 = 0xFFFF;
// Custom is the last kind, number 15, so this is 16. A kind added after it would have to be named
// here, and would move the tag for true.
constexpr std::uint8_t kKindCount = static_cast<std::uint8_t>(ValueKind::Custom) + 1;
constexpr std::uint8_t kCustomTag = static_cast<std::uint8_t>(ValueKind::Custom);
// A bool is its tag alone: the Bool kind's tag for false, this one for true.
constexpr std::uint8_t kTrueTag = kKindCount;
constexpr std::uint8_t kBoolTag = static_cast<std::uint8_t>(ValueKind::Bool);
}  // namespace

// Bool is handled before the tag is written because its value lives in the tag; the other kinds
// write their number and then a body.
bool ValueCodec::Write(ByteWriter& w, const Value& v, const CustomTypes* types) {
  const ValueKind kind = v.Kind();
  if (kind == ValueKind::Bool) {
    w.U8(*v.As<bool>() ? kTrueTag : kBoolTag);
    return true;
  }
  w.U8(static_cast<std::uint8_t>(kind));
  switch (kind) {
    case ValueKind::Null:
    case ValueKind::Bool:
      return true;
    case ValueKind::Byte:
      w.U8(*v.As<std::uint8_t>());
      return true;
    case ValueKind::Short:
      w.Zigzag(*v.As<std::int16_t>());
      return true;
    case ValueKind::Int:
      w.Zigzag(*v.As<std::int32_t>());
      return true;
    case ValueKind::Long:
      w.Zigzag(*v.As<std::int64_t>());
      return true;
    case ValueKind::Float:
      w.F32(*v.As<float>());
      return true;
    case ValueKind::Double:
      w.F64(*v.As<double>());
      return true;
    case ValueKind::String: {
      const std::string& s = *v.As<std::string>();
      if (s.size() > kMax16) return false;
      w.Str(s);
      return true;
    }
    case ValueKind::Bytes: {
      const Bytes& b = *v.As<Bytes>();
      if (b.size() > 0xFFFFFFFFu) return false;
      w.Varint(b.size());
      w.Raw(b.data(), b.size());
      return true;
    }
    case ValueKind::Vector2: {
      const auto& p = *v.As<glm::vec2>();
      w.F32(p.x);
      w.F32(p.y);
      return true;
    }
    case ValueKind::Vector3: {
      const auto& p = *v.As<glm::vec3>();
      w.F32(p.x);
      w.F32(p.y);
      w.F32(p.z);
      return true;
    }
    case ValueKind::Quaternion: {
      // Components go out by name as x, y, z, w, so the wire order does not depend on how glm lays
      // out or constructs a quaternion. Read must keep the same order.
      const auto& q = *v.As<glm::quat>();
      w.F32(q.x);
      w.F32(q.y);
      w.F32(q.z);
      w.F32(q.w);
      return true;
    }
    case ValueKind::Array:
      return WriteArrayBody(w, *v.As<Value::Array>(), types);
    case ValueKind::Table:
      return WriteTableBody(w, *v.AsTable(), types);
    case ValueKind::Custom: {
      const CustomValue& c = *v.AsCustom();
      w.U8(c.code);
      // Without an object the carried bytes go out as they are, so a peer can pass on a type it
      // does not know, even with a null registry.
      if (!c.object.has_value()) {
        if (c.bytes.size() > kMax16) return false;
        w.Varint(c.bytes.size());
        w.Raw(c.bytes.data(), c.bytes.size());
        return true;
      }
      if (!types) return false;
      // The length is known only after the type has written itself, so a one-byte gap is left and
      // patched. The type appends straight to the writer's buffer, and the size check confirms its
      // reported count: with the gap at 10 and n of 5, the size must be 16. A wrong count would
      // misframe everything that follows.
      const std::size_t at = w.PlaceholderVarint();
      const long n = types->Write(c.code, c.object, w.Buffer());
      if (n < 0 || static_cast<std::size_t>(n) > kMax16 || w.Size() - at - 1 != static_cast<std::size_t>(n))
        return false;
      w.PatchVarint(at, static_cast<std::size_t>(n));
      return true;
    }
  }
  return false;
}

// Starts a fresh element budget and depth 0 for this tree. What out holds beforehand matters only
// as memory to reuse.
bool ValueCodec::Read(ByteReader& r, Value& out, const CustomTypes* types, const DecodeLimits& limits) {
  std::uint32_t elements = 0;
  return ReadAt(r, out, types, limits, 0, elements);
}

bool ValueCodec::ReadAt(ByteReader& r, Value& out, const CustomTypes* types, const DecodeLimits& limits,
                        std::uint32_t depth, std::uint32_t& elements) {
  // Containers count as well as their contents, so an array of three ints uses four elements. This
  // caps the total work however the nesting is arranged.
  if (++elements > limits.maxElements) return false;
  const std::uint8_t tag = r.U8();
  // Rejects tags above 16 before the cast below, so the switch sees only real kinds.
  if (!r.Ok() || tag > kTrueTag) return false;
  if (tag == kTrueTag) {
    out = Value(true);
    return true;
  }
  switch (static_cast<ValueKind>(tag)) {
    case ValueKind::Null:
      out = Value();
      return true;
    case ValueKind::Bool:
      out = Value(false);
      return true;
    case ValueKind::Byte:
      out = Value(r.U8());
      return r.Ok();
    case ValueKind::Short: {
      // Decoded at full width and then range checked, since a direct cast would wrap: 40000 is
      // refused instead of turning into -25536.
      const std::int64_t v = r.Zigzag();
      if (v < INT16_MIN || v > INT16_MAX) return false;
      out = Value(static_cast<std::int16_t>(v));
      return r.Ok();
    }
    case ValueKind::Int: {
      const std::int32_t v = r.Zigzag32();
      out = Value(v);
      return r.Ok();
    }
    case ValueKind::Long: {
      const std::int64_t v = r.Zigzag();
      out = Value(v);
      return r.Ok();
    }
    case ValueKind::Float:
      out = Value(r.F32());
      return r.Ok();
    case ValueKind::Double:
      out = Value(r.F64());
      return r.Ok();
    case ValueKind::String: {
      const std::string_view s = r.Str(limits.maxStringLength);
      if (!r.Ok()) return false;
      if (auto* kept = std::get_if<std::string>(&out.v_)) {
        kept->assign(s);  // in the room of the string it replaces
        return true;
      }
      out = Value(std::string(s));
      return true;
    }
    case ValueKind::Bytes: {
      const std::uint32_t n = r.Varint32();
      // The limit is tested before taking the bytes, and the copy is made only once Take has found
      // them all, so a false length allocates nothing.
      if (!r.Ok() || n > limits.maxBytesLength) return false;
      const std::uint8_t* p = r.Take(n);
      if (!r.Ok()) return false;
      // With a capacity of 64, a run of 100 bytes reserves 128. std::bit_ceil on 32 bits needs n
      // to be at most 2^31, so maxBytesLength must stay within that.
      if (auto* kept = std::get_if<Bytes>(&out.v_)) {
        // In the room of the bytes they replace; a longer run takes room to
        // grow into, so bytes that grow a little each turn soon stop
        // needing more.
        if (kept->capacity() < n) kept->reserve(std::bit_ceil(n));
        kept->assign(p, p + n);
        return true;
      }
      out = Value(Bytes(p, p + n));
      return true;
    }
    case ValueKind::Vector2: {
      glm::vec2 v;
      v.x = r.F32();
      v.y = r.F32();
      out = Value(v);
      return r.Ok();
    }
    case ValueKind::Vector3: {
      glm::vec3 v;
      v.x = r.F32();
      v.y = r.F32();
      v.z = r.F32();
      out = Value(v);
      return r.Ok();
    }
    case ValueKind::Quaternion: {
      glm::quat q;
      q.x = r.F32();
      q.y = r.F32();
      q.z = r.F32();
      q.w = r.F32();
      out = Value(q);
      return r.Ok();
    }
    case ValueKind::Array: {
      // The outermost container is at depth 0, so a maxDepth of 8 admits eight nested containers
      // and refuses a ninth. ReadArrayBody has no such check and relies on this one.
      if (depth >= limits.maxDepth) return false;
      // Into the array `out` holds, if it holds one: its room and that of
      // its elements is used again.
      if (auto* kept = std::get_if<Value::Array>(&out.v_))
        return ReadArrayBody(r, *kept, types, limits, depth, elements);
      // Built aside, so a failure here leaves out's old value of another kind in place.
      Value::Array a;
      if (!ReadArrayBody(r, a, types, limits, depth, elements)) return false;
      out = Value(std::move(a));
      return true;
    }
    case ValueKind::Table: {
      // Always a new table, because one that out holds is const and may be shared with other
      // values. The depth check is inside ReadTableBody.
      PropertyTable t;
      if (!ReadTableBody(r, t, types, limits, depth, elements)) return false;
      out = Value(std::move(t));
      return true;
    }
    case ValueKind::Custom: {
      bool refused = false;
      // Standing alone or inside an array, a refused custom value fails the whole read; only a
      // table can drop the entry and go on.
      return ReadCustom(r, out, types, refused) && !refused;
    }
  }
  return false;
}

// Separates two failures: false means the reader's position can no longer be relied on, while true
// with refused set means r already stands after the payload and can continue.
bool ValueCodec::ReadCustom(ByteReader& r, Value& out, const CustomTypes* types, bool& refused) {
  const std::uint8_t code = r.U8();
  const std::uint32_t n = r.Varint32();
  // Also makes the casts of n to 16 bits below lossless.
  if (n > kMax16) return false;
  const std::uint8_t* p = r.Take(n);
  if (!r.Ok()) return false;
  if (types && types->Has(code)) {
    // The type reads from its own reader over just these n bytes, so it cannot run into the next
    // value. Taking them from r first is what lets a refused value be stepped over.
    ByteReader sub(p, n);
    // Into the object `out` holds when nobody else does and it is of the
    // same code: a stream read every turn then allocates nothing.
    if (auto* kept = std::get_if<std::shared_ptr<const CustomValue>>(&out.v_);
        kept && *kept && kept->use_count() == 1 && (*kept)->code == code && (*kept)->object.has_value()) {
      // The cast is legal because each custom value is created as a non-const object and only then
      // shared as const. Being the sole owner means no other value sees the change.
      auto* c = const_cast<CustomValue*>(kept->get());
      if (types->ReadInto(code, sub, static_cast<std::uint16_t>(n), c->object) && sub.Ok()) return true;
      // The failed attempt may have used up some of the payload, so the full read starts again
      // from its first byte.
      sub = ByteReader(p, n);
    }
    std::optional<std::any> object = types->Read(code, sub, static_cast<std::uint16_t>(n));
    refused = !object || !sub.Ok();
    if (!refused) out = Value::CustomAny(code, std::move(*object));
    return true;
  }
  // With no registry, or none that knows this code, the payload is kept undecoded and Write can
  // send it again unchanged.
  out = Value::CustomBytes(code, Bytes(p, p + n));
  return true;
}

// Adds entries to t one by one, so on failure those already read remain in it. Callers hand in an
// empty table.
bool ValueCodec::ReadTableBody(ByteReader& r, PropertyTable& t, const CustomTypes* types,
                               const DecodeLimits& limits, std::uint32_t depth, std::uint32_t& elements) {
  if (depth >= limits.maxDepth) return false;
  const std::uint32_t n = r.Varint32();
  // A key and a value take at least two bytes.
  if (!r.Ok() || n > kMax16 || n > r.Remaining() / 2) return false;
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::string_view key = r.Str(limits.maxStringLength);
    if (!r.Ok()) return false;
    Value v;
    // Peeks at the tag without consuming it, as ReadAt must still find it there for other kinds.
    // The Remaining test guards the dereference when the key ended the buffer.
    if (r.Remaining() > 0 && *r.Cursor() == kCustomTag) {
      // A custom value its type does not read is skipped with its entry,
      // not the whole table: its bytes are framed, so the rest still reads,
      // and one player's bad value leaves the others' state readable.
      if (++elements > limits.maxElements) return false;
      // ReadCustom expects the tag to be gone already. This path bypasses ReadAt, hence the
      // element count taken just above.
      r.U8();
      bool refused = false;
      if (!ReadCustom(r, v, types, refused)) return false;
      if (refused) {
        logging::Warn("rooms", "property {} skipped: its custom value does not read as its type",
                      Printable{key});
        continue;
      }
    } else if (!ReadAt(r, v, types, limits, depth + 1, elements)) {
      return false;
    }
    t.Set(key, std::move(v));
  }
  return true;
}

bool ValueCodec::ReadArrayBody(ByteReader& r, Value::Array& out, const CustomTypes* types,
                               const DecodeLimits& limits, std::uint32_t depth, std::uint32_t& elements) {
  const std::uint32_t n = r.Varint32();
  // Each element takes at least one byte, so a count beyond what is left
  // is a lie; checking first keeps the reservation honest.
  if (!r.Ok() || n > kMax16 || n > r.Remaining()) return false;
  // Safe to size only after the check above: with 10 bytes left, a claimed count of 11 is refused.
  // Resizing instead of clearing keeps the old elements, whose strings, bytes and arrays ReadAt
  // then refills; new slots start as null.
  out.resize(n);
  for (std::uint32_t i = 0; i < n; ++i)
    if (!ReadAt(r, out[i], types, limits, depth + 1, elements)) return false;
  return true;
}

// Each key is checked before it is written, and the first failure stops the loop, leaving the
// count and earlier entries in the writer.
bool ValueCodec::WriteTableBody(ByteWriter& w, const PropertyTable& t, const CustomTypes* types) {
  if (t.Size() > kMax16) return false;
  w.Varint(t.Size());
  for (const auto& e : t) {
    if (e.key.size() > kMax16) return false;
    w.Str(e.key);
    if (!Write(w, e.value, types)) return false;
  }
  return true;
}

bool ValueCodec::WriteArrayBody(ByteWriter& w, const Value::Array& a, const CustomTypes* types) {
  if (a.size() > kMax16) return false;
  w.Varint(a.size());
  for (const Value& e : a)
    if (!Write(w, e, types)) return false;
  return true;
}

bool ValueCodec::WriteTable(ByteWriter& w, const PropertyTable& t, const CustomTypes* types) {
  // Checked before the tag goes out, so an oversized table writes nothing. The body repeats the
  // test because Write reaches it directly.
  if (t.Size() > kMax16) return false;
  w.U8(static_cast<std::uint8_t>(ValueKind::Table));
  return WriteTableBody(w, t, types);
}

bool ValueCodec::ReadTable(ByteReader& r, PropertyTable& out, const CustomTypes* types,
                           const DecodeLimits& limits) {
  out.Clear();
  const std::uint8_t tag = r.U8();
  if (!r.Ok() || tag != static_cast<std::uint8_t>(ValueKind::Table)) return false;
  // Starts at one to count the table itself, as ReadAt would, so the limit bites at the same point
  // as through Read.
  std::uint32_t elements = 1;
  return ReadTableBody(r, out, types, limits, 0, elements);
}

bool ValueCodec::WriteArray(ByteWriter& w, const Value::Array& a, const CustomTypes* types) {
  if (a.size() > kMax16) return false;
  w.U8(static_cast<std::uint8_t>(ValueKind::Array));
  return WriteArrayBody(w, a, types);
}

bool ValueCodec::ReadArray(ByteReader& r, Value::Array& out, const CustomTypes* types,
                           const DecodeLimits& limits) {
  const std::uint8_t tag = r.U8();
  // Null is accepted as an empty array. A failed tag read also empties out but returns false,
  // whereas any other wrong tag leaves out as it was.
  if (!r.Ok() || tag == static_cast<std::uint8_t>(ValueKind::Null)) {
    out.clear();
    return r.Ok();
  }
  // Over what `out` holds: elements read again take the room of the old.
  if (tag != static_cast<std::uint8_t>(ValueKind::Array)) return false;
  std::uint32_t elements = 1;
  return ReadArrayBody(r, out, types, limits, 0, elements);
}

bool ValueCodec::Skip(ByteReader& r, const DecodeLimits& limits) {
  std::uint32_t elements = 0;
  return SkipAt(r, limits, 0, elements);
}

// Must follow ReadAt's layout and limits case by case, or a payload passed here could fail to
// decode later. Custom values are the exception: only their framing is checked, so a registered
// type may still refuse one.
bool ValueCodec::SkipAt(ByteReader& r, const DecodeLimits& limits, std::uint32_t depth,
                        std::uint32_t& elements) {
  if (++elements > limits.maxElements) return false;
  const std::uint8_t tag = r.U8();
  if (!r.Ok() || tag > kTrueTag) return false;
  if (tag == kTrueTag) return true;
  switch (static_cast<ValueKind>(tag)) {
    case ValueKind::Null:
    case ValueKind::Bool:
      return true;
    case ValueKind::Byte:
      return r.Skip(1);
    // A varint's width is not known beforehand, so it has to be decoded to be stepped over, and
    // the range test matches the one in ReadAt.
    case ValueKind::Short: {
      const std::int64_t v = r.Zigzag();
      return r.Ok() && v >= INT16_MIN && v <= INT16_MAX;
    }
    case ValueKind::Int:
      r.Zigzag32();
      return r.Ok();
    case ValueKind::Long:
      r.Zigzag();
      return r.Ok();
    case ValueKind::Float:
      return r.Skip(4);
    case ValueKind::Double:
      return r.Skip(8);
    case ValueKind::String:
      r.Str(limits.maxStringLength);
      return r.Ok();
    case ValueKind::Bytes: {
      const std::uint32_t n = r.Varint32();
      if (!r.Ok() || n > limits.maxBytesLength) return false;
      return r.Skip(n);
    }
    case ValueKind::Vector2:
      return r.Skip(8);
    case ValueKind::Vector3:
      return r.Skip(12);
    case ValueKind::Quaternion:
      return r.Skip(16);
    case ValueKind::Array: {
      if (depth >= limits.maxDepth) return false;
      const std::uint32_t n = r.Varint32();
      if (!r.Ok() || n > kMax16 || n > r.Remaining()) return false;
      for (std::uint32_t i = 0; i < n; ++i)
        if (!SkipAt(r, limits, depth + 1, elements)) return false;
      return true;
    }
    case ValueKind::Table: {
      if (depth >= limits.maxDepth) return false;
      const std::uint32_t n = r.Varint32();
      // Division by two reflects the smallest entry, a one-byte key length and a one-byte tag: 9
      // bytes left allow at most 4 entries.
      if (!r.Ok() || n > kMax16 || n > r.Remaining() / 2) return false;
      for (std::uint32_t i = 0; i < n; ++i) {
        r.Str(limits.maxStringLength);
        if (!r.Ok() || !SkipAt(r, limits, depth + 1, elements)) return false;
      }
      return true;
    }
    case ValueKind::Custom: {
      r.U8();
      const std::uint32_t n = r.Varint32();
      return r.Ok() && n <= kMax16 && r.Skip(n);
    }
  }
  return false;
}

}  // namespace rooms
