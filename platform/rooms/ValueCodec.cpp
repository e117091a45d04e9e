#include "rooms/ValueCodec.hpp"

#include "log/Log.hpp"
#include "rooms/Printable.hpp"
#include "rooms/PropertyTable.hpp"

namespace rooms {
namespace {
constexpr std::size_t kMax16 = 0xFFFF;
constexpr std::uint8_t kKindCount = static_cast<std::uint8_t>(ValueKind::Custom) + 1;
constexpr std::uint8_t kCustomTag = static_cast<std::uint8_t>(ValueKind::Custom);
}  // namespace

bool ValueCodec::Write(ByteWriter& w, const Value& v, const CustomTypes* types) {
  const ValueKind kind = v.Kind();
  w.U8(static_cast<std::uint8_t>(kind));
  switch (kind) {
    case ValueKind::Null:
      return true;
    case ValueKind::Bool:
      w.U8(*v.As<bool>() ? 1 : 0);
      return true;
    case ValueKind::Byte:
      w.U8(*v.As<std::uint8_t>());
      return true;
    case ValueKind::Short:
      w.I16(*v.As<std::int16_t>());
      return true;
    case ValueKind::Int:
      w.I32(*v.As<std::int32_t>());
      return true;
    case ValueKind::Long:
      w.I64(*v.As<std::int64_t>());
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
      w.Str16(s);
      return true;
    }
    case ValueKind::Bytes: {
      const Bytes& b = *v.As<Bytes>();
      if (b.size() > 0xFFFFFFFFu) return false;
      w.U32(static_cast<std::uint32_t>(b.size()));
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
      if (!c.object.has_value()) {
        if (c.bytes.size() > kMax16) return false;
        w.U16(static_cast<std::uint16_t>(c.bytes.size()));
        w.Raw(c.bytes.data(), c.bytes.size());
        return true;
      }
      if (!types) return false;
      const std::size_t at = w.Placeholder16();
      const long n = types->Write(c.code, c.object, w.Buffer());
      if (n < 0 || static_cast<std::size_t>(n) > kMax16) return false;
      w.Patch16(at, static_cast<std::uint16_t>(n));
      return true;
    }
  }
  return false;
}

bool ValueCodec::Read(ByteReader& r, Value& out, const CustomTypes* types, const DecodeLimits& limits) {
  std::uint32_t elements = 0;
  return ReadAt(r, out, types, limits, 0, elements);
}

bool ValueCodec::ReadAt(ByteReader& r, Value& out, const CustomTypes* types, const DecodeLimits& limits,
                        std::uint32_t depth, std::uint32_t& elements) {
  if (++elements > limits.maxElements) return false;
  const std::uint8_t tag = r.U8();
  if (!r.Ok() || tag >= kKindCount) return false;
  switch (static_cast<ValueKind>(tag)) {
    case ValueKind::Null:
      out = Value();
      return true;
    case ValueKind::Bool: {
      const std::uint8_t b = r.U8();
      if (b > 1) return false;
      out = Value(b == 1);
      return r.Ok();
    }
    case ValueKind::Byte:
      out = Value(r.U8());
      return r.Ok();
    case ValueKind::Short:
      out = Value(r.I16());
      return r.Ok();
    case ValueKind::Int:
      out = Value(r.I32());
      return r.Ok();
    case ValueKind::Long:
      out = Value(r.I64());
      return r.Ok();
    case ValueKind::Float:
      out = Value(r.F32());
      return r.Ok();
    case ValueKind::Double:
      out = Value(r.F64());
      return r.Ok();
    case ValueKind::String: {
      const std::string_view s = r.Str16(limits.maxStringLength);
      if (!r.Ok()) return false;
      out = Value(std::string(s));
      return true;
    }
    case ValueKind::Bytes: {
      const std::uint32_t n = r.U32();
      if (!r.Ok() || n > limits.maxBytesLength) return false;
      const std::uint8_t* p = r.Take(n);
      if (!r.Ok()) return false;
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
      if (depth >= limits.maxDepth) return false;
      Value::Array a;
      if (!ReadArrayBody(r, a, types, limits, depth, elements)) return false;
      out = Value(std::move(a));
      return true;
    }
    case ValueKind::Table: {
      PropertyTable t;
      if (!ReadTableBody(r, t, types, limits, depth, elements)) return false;
      out = Value(std::move(t));
      return true;
    }
    case ValueKind::Custom: {
      bool refused = false;
      return ReadCustom(r, out, types, refused) && !refused;
    }
  }
  return false;
}

bool ValueCodec::ReadCustom(ByteReader& r, Value& out, const CustomTypes* types, bool& refused) {
  const std::uint8_t code = r.U8();
  const std::uint16_t n = r.U16();
  const std::uint8_t* p = r.Take(n);
  if (!r.Ok()) return false;
  if (types && types->Has(code)) {
    ByteReader sub(p, n);
    std::optional<std::any> object = types->Read(code, sub, n);
    refused = !object || !sub.Ok();
    if (!refused) out = Value::CustomAny(code, std::move(*object));
    return true;
  }
  out = Value::CustomBytes(code, Bytes(p, p + n));
  return true;
}

