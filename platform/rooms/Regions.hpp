#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace rooms {

// The cloud regions a client may be pointed at, each with its bit in the
// client's enabled-region set.
namespace Regions {

struct Entry {
  const char* name;
  std::uint32_t flag;
};
inline constexpr Entry kAll[] = {{"eu", 1},  {"us", 2},   {"asia", 4}, {"jp", 8},
                                 {"au", 16}, {"usw", 32}, {"sa", 64},  {"cae", 128}};
inline constexpr std::uint32_t kAllEnabled = 0xFFFFFFFFu;

// The bit of a region, 0 for a name that is not a region.
inline std::uint32_t Flag(std::string_view name) {
  for (const Entry& e : kAll)
    if (name == e.name) return e.flag;
  return 0;
}

}  // namespace Regions

// Where a region's server is: an in-process name or "host:port".
struct RegionAddress {
  std::string name;
  std::string address;
};

}  // namespace rooms
