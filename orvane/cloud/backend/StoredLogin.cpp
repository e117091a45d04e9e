/*
 * Joins two stores: the e-mail login sits in the encrypted settings and is reached directly, while
 * the ids and the authentication type belong to the backend client. The client is looked up anew
 * in each call, so without one the reads are empty and the resets of its values do nothing.
 */
#include "orvane/cloud/backend/StoredLogin.hpp"

#include "orvane/cloud/backend/BackendClient.hpp"
#include "orvane/common/settings/CryptPrefs.hpp"

namespace orvane::cloud {
namespace {

using common::CryptPrefs;

// A login lost to a crash would make the next start anonymous, on another
// profile, so every change is written through at once.
void Store(std::string_view key, std::optional<std::string_view> value) {
  // An empty text is still a value and is stored; only nullopt deletes the key.
  if (value)
    CryptPrefs::SetString(key, *value);
  else
    CryptPrefs::DeleteKey(key);
  CryptPrefs::Save();
}

}  // namespace

std::string StoredLogin::GetEmailUsername() { return CryptPrefs::GetString(UserEmailLoginKey, ""); }
std::string StoredLogin::GetEmailPassword() { return CryptPrefs::GetString(UserEmailPasswordKey, ""); }
void StoredLogin::SetStoredUsername(std::optional<std::string_view> email) {
  Store(UserEmailLoginKey, email);
}
void StoredLogin::SetStoredPassword(std::optional<std::string_view> password) {
  Store(UserEmailPasswordKey, password);
}
bool StoredLogin::HasStoredUsername() { return CryptPrefs::HasKey(UserEmailLoginKey); }

std::string StoredLogin::GetStoredProfileId() {
  baas::Client* client = BackendClient::Current();
  return client ? client->GetStoredProfileId() : std::string();
}

std::string StoredLogin::GetStoredAnonymousId() {
  baas::Client* client = BackendClient::Current();
  return client ? client->GetStoredAnonymousId() : std::string();
}

std::string StoredLogin::GetStoredAuthenticationType() {
  baas::Client* client = BackendClient::Current();
  return client ? client->GetStoredAuthenticationType() : std::string();
}

bool StoredLogin::HasLoggedInBefore() {
  return !GetStoredProfileId().empty() || !GetStoredAnonymousId().empty() ||
         !GetStoredAuthenticationType().empty();
}

// Exactly these two spellings match; EMAIL, for one, reads as false.
bool StoredLogin::HasTriedToLogAsEmail() {
  const std::string type = GetStoredAuthenticationType();
  return type == "email" || type == "Email";
}

// The authentication type stays, so HasLoggedInBefore can still be true after this.
void StoredLogin::resetStoredProfileIds() {
  if (baas::Client* client = BackendClient::Current()) {
    client->ResetStoredProfileId();
    client->ResetStoredAnonymousId();
  }
}

// The e-mail entries are deleted even when no client is installed, since they do not depend on it.
void StoredLogin::ResetStoredProfileIdsAndAuthTypes() {
  resetStoredProfileIds();
  if (baas::Client* client = BackendClient::Current()) client->ResetStoredAuthenticationType();
  SetStoredUsername(std::nullopt);
  SetStoredPassword(std::nullopt);
}

}  // namespace orvane::cloud