bool ValueCodec::ReadTableBody(ByteReader& r, PropertyTable& t, const CustomTypes* types,
                               const DecodeLimits& limits, std::uint32_t depth, std::uint32_t& elements) {
  if (depth >= limits.maxDepth) return false;
  const std::uint16_t n = r.U16();
  // A key and a value take at least three bytes.
  if (!r.Ok() || n > r.Remaining() / 3) return false;
  for (std::uint16_t i = 0; i < n; ++i) {
    const std::string_view key = r.Str16(limits.maxStringLength);
    if (!r.Ok()) return false;
    Value v;
    if (r.Remaining() > 0 && *r.Cursor() == kCustomTag) {
      // A custom value its type does not read is skipped with its entry,
      // not the whole table: its bytes are framed, so the rest still reads,
      // and one player's bad value leaves the others' state readable.
      if (++elements > limits.maxElements) return false;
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
  const std::uint16_t n = r.U16();
  // Each element takes at least one byte, so a count beyond what is left
  // is a lie; checking first keeps the reservation honest.
  if (!r.Ok() || n > r.Remaining()) return false;
  out.resize(n);
  for (std::uint16_t i = 0; i < n; ++i)
    if (!ReadAt(r, out[i], types, limits, depth + 1, elements)) return false;
  return true;
}

bool ValueCodec::WriteTableBody(ByteWriter& w, const PropertyTable& t, const CustomTypes* types) {
  if (t.Size() > kMax16) return false;
  w.U16(static_cast<std::uint16_t>(t.Size()));
  for (const auto& e : t) {
    if (e.key.size() > kMax16) return false;
    w.Str16(e.key);
    if (!Write(w, e.value, types)) return false;
  }
  return true;
}

bool ValueCodec::WriteArrayBody(ByteWriter& w, const Value::Array& a, const CustomTypes* types) {
  if (a.size() > kMax16) return false;
  w.U16(static_cast<std::uint16_t>(a.size()));
  for (const Value& e : a)
    if (!Write(w, e, types)) return false;
  return true;
}

bool ValueCodec::WriteTable(ByteWriter& w, const PropertyTable& t, const CustomTypes* types) {
  if (t.Size() > kMax16) return false;
  w.U8(static_cast<std::uint8_t>(ValueKind::Table));
  return WriteTableBody(w, t, types);
}

bool ValueCodec::ReadTable(ByteReader& r, PropertyTable& out, const CustomTypes* types,
                           const DecodeLimits& limits) {
  out.Clear();
  const std::uint8_t tag = r.U8();
  if (!r.Ok() || tag != static_cast<std::uint8_t>(ValueKind::Table)) return false;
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
  out.clear();
  const std::uint8_t tag = r.U8();
  if (!r.Ok()) return false;
  if (tag == static_cast<std::uint8_t>(ValueKind::Null)) return true;
  if (tag != static_cast<std::uint8_t>(ValueKind::Array)) return false;
  std::uint32_t elements = 1;
  return ReadArrayBody(r, out, types, limits, 0, elements);
}

bool ValueCodec::Skip(ByteReader& r, const DecodeLimits& limits) {
  std::uint32_t elements = 0;
  return SkipAt(r, limits, 0, elements);
}

bool ValueCodec::SkipAt(ByteReader& r, const DecodeLimits& limits, std::uint32_t depth,
                        std::uint32_t& elements) {
  if (++elements > limits.maxElements) return false;
  const std::uint8_t tag = r.U8();
  if (!r.Ok() || tag >= kKindCount) return false;
  switch (static_cast<ValueKind>(tag)) {
    case ValueKind::Null:
      return true;
    case ValueKind::Bool:
      return r.U8() <= 1 && r.Ok();
    case ValueKind::Byte:
      return r.Skip(1);
    case ValueKind::Short:
      return r.Skip(2);
    case ValueKind::Int:
      return r.Skip(4);
    case ValueKind::Long:
      return r.Skip(8);
    case ValueKind::Float:
      return r.Skip(4);
    case ValueKind::Double:
      return r.Skip(8);
    case ValueKind::String:
      r.Str16(limits.maxStringLength);
      return r.Ok();
    case ValueKind::Bytes: {
      const std::uint32_t n = r.U32();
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
      const std::uint16_t n = r.U16();
      if (!r.Ok() || n > r.Remaining()) return false;
      for (std::uint16_t i = 0; i < n; ++i)
        if (!SkipAt(r, limits, depth + 1, elements)) return false;
      return true;
    }
    case ValueKind::Table: {
      if (depth >= limits.maxDepth) return false;
      const std::uint16_t n = r.U16();
      if (!r.Ok() || n > r.Remaining() / 3) return false;
      for (std::uint16_t i = 0; i < n; ++i) {
        r.Str16(limits.maxStringLength);
        if (!r.Ok() || !SkipAt(r, limits, depth + 1, elements)) return false;
      }
      return true;
    }
    case ValueKind::Custom: {
      r.U8();
      const std::uint16_t n = r.U16();
      return r.Ok() && r.Skip(n);
    }
  }
  return false;
}

}  // namespace rooms
