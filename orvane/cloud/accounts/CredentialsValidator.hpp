#pragma once
#include <string_view>

#include "orvane/cloud/accounts/CredentialsValidationResult.hpp"

namespace orvane::cloud {

// The rules an e-mail and a password must meet before they go to the
// backend. Each check answers true when the input is accepted and says why
// through `result`; the first failing rule wins.
class CredentialsValidator {
 public:
  static constexpr int MinPasswordLength = 6;

  static bool ValidateEmail(std::string_view email, CredentialsValidationResult& result);
  static bool ValidateCredentials(std::string_view email, std::string_view password,
                                  CredentialsValidationResult& result);
  static bool ValidateCredentialsOnCreate(std::string_view email, std::string_view password,
                                          std::string_view repeatedPassword,
                                          CredentialsValidationResult& result);
};

}  // namespace orvane::cloud
