/*
 * Declares the sender for the global configuration, which only fills in the entity's type, access
 * rules, id and log prefix and leaves the sending to ConfigEntitySender.
 */
#pragma once
#include "orvane/cloud/upload/ConfigEntitySender.hpp"

namespace orvane::cloud {

// Stores the global configuration document.
class CloudBackendGlobalConfigSender : public ConfigEntitySender {
 protected:
  std::string EntityType(const CloudConfig& config) const override;
  std::string EntityAcl(const CloudConfig& config) const override;
  std::string IndexedId(const CloudConfig& config, std::string_view platform) const override;
  std::string_view InvalidListLogPrefix() const override {
    return "Invalid BlobalConfig entity list sending JSON: ";
  }
};

}  // namespace orvane::cloud
