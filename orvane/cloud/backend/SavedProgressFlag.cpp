#include "orvane/cloud/backend/SavedProgressFlag.hpp"

#include "orvane/common/settings/CryptPrefs.hpp"

namespace orvane::cloud {

bool SavedProgressFlag::IsSet() { return common::CryptPrefs::GetInt(kKey, 0) == 1; }

// Written through at once: a flag lost to a crash decides wrongly whether the
// next start loads the player save.
void SavedProgressFlag::Store(bool set) {
  common::CryptPrefs::SetInt(kKey, set ? 1 : 0);
  common::CryptPrefs::Save();
}

}  // namespace orvane::cloud
