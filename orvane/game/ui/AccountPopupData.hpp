#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "orvane/cloud/accounts/CredentialsValidationResult.hpp"
#include "orvane/common/result/CloudResult.hpp"

namespace orvane::gralmok {

// The panel the account management popup opens on.
enum class AccountPopupTab : std::int32_t { FirstTab = 0, Create = 1, Login = 2, Logged = 3, Restore = 4 };

// What a caller tells the account management popup to open: the popup acts
// on `FirstTab` (its first panel) and on `Create` (the creation panel with
// the error, the validation result and the three texts filled in).
struct AccountPopupData {
  AccountPopupData() = default;
  AccountPopupData(AccountPopupTab tab, std::optional<cloud::CloudResult> cloudError,
                   cloud::CredentialsValidationResult validationResult, std::string email,
                   std::string password, std::string passwordRepeat)
      : tab(tab),
        cloudError(std::move(cloudError)),
        validationResult(validationResult),
        email(std::move(email)),
        password(std::move(password)),
        passwordRepeat(std::move(passwordRepeat)) {}

  AccountPopupTab tab = AccountPopupTab::FirstTab;
  std::optional<cloud::CloudResult> cloudError;
  cloud::CredentialsValidationResult validationResult = cloud::CredentialsValidationResult::Correct;
  std::string email;
  std::string password;
  std::string passwordRepeat;
};

}  // namespace orvane::gralmok
