#pragma once
#include <cstdint>

namespace orvane::cloud {

// Why an e-mail or a password was refused by the credential rules.
enum class CredentialsValidationResult : std::int32_t {
  Correct = 0,
  MailIncorrectFormat = 1,
  PasswordToShort = 2,
  PasswordIncorrectFormat = 3,
  PasswordsDoNotMatch = 4,
};

}  // namespace orvane::cloud
