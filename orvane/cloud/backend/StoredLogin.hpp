#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace orvane::cloud {

// What the device keeps of its backend login between runs: the e-mail login
// of the account last logged in or created here (in the encrypted stored
// settings, each change committed at once), and the backend client's own
// profile id, anonymous id and authentication type. Reads give empty texts
// when nothing is kept or no backend client is installed.
class StoredLogin {
 public:
  static constexpr std::string_view UserEmailLoginKey = "user_email_login";
  static constexpr std::string_view UserEmailPasswordKey = "user_email_password";

  static std::string GetEmailUsername();
  static std::string GetEmailPassword();
  // With no value the entry is deleted.
  static void SetStoredUsername(std::optional<std::string_view> email);
  static void SetStoredPassword(std::optional<std::string_view> password);
  static bool HasStoredUsername();

  // The backend client's stored ids.
  static std::string GetStoredProfileId();
  static std::string GetStoredAnonymousId();
  static std::string GetStoredAuthenticationType();
  // A stored profile id, else anonymous id, else authentication type is kept.
  static bool HasLoggedInBefore();
  // The stored authentication type is "email" or "Email".
  static bool HasTriedToLogAsEmail();
  // The stored profile id, then the stored anonymous id.
  static void resetStoredProfileIds();
  // Both ids, the authentication type and the e-mail login.
  static void ResetStoredProfileIdsAndAuthTypes();
};

}  // namespace orvane::cloud
