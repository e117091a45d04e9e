#pragma once
#include "engine/core/Component.hpp"

namespace orvane::tools {

// Put first on the root of developer-only content: in a release build the
// object is switched off and destroyed as soon as it is made, so none of
// its other components reaches its start.
class DevelopmentBuildOnly : public engine::Component {
 public:
  static constexpr bool kDevelopmentBuild =
#ifdef ORV_DEVELOPMENT
      true;
#else
      false;
#endif

  void OnCreate() override;
};

}  // namespace orvane::tools
