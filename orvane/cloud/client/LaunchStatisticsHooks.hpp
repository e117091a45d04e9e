#pragma once
#include "engine/core/Component.hpp"
#include "orvane/common/values/SerializedDateTime.hpp"

namespace orvane::cloud {

// What the cloud client tells the launch statistics around the split-test
// assignment of every start and resume. The statistics component derives
// from it and sits on the cloud client's object or below it; the bases do
// nothing, so a layer without statistics still starts.
class LaunchStatisticsHooks : public engine::Component {
 public:
  virtual void UpdateDuringStartPreABParsing() {}
  virtual void UpdateDuringResumePreABParsing() {}
  // `time`: the backend's time online, the device's time offline.
  virtual void UpdateDuringStartPostABParsing(const common::SerializedDateTime& /*time*/) {}
  virtual void UpdateDuringResumePostABParsing(const common::SerializedDateTime& /*time*/) {}
};

}  // namespace orvane::cloud
