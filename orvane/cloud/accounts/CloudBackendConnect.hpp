#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "orvane/common/result/CloudResult.hpp"

namespace orvane::cloud {

// Connects the world's backend client and authenticates the player: by the
// e-mail login kept on the device when there is one, else anonymously with
// the device's stored identity. Lives on the backend controller's object;
// the document loaders and senders call Connect before their requests.
//
// One request at a time: a second Connect before the first has answered
// replaces the first one's callbacks and starts no second authentication, so
// the first one's answer goes, once, to the second.
class CloudBackendConnect : public engine::Component {
 public:
  static constexpr std::string_view LogFilter = "Cloud";
  static constexpr std::string_view UserEmailLoginKey = "user_email_login";
  static constexpr std::string_view UserEmailPasswordKey = "user_email_password";

  using SuccessCallback = std::function<void()>;
  using ErrorCallback = std::function<void(const CloudResult&)>;

  // Succeeds at once when connected; otherwise initialises the client when
  // needed and authenticates. An e-mail given here is a login of an existing
  // account, never the creation of one: a mistyped address must fail rather
  // than open a new, empty account.
  void Connect(SuccessCallback onSuccess, ErrorCallback onError,
               std::optional<std::string> email = std::nullopt,
               std::optional<std::string> password = std::nullopt);
  // A new authentication now, even when connected, with the e-mail and
  // password of the last Connect.
  void ForceReconnect(SuccessCallback onSuccess, ErrorCallback onError);
  // The internet is reachable (as the platform reports it now) and the cloud
  // status counts the client as connected.
  bool IsConnected() const;
  void Disconnect();
  void InitializeCloudBackend();
  // Drops the e-mail and password kept from the last Connect, so that a
  // reconnect after a logout does not log back into the account just left.
  void ForgetKeptLogin();
  // The backend client sends what is queued now instead of at the next frame.
  void EndMessageAndForceSend();

  // The login kept on the device (see StoredLogin).
  static std::string GetEmailUsername();
  static std::string GetEmailPassword();
  static void SetStoredUsername(std::optional<std::string_view> email);
  static void SetStoredPassword(std::optional<std::string_view> password);
  static bool HasLoggedInBefore();
  static bool HasTriedToLogAsEmail();
  static void resetStoredProfileIds();
  static void ResetStoredProfileIdsAndAuthTypes();

  // The backend client's answers to the two authentications.
  void OnSuccess_AuthenticateAnonymous(const std::string& response);
  void OnError_AuthenticateAnonymous(int status, int reasonCode, const std::string& errorText);
  void OnSuccess_AuthenticateEmail(const std::string& response);
  void OnError_AuthenticateEmail(int status, int reasonCode, const std::string& errorText);

  float AnonymousRetryCount() const { return anonymousRetryCount_; }

 private:
  void StartConnection();
  void Authenticate(bool internetReachable);
  void AuthenticateAnonymously();
  void AuthenticateByEmail(const std::string& email, const std::string& password, bool createIfMissing);
  void OnAuthenticated(const std::string& response, bool byEmail);
  void Fail(const CloudResult& result);

  float anonymousRetryCount_ = 0;
  bool authenticating_ = false;
  std::optional<std::string> email_;
  std::optional<std::string> password_;
  SuccessCallback onSuccess_;
  ErrorCallback onError_;
};

}  // namespace orvane::cloud
