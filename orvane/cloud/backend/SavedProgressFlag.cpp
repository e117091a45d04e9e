#include "orvane/cloud/backend/SavedProgressFlag.hpp"

#include "orvane/common/settings/CryptPrefs.hpp"

namespace orvane::cloud {

bool SavedProgressFlag::IsSet() { return common::CryptPrefs::GetInt(kKey, 0) == 1; }

void SavedProgressFlag::Store(bool set) { common::CryptPrefs::SetInt(kKey, set ? 1 : 0); }

}  // namespace orvane::cloud
