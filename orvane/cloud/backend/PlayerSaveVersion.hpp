#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "text/Json.hpp"

namespace orvane::cloud {

// Which version of the account's player save (the backend counts the writes
// of each entity) this device's save grew from. Every upload names it, and
// the backend refuses one that is not the version it holds: another device
// saved since, and writing over that save would throw its progress away (a
// purchase, a finished game). At a start or resume the account's save wins
// over the device's copy whenever it is newer than the version the copy grew
// from, however the two devices' clocks date them.
//
// Kept in the stored settings beside the device copy, with the profile it
// belongs to: another profile's version says nothing about this one's save.
// The version that the last read of the account's save found is kept in the
// world's memory for the import that follows the read.
class PlayerSaveVersion {
 public:
  // Nothing is known: the write is not checked.
  static constexpr std::int64_t kUnknown = -1;
  // The account had no save: only a first write goes through.
  static constexpr std::int64_t kNoSave = 0;
  static constexpr std::string_view kKey = "playerSaveVersion";

  // The profile the backend client is signed in with (or last was), empty when none.
  static std::string CurrentProfile();
  // The version kept for `profileId`, kUnknown when none is kept for it or
  // the entry cannot be read.
  static std::int64_t Stored(std::string_view profileId);
  // kUnknown removes the entry.
  static void Store(std::string_view profileId, std::int64_t version);

  // What the last read of the account's save found; kUnknown before one and
  // while one is under way.
  static std::int64_t LastRead();
  static void SetLastRead(std::int64_t version);

  // The version a backend answer about the player's entity names
  // ("data": {"version": n}); kNoSave for "data": null, kUnknown when the
  // answer names none.
  static std::int64_t FromAnswer(const text::Json& answer);
};

}  // namespace orvane::cloud
