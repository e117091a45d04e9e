#pragma once
#include <string>
#include <string_view>

namespace orvane::common {

// The application's version and build tag, a data asset at
// "Configs/GlobalAppConfig". Writing the version keeps its index in step and
// the other way round.
class GlobalAppConfig {
 public:
  static constexpr std::string_view kResourcePath = "Configs/GlobalAppConfig";

  // The current world's config: the asset when it loads, else an empty one.
  static GlobalAppConfig& Instance();

  const std::string& Name() const { return name; }

  const std::string& Version() const { return version; }
  void SetVersion(std::string_view value);
  int IndexedVersion() const { return indexedVersion; }
  void SetIndexedVersion(int value);
  const std::string& VersionAdditionalString() const { return versionAdditionalString; }
  void SetVersionAdditionalString(std::string_view value) { versionAdditionalString = value; }
  std::string FullVersion() const;
  int IOSAppID() const { return iOSAppID; }
  void SetIOSAppID(int value) { iOSAppID = value; }

  // Fields as the asset names them.
  std::string name;
  std::string version;
  int indexedVersion = 0;
  std::string versionAdditionalString;
  int iOSAppID = 0;
};

}  // namespace orvane::common
