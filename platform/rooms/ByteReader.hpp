#pragma once
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace rooms {

// Reads big-endian values from a byte span without ever reading past its
// end. A read that does not fit marks the reader failed and yields zero;
// callers check Ok() once after a group of reads.
class ByteReader {
 public:
  ByteReader() = default;
  ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool Ok() const { return ok_; }
  void Fail() { ok_ = false; }
  std::size_t Position() const { return pos_; }
  std::size_t Remaining() const { return ok_ ? size_ - pos_ : 0; }
  bool AtEnd() const { return pos_ == size_; }
  const std::uint8_t* Cursor() const { return data_ + pos_; }

  bool Need(std::size_t n) {
    if (!ok_ || n > size_ - pos_) {
      ok_ = false;
      return false;
    }
    return true;
  }
  std::uint8_t U8() {
    if (!Need(1)) return 0;
    return data_[pos_++];
  }
  std::uint16_t U16() {
    if (!Need(2)) return 0;
    const std::uint16_t v = static_cast<std::uint16_t>((data_[pos_] << 8) | data_[pos_ + 1]);
    pos_ += 2;
    return v;
  }
  std::uint32_t U32() {
    if (!Need(4)) return 0;
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | data_[pos_ + i];
    pos_ += 4;
    return v;
  }
  std::uint64_t U64() {
    if (!Need(8)) return 0;
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v = (v << 8) | data_[pos_ + i];
    pos_ += 8;
    return v;
  }
  std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
  std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
  std::int64_t I64() { return static_cast<std::int64_t>(U64()); }
  float F32() {
    const std::uint32_t bits = U32();
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
  }
  double F64() {
    const std::uint64_t bits = U64();
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
  }
  // A varint (see ByteWriter::Varint) of at most `maxBytes` bytes; a longer
  // one, or one that ends early, fails the reader. A value written longer
  // than it needs (a zero high byte) is refused too, so every number has
  // one encoding.
  std::uint64_t Varint(std::size_t maxBytes = 10) {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < maxBytes; ++i) {
      const std::uint8_t b = U8();
      if (!ok_) return 0;
      if (i == 9 && b > 1) break;
      v |= static_cast<std::uint64_t>(b & 0x7F) << (7 * i);
      if (!(b & 0x80)) {
        if (i > 0 && b == 0) break;
        return v;
      }
    }
    ok_ = false;
    return 0;
  }
  // A varint that must fit 32 bits.
  std::uint32_t Varint32() {
    const std::uint64_t v = Varint(5);
    if (v > 0xFFFFFFFFull) {
      ok_ = false;
      return 0;
    }
    return static_cast<std::uint32_t>(v);
  }
  std::int64_t Zigzag() {
    const std::uint64_t v = Varint();
    return static_cast<std::int64_t>((v >> 1) ^ (~(v & 1) + 1));
  }
  std::int32_t Zigzag32() {
    const std::int64_t v = Zigzag();
    if (v < INT32_MIN || v > INT32_MAX) {
      ok_ = false;
      return 0;
    }
    return static_cast<std::int32_t>(v);
  }
  // A span of n bytes, or null when they are not there.
  const std::uint8_t* Take(std::size_t n) {
    if (!Need(n)) return nullptr;
    const std::uint8_t* p = data_ + pos_;
    pos_ += n;
    return p;
  }
  bool Skip(std::size_t n) { return Take(n) != nullptr || n == 0; }
  // A 16-bit-length string no longer than maxLength.
  std::string_view Str16(std::size_t maxLength) {
    const std::uint16_t n = U16();
    if (n > maxLength) {
      ok_ = false;
      return {};
    }
    const std::uint8_t* p = Take(n);
    return p ? std::string_view(reinterpret_cast<const char*>(p), n) : std::string_view();
  }
  // A string behind a varint length, no longer than maxLength.
  std::string_view Str(std::size_t maxLength) {
    const std::uint64_t n = Varint();
    if (!ok_ || n > maxLength) {
      ok_ = false;
      return {};
    }
    const std::uint8_t* p = Take(static_cast<std::size_t>(n));
    return p ? std::string_view(reinterpret_cast<const char*>(p), static_cast<std::size_t>(n))
             : std::string_view();
  }

 private:
  const std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

}  // namespace rooms
