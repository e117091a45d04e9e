/*
 * Supplies the split-test document's entity id and log prefix to the inherited Read, which
 * ReadABTestConfig calls with the caller's callbacks moved in rather than copied.
 */
#pragma once
#include "orvane/cloud/loading/ConfigEntityReader.hpp"

namespace orvane::cloud {

// Reads the split-test (A/B test) configuration document.
class CloudBackendABTestConfigReader : public ConfigEntityReader {
 public:
  void ReadABTestConfig(ReadCallback onRead, ErrorCallback onError) {
    Read(std::move(onRead), std::move(onError));
  }

 protected:
  std::string IndexedId(const CloudConfig& config) const override;
  std::string_view InvalidJsonLogPrefix() const override { return "Invalid ABTest config READ JSON: "; }
};

}  // namespace orvane::cloud
