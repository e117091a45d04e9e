#pragma once
#include <cstdint>

namespace orvane::cloud {

// Which popup a cloud error is shown with; each kind selects a popup type.
enum class CloudErrorPopupKind : std::int32_t {
  Info = 0,
  Unknown = 1,
  NoInternet = 2,
  MultipleDevices = 3,
  VersionUnsupported = 4,
  CredentialsError = 5,
  PlayerDataLoadFailed = 6,
  MaintenanceBreak = 7,
};

}  // namespace orvane::cloud
