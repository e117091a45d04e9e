#pragma once
#include "engine/core/Component.hpp"

namespace orvane::tools {

// Put first on the root of developer-only content: in a release build the
// object is switched off and destroyed as soon as it is made, so none of
// its other components reaches its start.
//
// What counts as a development build is the build kind by default; a
// release program can be started as one (the game's --development), so the
// tools that testers use can be reached in the program players get.
class DevelopmentBuildOnly : public engine::Component {
 public:
  static constexpr bool kDevelopmentBuildKind =
#ifdef ORV_DEVELOPMENT
      true;
#else
      false;
#endif

  // Whether developer-only content stays; process-wide, set before the
  // first scene is loaded.
  static bool DevelopmentBuild();
  static void SetDevelopmentBuild(bool on);

  void OnCreate() override;
};

}  // namespace orvane::tools
