#include "orvane/game/progression/PlayerInitRecord.hpp"

#include <algorithm>
#include <cmath>

#include "log/Log.hpp"

namespace orvane::gralmok {

namespace {
// The position as 56 bits of fixed point: x and z 20 bits over +-1024 m,
// y 16 bits over +-256 m, each under 1 cm apart.
constexpr float kHorizontalRange = 1024.0f;
constexpr float kVerticalRange = 256.0f;

std::uint64_t Quantise(float v, float range, int bits) {
  const double steps = static_cast<double>((1u << bits) - 1u);
  double t =
      (std::clamp(static_cast<double>(v), -static_cast<double>(range), static_cast<double>(range)) + range) /
      (2.0 * range);
  if (std::isnan(t)) t = 0.5;
  return static_cast<std::uint64_t>(std::llround(t * steps));
}

float Expand(std::uint64_t q, float range, int bits) {
  const double steps = static_cast<double>((1u << bits) - 1u);
  return static_cast<float>(static_cast<double>(q) / steps * 2.0 * range - range);
}

// The longest prefix of at most kMaxTextBytes that ends on a whole UTF-8 character.
std::size_t ClippedLength(const std::string& text) {
  std::size_t n = std::min(text.size(), PlayerInitRecord::kMaxTextBytes);
  if (n == text.size()) return n;
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0u) == 0x80u) --n;
  return n;
}

void PutInt(std::uint8_t* at, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(u >> (8 * i));
}

std::int32_t GetInt(const std::uint8_t* at) {
  std::uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(at[i]) << (8 * i);
  return static_cast<std::int32_t>(u);
}
}  // namespace

std::size_t PlayerInitRecord::Size() const { return kFixedSize + ClippedLength(name) + ClippedLength(skin); }

bool PlayerInitRecord::Write(std::span<std::uint8_t> bytes, std::size_t offset) const {
  if (offset > bytes.size() || bytes.size() - offset < Size()) return false;
  std::uint8_t* at = bytes.data() + offset;
  PutInt(at, ownerId);
  PutInt(at + 4, viewId);
  const std::uint64_t packed = Quantise(position.x, kHorizontalRange, 20) |
                               Quantise(position.y, kVerticalRange, 16) << 20 |
                               Quantise(position.z, kHorizontalRange, 20) << 36;
  for (int i = 0; i < 7; ++i) at[8 + i] = static_cast<std::uint8_t>(packed >> (8 * i));
  at[15] = static_cast<std::uint8_t>(gender);
  std::size_t pos = 16;
  for (const std::string* text : {&name, &skin}) {
    const std::size_t n = ClippedLength(*text);
    at[pos++] = static_cast<std::uint8_t>(n);
    std::copy_n(text->data(), n, at + pos);
    pos += n;
  }
  return true;
}

std::optional<PlayerInitRecord> PlayerInitRecord::Read(std::span<const std::uint8_t> bytes,
                                                       std::size_t offset) {
  auto truncated = [&] {
    logging::Warn("network", "PlayerInitRecord: the announcement of {} bytes is cut short; dropped",
                  bytes.size());
    return std::nullopt;
  };
  if (offset > bytes.size() || bytes.size() - offset < kFixedSize) return truncated();
  const std::uint8_t* at = bytes.data() + offset;
  const std::size_t available = bytes.size() - offset;
  PlayerInitRecord r;
  r.ownerId = GetInt(at);
  r.viewId = GetInt(at + 4);
  std::uint64_t packed = 0;
  for (int i = 0; i < 7; ++i) packed |= static_cast<std::uint64_t>(at[8 + i]) << (8 * i);
  r.position = {Expand(packed & 0xFFFFFu, kHorizontalRange, 20),
                Expand(packed >> 20 & 0xFFFFu, kVerticalRange, 16),
                Expand(packed >> 36 & 0xFFFFFu, kHorizontalRange, 20)};
  r.gender = at[15];
  std::size_t pos = 16;
  for (std::string* text : {&r.name, &r.skin}) {
    if (pos >= available) return truncated();
    const std::size_t n = at[pos++];
    if (available - pos < n) return truncated();
    text->assign(reinterpret_cast<const char*>(at + pos), n);
    pos += n;
  }
  return r;
}

}  // namespace orvane::gralmok
