#pragma once
#include <functional>
#include <string_view>

#include "orvane/common/core/Seam.hpp"
#include "web/Reachability.hpp"

namespace orvane::network {

// What the internet check asks of the platform: how the device says it is
// connected, and one request to an address within a time-out. The web
// client answers by default; tests install a fake in their world.
class IInternetProbe : public common::Seam<IInternetProbe> {
 public:
  using Done = std::function<void(bool answered)>;
  virtual ~IInternetProbe() = default;
  virtual web::Reachability InternetReachability() = 0;
  // `done` runs later on the main thread, true when the address answered
  // with success before the time-out. Never blocks.
  virtual void Request(std::string_view url, float timeoutSeconds, Done done) = 0;
};

}  // namespace orvane::network
