// Developer-only content kept or dropped for as long as the switch lives,
// then as it was.
#pragma once
#include "orvane/tools/controller/DevelopmentBuildOnly.hpp"

namespace shipped_content {

class DevelopmentBuildSwitch {
 public:
  explicit DevelopmentBuildSwitch(bool on) : was_(orvane::tools::DevelopmentBuildOnly::DevelopmentBuild()) {
    orvane::tools::DevelopmentBuildOnly::SetDevelopmentBuild(on);
  }
  ~DevelopmentBuildSwitch() { orvane::tools::DevelopmentBuildOnly::SetDevelopmentBuild(was_); }
  DevelopmentBuildSwitch(const DevelopmentBuildSwitch&) = delete;
  DevelopmentBuildSwitch& operator=(const DevelopmentBuildSwitch&) = delete;

 private:
  bool was_;
};

}  // namespace shipped_content
