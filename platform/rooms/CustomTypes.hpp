#pragma once
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <typeindex>
#include <vector>

#include "rooms/ByteReader.hpp"
#include "rooms/Value.hpp"

namespace rooms {

// The registry of custom wire types: a type, its one-byte code, and the pair
// of operations that turn an object into bytes and back. Every peer of a
// room registers the same codes. A type's bytes travel with a 16-bit length,
// so one object encodes to at most 65535 bytes.
class CustomTypes {
 public:
  // Appends the object's bytes to `out` and returns how many it wrote.
  template <class T>
  using Writer = std::function<std::uint16_t(std::vector<std::uint8_t>& out, const T& object)>;
  // Reads an object from exactly `length` bytes; the reader cannot see past
  // them. Returns nothing when the bytes do not form an object.
  template <class T>
  using Reader = std::function<std::optional<T>(ByteReader& in, std::uint16_t length)>;

  // Registers (or replaces) T under `code`. Returns false for a code taken by
  // another type.
  template <class T>
  bool Register(std::uint8_t code, Writer<T> writer, Reader<T> reader) {
    Entry& e = entries_[code];
    if (e.used && e.type != std::type_index(typeid(T))) return false;
    e.used = true;
    e.type = std::type_index(typeid(T));
    e.write = [writer = std::move(writer)](std::vector<std::uint8_t>& out, const std::any& object) -> long {
      const T* t = std::any_cast<T>(&object);
      if (!t) return -1;
      const std::size_t before = out.size();
      writer(out, *t);
      return static_cast<long>(out.size() - before);
    };
    e.read = [reader](ByteReader& in, std::uint16_t length) -> std::optional<std::any> {
      std::optional<T> t = reader(in, length);
      if (!t) return std::nullopt;
      return std::any(std::move(*t));
    };
    e.readInto = [reader = std::move(reader)](ByteReader& in, std::uint16_t length, std::any& object) {
      T* kept = std::any_cast<T>(&object);
      if (!kept) return false;
      std::optional<T> t = reader(in, length);
      if (!t) return false;
      *kept = std::move(*t);
      return true;
    };
    return true;
  }

  bool Has(std::uint8_t code) const { return entries_[code].used; }
  // A value of T under the code it was registered with; null when T is not
  // registered.
  template <class T>
  Value Box(T object) const {
    for (std::size_t c = 0; c < entries_.size(); ++c)
      if (entries_[c].used && entries_[c].type == std::type_index(typeid(T)))
        return Value::Custom(static_cast<std::uint8_t>(c), std::move(object));
    return Value();
  }

  // Appends the bytes of a custom object; -1 when its code is not registered
  // or the object is not of the registered type.
  long Write(std::uint8_t code, const std::any& object, std::vector<std::uint8_t>& out) const;
  std::optional<std::any> Read(std::uint8_t code, ByteReader& in, std::uint16_t length) const;
  // Reads into an object already of the code's type, in place; false (the
  // object then unspecified) when it is of another type or the bytes do not
  // form an object.
  bool ReadInto(std::uint8_t code, ByteReader& in, std::uint16_t length, std::any& object) const;

 private:
  struct Entry {
    bool used = false;
    std::type_index type = std::type_index(typeid(void));
    std::function<long(std::vector<std::uint8_t>&, const std::any&)> write;
    std::function<std::optional<std::any>(ByteReader&, std::uint16_t)> read;
    std::function<bool(ByteReader&, std::uint16_t, std::any&)> readInto;
  };
  std::array<Entry, 256> entries_;
};

}  // namespace rooms
