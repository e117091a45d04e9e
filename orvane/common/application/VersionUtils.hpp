#pragma once
#include <array>
#include <string>
#include <string_view>

namespace orvane::common {

// Dotted versions and their numeric index: 1.2.3 is 1020300, two decimal
// digits per part, four parts at most.
class VersionUtils {
 public:
  static int IndexVersion(std::string_view version);
  // IndexVersion of the running application's version (the build's own, not
  // the GlobalAppConfig asset's).
  static int CurrentIndexedVersion();
  // 1020300 -> "1.2.3", 1000000 -> "1.0", 1020004 -> "1.2.0.4".
  static std::string VersionFromIndex(int index);
  static std::array<int, 4> VersionParts(int index);
  static std::array<int, 4> VersionParts(std::string_view version);
  // version, or every part followed by "." and then `additional` (1.2.3.0.b).
  static std::string FullVersion(std::string_view version, std::string_view additional);
  static std::string PlatformName();
  static std::string PlatformSuffix();
  static std::string VersionSuffix();
  static std::string BuildNameSuffix(bool withVersion, bool withPlatform, std::string_view platformOverride);
};

}  // namespace orvane::common
