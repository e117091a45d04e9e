#pragma once
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace rooms {

// Appends big-endian values to a byte buffer it does not own, so one buffer
// can be reused for every packet.
class ByteWriter {
 public:
  explicit ByteWriter(std::vector<std::uint8_t>& out) : out_(out) {}

  void U8(std::uint8_t v) { out_.push_back(v); }
  void U16(std::uint16_t v) {
    out_.push_back(static_cast<std::uint8_t>(v >> 8));
    out_.push_back(static_cast<std::uint8_t>(v));
  }
  void U32(std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out_.push_back(static_cast<std::uint8_t>(v >> s));
  }
  void U64(std::uint64_t v) {
    for (int s = 56; s >= 0; s -= 8) out_.push_back(static_cast<std::uint8_t>(v >> s));
  }
  void I16(std::int16_t v) { U16(static_cast<std::uint16_t>(v)); }
  void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
  void I64(std::int64_t v) { U64(static_cast<std::uint64_t>(v)); }
  void F32(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, 4);
    U32(bits);
  }
  void F64(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, 8);
    U64(bits);
  }
  void Raw(const std::uint8_t* data, std::size_t n) { out_.insert(out_.end(), data, data + n); }
  // A string with a 16-bit length; callers keep strings under 65536 bytes.
  void Str16(std::string_view s) {
    U16(static_cast<std::uint16_t>(s.size()));
    Raw(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
  }

  std::size_t Size() const { return out_.size(); }
  // Reserves a 16-bit length at the current position; Patch16 fills it.
  std::size_t Placeholder16() {
    U16(0);
    return out_.size() - 2;
  }
  void Patch16(std::size_t at, std::uint16_t v) {
    out_[at] = static_cast<std::uint8_t>(v >> 8);
    out_[at + 1] = static_cast<std::uint8_t>(v);
  }
  void Patch32(std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out_[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
  }
  std::vector<std::uint8_t>& Buffer() { return out_; }

 private:
  std::vector<std::uint8_t>& out_;
};

}  // namespace rooms
