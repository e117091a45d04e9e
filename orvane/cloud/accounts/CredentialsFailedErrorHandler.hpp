#pragma once
#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "orvane/common/result/CloudResult.hpp"

namespace orvane::cloud {

// While enabled, takes failed e-mail logins and password-reset requests from
// the cloud error handler and shows a plain message that names the problem,
// so the player can try again. Only errors that concern the whole game (an
// unsupported version, maintenance, unreadable player data) go on to the
// special popups.
class CredentialsFailedErrorHandler : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  void ShowCredentialsError(const CloudResult& result);

 private:
  engine::CallbackId loginOverride_ = 0;
  engine::CallbackId resetOverride_ = 0;
};

}  // namespace orvane::cloud
