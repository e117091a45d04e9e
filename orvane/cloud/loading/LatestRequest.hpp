#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "baas/Client.hpp"
#include "engine/core/Ref.hpp"
#include "orvane/common/result/CloudResult.hpp"

namespace orvane::cloud {

// The callbacks of a reader's latest request. A new request replaces them,
// and the backend's answers to an earlier request are dropped rather than
// handed to the new request's callbacks.
template <class ReadCallback>
class LatestRequest {
 public:
  using ErrorCallback = std::function<void(const CloudResult&)>;

  // Replaces the callbacks; the backend client's callbacks for the new
  // request, which pass its answers to `owner`'s handlers while it is the
  // latest and `owner` lives.
  template <class Owner>
  std::pair<baas::SuccessCallback, baas::FailureCallback> Begin(
      Owner* owner, ReadCallback onRead, ErrorCallback onError, void (Owner::*answered)(const std::string&),
      void (Owner::*failed)(int, int, const std::string&)) {
    onRead_ = std::move(onRead);
    onError_ = std::move(onError);
    const std::uint64_t id = ++id_;
    engine::Ref<Owner> self(owner);
    auto latest = [self, id]() -> Owner* {
      Owner* o = self.Get();
      return o && o->Request().id_ == id ? o : nullptr;
    };
    return {[latest, answered](const std::string& response) {
              if (Owner* o = latest()) (o->*answered)(response);
            },
            [latest, failed](int status, int reasonCode, const std::string& errorText) {
              if (Owner* o = latest()) (o->*failed)(status, reasonCode, errorText);
            }};
  }

  // Copies run: a callback may start the next request, which replaces them.
  template <class... Args>
  void Succeed(Args&&... args) const {
    if (ReadCallback run = onRead_) run(std::forward<Args>(args)...);
  }
  void Fail(const CloudResult& result) const {
    if (ErrorCallback run = onError_) run(result);
  }

 private:
  std::uint64_t id_ = 0;
  ReadCallback onRead_;
  ErrorCallback onError_;
};

// The failure of a read that found no backend client to send it.
inline CloudResult NoBackendClient() {
  return CloudResult(CloudResult::CloudResultType::Orvane, "no backend client is installed", 0);
}

}  // namespace orvane::cloud
