#include "orvane/game/config/FrameworkVersionConfig.hpp"

#include "orvane/common/application/VersionUtils.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(FrameworkVersionConfig);

std::array<int, 4> FrameworkVersionConfig::VersionParts() const {
  return common::VersionUtils::VersionParts(version);
}

}  // namespace orvane::gralmok
