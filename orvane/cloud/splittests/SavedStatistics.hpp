#pragma once
#include <cstdint>
#include <string_view>

#include "orvane/common/services/CommonSaveHolder.hpp"

namespace orvane::cloud {

// Reads of the common save's game statistics for conditions and milestones.
// A read never adds a counter: a name the save lacks (a condition on an
// unknown variable, a milestone before the first report) reads as 0 and
// leaves the save as it was.
struct SavedStatistics {
  static constexpr std::string_view kTotal = "total";

  // The loaded common save, or null before one is loaded.
  static common::CommonSaveHolder* Save();
  // The counter of that group, sub-group and name, or null.
  static const common::Statistic* Find(common::GameplayStatistics& statistics, std::string_view outer,
                                       std::string_view inner, std::string_view name);
  // The counter's value in that save (the loaded one when none is given); 0
  // when it or the save is absent.
  static std::int64_t Read(common::CommonSaveHolder* save, std::string_view outer, std::string_view inner,
                           std::string_view name);
  static std::int64_t Read(std::string_view outer, std::string_view inner, std::string_view name) {
    return Read(Save(), outer, inner, name);
  }
  // The same, taken as a 32-bit counter: its low 32 bits.
  static int ReadInt(common::CommonSaveHolder* save, std::string_view outer, std::string_view inner,
                     std::string_view name) {
    return static_cast<int>(static_cast<std::uint32_t>(Read(save, outer, inner, name)));
  }
  static int ReadInt(std::string_view outer, std::string_view inner, std::string_view name) {
    return ReadInt(Save(), outer, inner, name);
  }
};

}  // namespace orvane::cloud
