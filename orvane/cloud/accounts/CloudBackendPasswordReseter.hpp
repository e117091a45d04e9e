#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.hpp"
#include "orvane/common/result/CloudResult.hpp"

namespace orvane::cloud {

// Asks the backend to mail a password reset for an e-mail account. Sent
// without checking the connection first: the request needs no session.
class CloudBackendPasswordReseter : public engine::Component {
 public:
  using SuccessCallback = std::function<void()>;
  using ErrorCallback = std::function<void(const CloudResult&)>;

  void ResetPassword(const std::string& email, SuccessCallback onSuccess, ErrorCallback onError);

 private:
  SuccessCallback onSuccess_;
  ErrorCallback onError_;
};

}  // namespace orvane::cloud
