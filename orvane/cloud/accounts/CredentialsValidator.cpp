/*
 * Checks an e-mail and password against two regular expressions and a length rule, stopping at the
 * first rule that fails. The checks nest: the one for a new account runs the credentials check,
 * which runs the e-mail check, so a later rule only sees input that passed the earlier ones. Every
 * path writes result, success included, so a stale value from the caller never survives.
 */
#include "orvane/cloud/accounts/CredentialsValidator.hpp"

#include <cstddef>

#include "log/Log.hpp"
#include "text/Regex.hpp"
#include "text/Utf8Edit.hpp"

namespace orvane::cloud {
namespace {

// Word characters are Unicode aware, so "józef@żółw.pl" is an e-mail.
constexpr std::string_view kEmailPattern = R"(^[\w._-]+@[\w._-]+\.[a-z0-9]+$)";
// Printable ASCII from '!' to '~': no blank and nothing outside ASCII.
constexpr std::string_view kPasswordPattern = R"(^[!-~]+$)";

text::Regex CompileRule(std::string_view pattern, text::RegexOptions options) {
  text::RegexCompileResult compiled = text::Regex::Compile(pattern, options);
  if (!compiled)
    logging::Error("cloud", "credential rule {} does not compile: {}", pattern, compiled.error->ToString());
  return compiled.regex;  // an invalid rule matches nothing, so nothing is accepted
}

const text::Regex& EmailRule() {
  // Compiled on the first call and kept, so a rule that does not compile is logged once and not
  // per check.
  static const text::Regex rule = CompileRule(kEmailPattern, text::RegexOptions::IgnoreCase);
  return rule;
}

const text::Regex& PasswordRule() {
  static const text::Regex rule = CompileRule(kPasswordPattern, text::RegexOptions::None);
  return rule;
}

}  // namespace

bool CredentialsValidator::ValidateEmail(std::string_view email, CredentialsValidationResult& result) {
  if (!EmailRule().IsMatch(email)) {
    result = CredentialsValidationResult::MailIncorrectFormat;
    return false;
  }
  result = CredentialsValidationResult::Correct;
  return true;
}

bool CredentialsValidator::ValidateCredentials(std::string_view email, std::string_view password,
                                               CredentialsValidationResult& result) {
  if (!ValidateEmail(email, result)) return false;
  // Counted as the password screens count it, in UTF-16 units.
  if (text::Utf16UnitCount(password) < static_cast<std::size_t>(MinPasswordLength)) {
    // The length comes before the pattern, so a short password with forbidden characters is
    // reported as too short. "żółw1" takes 8 bytes in UTF-8 but counts as 5 units, which is below
    // 6.
    result = CredentialsValidationResult::PasswordToShort;
    return false;
  }
  // "abc def" has 7 units and passes the length rule, but fails here because a blank lies just
  // below '!'.
  if (!PasswordRule().IsMatch(password)) {
    result = CredentialsValidationResult::PasswordIncorrectFormat;
    return false;
  }
  result = CredentialsValidationResult::Correct;
  return true;
}

bool CredentialsValidator::ValidateCredentialsOnCreate(std::string_view email, std::string_view password,
                                                       std::string_view repeatedPassword,
                                                       CredentialsValidationResult& result) {
  if (!ValidateCredentials(email, password, result)) return false;
  if (password != repeatedPassword) {
    result = CredentialsValidationResult::PasswordsDoNotMatch;
    return false;
  }
  result = CredentialsValidationResult::Correct;
  return true;
}

}  // namespace orvane::cloud
