#pragma once
#include <cstdint>
#include <string_view>

namespace orvane::cloud {

// Why an e-mail or a password was refused by the credential rules.
enum class CredentialsValidationResult : std::int32_t {
  Correct = 0,
  MailIncorrectFormat = 1,
  PasswordToShort = 2,
  PasswordIncorrectFormat = 3,
  PasswordsDoNotMatch = 4,
};

// The value's name, as log lines and developer screens show it.
inline std::string_view ValidationName(CredentialsValidationResult v) {
  switch (v) {
    case CredentialsValidationResult::Correct:
      return "Correct";
    case CredentialsValidationResult::MailIncorrectFormat:
      return "MailIncorrectFormat";
    case CredentialsValidationResult::PasswordToShort:
      return "PasswordToShort";
    case CredentialsValidationResult::PasswordIncorrectFormat:
      return "PasswordIncorrectFormat";
    case CredentialsValidationResult::PasswordsDoNotMatch:
      return "PasswordsDoNotMatch";
  }
  return "Unknown";
}

}  // namespace orvane::cloud
