#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonDataAsset.hpp"

namespace orvane::gralmok {

// The version of the framework the game is built on ("1.2.3").
class FrameworkVersionConfig : public common::SingletonDataAsset<FrameworkVersionConfig> {
 public:
  static constexpr std::string_view kPath = "Configs/FrameworkVersionConfig";
  static FrameworkVersionConfig* Instance() { return LoadInstance(kPath); }

  const std::string& Version() const { return version; }
  // The version's parts, most significant first (1.2.3 gives 1, 2, 3, 0).
  std::array<int, 4> VersionParts() const;

  std::string version;

  ENGINE_FIELDS(FrameworkVersionConfig, version)
};

}  // namespace orvane::gralmok
