#pragma once
#include <string_view>

namespace orvane::quality {

// Chooses the first quality level of a device: a listed strong model gets
// the top level, otherwise the display's size decides, one level lower on
// tablets.
class DeviceQualityDetector {
 public:
  static constexpr std::string_view kHighQualityDevicesPath = "AndroidHighQualityDevices";
  static constexpr float kTabletDiagonalInches = 6.7f;

  // 0 to 4.
  static int DetectQualityLevel();
  static bool IsTablet();
};

}  // namespace orvane::quality
