/*
 * Checks the e-mail and password rules with one table that serves three functions. Each row gives
 * the result of the full check with a repeated password, and the test derives from it what the
 * check without repetition and the check of the e-mail alone have to return. The rules run in the
 * order e-mail, length, characters, repetition, and the first failure decides the result.
 */
#include <gtest/gtest.h>

#include "orvane/cloud/accounts/CredentialsValidator.hpp"

namespace orvane::cloud {
namespace {

using R = CredentialsValidationResult;

// The rows mark the edges of the rules. "five5" with 5 characters is too short and "secret" with 6
// is enough. Length counts characters, not bytes: "äöü" fails for its length, while "äöüäöü" is
// long enough and fails for its letters instead.
struct Case {
  const char* email;
  const char* password;
  const char* repeated;
  R result;
};

// Every rule in order; the first failing one names the result.
const Case kCases[] = {
    {"ann@example.com", "secret", "secret", R::Correct},
    {"ANN.Smith@EXAMPLE.COM", "secret", "secret", R::Correct},
    {"józef_ż-1@żółw.pl", "s3cr3t!", "s3cr3t!", R::Correct},
    {"ann@exa_mple.c0m", "~!@#$%^&*()", "~!@#$%^&*()", R::Correct},
    {"ann@example.c-m", "secret", "secret", R::MailIncorrectFormat},
    {"ann@example", "secret", "secret", R::MailIncorrectFormat},
    {"@example.com", "secret", "secret", R::MailIncorrectFormat},
    {"ann example@example.com", "secret", "secret", R::MailIncorrectFormat},
    {"ann@example.com.", "secret", "secret", R::MailIncorrectFormat},
    {"", "secret", "secret", R::MailIncorrectFormat},
    {"ann@example.c-m", "abc", "abc", R::MailIncorrectFormat},  // e-mail first, password wrong too
    {"ann@example.com", "five5", "five5", R::PasswordToShort},
    {"ann@example.com", "", "", R::PasswordToShort},
    {"ann@example.com", "äöü", "äöü", R::PasswordToShort},  // 3 characters, 6 bytes
    {"ann@example.com", "sec ret", "sec ret", R::PasswordIncorrectFormat},
    {"ann@example.com", "secrét", "secrét", R::PasswordIncorrectFormat},
    {"ann@example.com", "secret\t", "secret\t", R::PasswordIncorrectFormat},
    {"ann@example.com", "äöüäöü", "äöüäöü", R::PasswordIncorrectFormat},
    {"ann@example.com", "secret", "Secret", R::PasswordsDoNotMatch},
    {"ann@example.com", "secret", "secret ", R::PasswordsDoNotMatch},
};

TEST(CredentialsValidator, RulesInOrderFirstFailureWins) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.email) + " / " + c.password + " / " + c.repeated);
    R onCreate = R::Correct;
    EXPECT_EQ(CredentialsValidator::ValidateCredentialsOnCreate(c.email, c.password, c.repeated, onCreate),
              c.result == R::Correct);
    EXPECT_EQ(onCreate, c.result);
    // Without the repetition the match rule is never reached.
    const R withoutRepeat = c.result == R::PasswordsDoNotMatch ? R::Correct : c.result;
    // Starts from a value this check is not expected to return, so a call that leaves the result
    // unwritten is noticed.
    R login = R::PasswordsDoNotMatch;
    EXPECT_EQ(CredentialsValidator::ValidateCredentials(c.email, c.password, login),
              withoutRepeat == R::Correct);
    EXPECT_EQ(login, withoutRepeat);
    R mail = R::PasswordsDoNotMatch;
    // The e-mail check knows nothing of passwords, so a row such as "five5", which fails for its
    // length, expects Correct here.
    const bool mailOk = c.result != R::MailIncorrectFormat;
    EXPECT_EQ(CredentialsValidator::ValidateEmail(c.email, mail), mailOk);
    EXPECT_EQ(mail, mailOk ? R::Correct : R::MailIncorrectFormat);
  }
}

}  // namespace
}  // namespace orvane::cloud
