/*
 * Supplies the global document's entity id and log prefix to the inherited Read, which
 * ReadGlobalConfig calls with the caller's callbacks moved in, not copied.
 */
#pragma once
#include "orvane/cloud/loading/ConfigEntityReader.hpp"

namespace orvane::cloud {

// Reads the global configuration document.
class CloudBackendGlobalConfigReader : public ConfigEntityReader {
 public:
  void ReadGlobalConfig(ReadCallback onRead, ErrorCallback onError) {
    Read(std::move(onRead), std::move(onError));
  }

 protected:
  std::string IndexedId(const CloudConfig& config) const override;
  std::string_view InvalidJsonLogPrefix() const override { return "Invalid Global config READ JSON: "; }
};

}  // namespace orvane::cloud
