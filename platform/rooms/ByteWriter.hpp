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
  // Seven bits a byte, low first, the top bit set on every byte but the
  // last: a count or a length under 128 takes one byte.
  void Varint(std::uint64_t v) {
    while (v >= 0x80) {
      out_.push_back(static_cast<std::uint8_t>(v | 0x80));
      v >>= 7;
    }
    out_.push_back(static_cast<std::uint8_t>(v));
  }
  // A signed number folded so that small magnitudes of either sign are
  // short: 0, -1, 1, -2 ... become 0, 1, 2, 3 ...
  void Zigzag(std::int64_t v) {
    Varint((static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63));
  }
  static constexpr std::size_t VarintSize(std::uint64_t v) {
    std::size_t n = 1;
    for (; v >= 0x80; v >>= 7) ++n;
    return n;
  }
  static constexpr std::size_t ZigzagSize(std::int64_t v) {
    return VarintSize((static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63));
  }
  void Raw(const std::uint8_t* data, std::size_t n) { out_.insert(out_.end(), data, data + n); }
  // A string with a 16-bit length; callers keep strings under 65536 bytes.
  void Str16(std::string_view s) {
    U16(static_cast<std::uint16_t>(s.size()));
    Raw(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
  }
  // A string behind a varint length.
  void Str(std::string_view s) {
    Varint(s.size());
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
  // Reserves room for a varint length at the current position, one byte;
  // PatchVarint writes it and makes more room when the length needs it.
  // Lengths patch innermost first, so a wider one moves nothing already
  // patched.
  std::size_t PlaceholderVarint() {
    out_.push_back(0);
    return out_.size() - 1;
  }
  void PatchVarint(std::size_t at, std::uint64_t v) {
    const std::size_t n = VarintSize(v);
    if (n > 1) out_.insert(out_.begin() + static_cast<std::ptrdiff_t>(at) + 1, n - 1, std::uint8_t{0});
    for (std::size_t i = 0; i < n; ++i, v >>= 7)
      out_[at + i] = static_cast<std::uint8_t>((v & 0x7F) | (i + 1 < n ? 0x80 : 0));
  }
  void Patch32(std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out_[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
  }
  std::vector<std::uint8_t>& Buffer() { return out_; }

 private:
  std::vector<std::uint8_t>& out_;
};

}  // namespace rooms
