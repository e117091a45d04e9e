#pragma once
#include <string_view>

namespace orvane::cloud {

// The device's marker that a finished cloud sequence stored a player save, so
// the next start loads it instead of starting fresh. Kept in the encrypted
// stored settings; only exactly 1 reads as set.
class SavedProgressFlag {
 public:
  static constexpr std::string_view kKey = "udanySejf";
  static bool IsSet();
  static void Store(bool set);
};

}  // namespace orvane::cloud
