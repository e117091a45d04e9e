#pragma once
#include <string>
#include <string_view>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::common {

// The application's version and build tag, a data asset at
// "Configs/GlobalAppConfig". Writing the version keeps its index in step and
// the other way round.
class GlobalAppConfig : public engine::Asset {
 public:
  static constexpr std::string_view kResourcePath = "Configs/GlobalAppConfig";

  // The current world's config: the asset when it loads, else an empty one.
  static GlobalAppConfig& Instance();

  const std::string& Name() const { return name_; }

  const std::string& Version() const { return version_; }
  void SetVersion(std::string_view value);
  int IndexedVersion() const { return indexedVersion_; }
  void SetIndexedVersion(int value);
  const std::string& VersionAdditionalString() const { return versionAdditionalString_; }
  void SetVersionAdditionalString(std::string_view value) { versionAdditionalString_ = value; }
  std::string FullVersion() const;
  int IOSAppID() const { return iOSAppID_; }
  void SetIOSAppID(int value) { iOSAppID_ = value; }

 private:
  std::string name_;
  std::string version_;
  int indexedVersion_ = 0;
  std::string versionAdditionalString_;
  int iOSAppID_ = 0;

  ENGINE_FIELDS(GlobalAppConfig, version_, indexedVersion_, versionAdditionalString_, iOSAppID_)
};

}  // namespace orvane::common
