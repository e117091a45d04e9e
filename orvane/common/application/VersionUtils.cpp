/*
 * Converts versions between dotted text and a single integer that can be compared, and builds the
 * suffixes for build names. The index gives two decimal digits to each part after the first, so
 * those parts must stay within 0 to 99 to survive the way back. The other methods rest on
 * IndexVersion and VersionParts.
 */
#include "orvane/common/application/VersionUtils.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/render/Application.hpp"
#include "log/Log.hpp"

namespace orvane::common {

// "1.2.3" gives 1000000 + 20000 + 300 = 1020300. Missing parts add nothing and a fifth part is
// ignored.
int VersionUtils::IndexVersion(std::string_view version) {
  static constexpr double kWeights[] = {1000000.0, 10000.0, 100.0, 1.0};
  std::int64_t sum = 0;
  std::size_t start = 0;
  for (int i = 0; i < 4; ++i) {
    const std::size_t dot = version.find('.', start);
    const std::string_view part =
        version.substr(start, dot == std::string_view::npos ? version.npos : dot - start);
    double x = 0.0;
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), x);
    // The whole part must be a number, so "3b" counts as 0; from_chars also accepts "inf" and
    // "nan", which isfinite turns away.
    if (ec != std::errc() || end != part.data() + part.size() || !std::isfinite(x)) {
      logging::Warn("version", "Version part '{}' of '{}' is not a number; counted as 0", part, version);
      x = 0.0;
    }
    // The clamp keeps the cast to 64 bits defined and the sum of four parts far from overflow.
    sum += static_cast<std::int64_t>(std::trunc(std::clamp(x * kWeights[i], -1e15, 1e15)));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  // "3000.0" sums to 3000000000 and comes back as the largest int.
  return static_cast<int>(
      std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Conditions ask for it on every check: the text is parsed again only when
// the application's version has changed since the last call on this thread.
int VersionUtils::CurrentIndexedVersion() {
  struct Cached {
    std::string version;
    int index = 0;
    // Without this flag an empty version would match a new cache and skip IndexVersion with its
    // warning.
    bool valid = false;
  };
  thread_local Cached cached;
  const std::string& version = engine::Application::Current().version;
  if (!cached.valid || cached.version != version) {
    cached.index = IndexVersion(version);
    cached.version = version;
    cached.valid = true;
  }
  return cached.index;
}

// 1020300 gives 1, 2, 3, 0.
std::array<int, 4> VersionUtils::VersionParts(int index) {
  return {index / 1000000, (index % 1000000) / 10000, (index % 10000) / 100, index % 100};
}

std::array<int, 4> VersionUtils::VersionParts(std::string_view version) {
  return VersionParts(IndexVersion(version));
}

std::string VersionUtils::VersionFromIndex(int index) {
  const std::array<int, 4> p = VersionParts(index);
  std::string text = fmt::format("{}.{}", p[0], p[1]);
  if (p[2] != 0 || p[3] != 0) text += fmt::format(".{}", p[2]);
  if (p[3] != 0) text += fmt::format(".{}", p[3]);
  return text;
}

// With a tag all four parts are written out: "1.2" and "beta" give "1.2.0.0.beta".
std::string VersionUtils::FullVersion(std::string_view version, std::string_view additional) {
  if (additional.empty()) return std::string(version);
  std::string text;
  for (int part : VersionParts(version)) text += fmt::format("{}.", part);
  text += additional;
  return text;
}

std::string VersionUtils::PlatformName() { return "android"; }
std::string VersionUtils::PlatformSuffix() { return "_" + PlatformName(); }
std::string VersionUtils::VersionSuffix() { return fmt::format("_{}", CurrentIndexedVersion()); }

// The version comes before the platform, as in "_1020300_android"; an override replaces only the
// platform name and gets its underscore here.
std::string VersionUtils::BuildNameSuffix(bool withVersion, bool withPlatform,
                                          std::string_view platformOverride) {
  std::string suffix;
  if (withVersion) suffix += VersionSuffix();
  if (withPlatform)
    suffix += platformOverride.empty() ? PlatformSuffix() : "_" + std::string(platformOverride);
  return suffix;
}

}  // namespace orvane::common
