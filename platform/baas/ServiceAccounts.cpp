// Accounts: sign-ins, identities, passwords and player names.
#include <sodium.h>

#include <charconv>

#include "baas/Service.hpp"
#include "baas/ServiceInternal.hpp"
#include "log/Log.hpp"

namespace baas {

using nlohmann::json;

std::int64_t VersionNumber(std::string_view version) {
  if (version.empty()) return -1;
  std::int64_t weights[4] = {1000000, 10000, 100, 1};
  std::int64_t total = 0;
  std::size_t part = 0;
  std::size_t pos = 0;
  while (pos <= version.size() && part < 4) {
    const std::size_t dot = version.find('.', pos);
    const std::string_view piece =
        version.substr(pos, dot == std::string_view::npos ? std::string_view::npos : dot - pos);
    std::int64_t v = 0;
    auto [p, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), v);
    if (ec != std::errc() || p != piece.data() + piece.size() || v < 0 || v > 99) return -1;
    total += v * weights[part++];
    if (dot == std::string_view::npos) break;
    pos = dot + 1;
  }
  return total;
}

int Service::NewAbTestingId() const {
  if (!def_.abTestingId) return static_cast<int>(randombytes_uniform(100));
  const int id = def_.abTestingId();
  if (id >= 0 && id < 100) return id;
  logging::Warn("baas", "a split-test number of {} is outside 0 to 99; a random one is drawn", id);
  return static_cast<int>(randombytes_uniform(100));
}

std::string Service::CheckClient(const json& d) const {
  std::string appId;
  std::string version;
  std::string failure;
  if (!ReadString(d, "appId", limit::kMaxAppId, true, appId, failure)) return failure;
  if (!ReadString(d, "appVersion", limit::kMaxShortText, false, version, failure)) return failure;
  if (appId != def_.appId) return Fail(reason::kInvalidAppId, "unknown application id");
  if (!def_.minimumAppVersion.empty()) {
    const std::int64_t have = VersionNumber(version);
    if (have < VersionNumber(def_.minimumAppVersion)) {
      json extra = json::object();
      if (!def_.upgradeAppId.empty()) extra["upgradeAppId"] = def_.upgradeAppId;
      return FailureText(status::kForbidden, reason::kAppVersionUnsupported,
                         "this version of the application is no longer supported", extra);
    }
  }
  return {};
}

std::string Service::AuthenticateAnonymous(Context& ctx, const Message& m) {
  const json& d = m.data;
  if (std::string bad = CheckClient(d); !bad.empty()) return bad;
  std::string anonymousId;
  std::string storedProfileId;
  std::string failure;
  if (!ReadName(d, "anonymousId", limit::kMaxAnonymousId, anonymousId, failure)) return failure;
  bool forceCreate = true;
  SessionArgs args;
  if (!ReadString(d, "profileId", limit::kMaxProfileId, false, storedProfileId, failure) ||
      !ReadBool(d, "forceCreate", true, forceCreate, failure) || !ReadSessionArgs(d, args, failure)) {
    return failure;
  }

  auto identity = storage_->FindIdentity(IdentityKind::Anonymous, anonymousId);
  if (identity) {
    if (!storedProfileId.empty() && storedProfileId != identity->profileId) {
      return Fail(reason::kSwitchingProfiles, "the stored profile does not own this anonymous id");
    }
    return StartSession(ctx, identity->profileId, false, args, "anonymous");
  }
  if (!storedProfileId.empty()) {
    return Fail(reason::kSwitchingProfiles, "the stored profile does not own this anonymous id");
  }
  if (!forceCreate) return Fail(reason::kUnknownAccount, "no account has this anonymous id");
  Profile p;
  p.profileId = NewId();
  p.createdAt = ctx.now;
  p.abTestingId = NewAbTestingId();
  const StoreStatus st =
      storage_->CreateProfileWithIdentity(p, Identity{IdentityKind::Anonymous, anonymousId, p.profileId, {}});
  if (st == StoreStatus::Duplicate) {
    // Another request created it in the meantime: log into that one.
    identity = storage_->FindIdentity(IdentityKind::Anonymous, anonymousId);
    if (!identity) return Fail(reason::kServerError, "cannot create the account");
    return StartSession(ctx, identity->profileId, false, args, "anonymous");
  }
  if (st != StoreStatus::Ok) return Fail(reason::kServerError, "cannot create the account");
  return StartSession(ctx, p.profileId, true, args, "anonymous");
}

std::string Service::AuthenticateEmail(Context& ctx, const Message& m) {
  const json& d = m.data;
  if (std::string bad = CheckClient(d); !bad.empty()) return bad;
  std::string email;
  std::string password;
  std::string failure;
  bool forceCreate = true;
  SessionArgs args;
  if (!ReadEmail(d, email, failure) || !ReadPassword(d, "password", password, failure) ||
      !ReadBool(d, "forceCreate", true, forceCreate, failure) || !ReadSessionArgs(d, args, failure)) {
    return failure;
  }

  auto identity = storage_->FindIdentity(IdentityKind::Email, email);
  if (identity) {
    if (std::string refused = CheckPassword(ctx, email, password, identity->secretHash); !refused.empty())
      return refused;
    auto profile = storage_->GetProfile(identity->profileId);
    if (!profile) return Fail(reason::kServerError, "account without profile");
    return StartSession(ctx, profile->profileId, false, args, "email");
  }
  if (!forceCreate) return Fail(reason::kUnknownAccount, "no account has this e-mail");
  if (!PasswordAcceptable(password)) {
    return Fail(reason::kWeakPassword, "a password is at least 6 printable characters without blanks");
  }
  const std::string hash = HashPassword(password);
  if (hash.empty()) return Fail(reason::kServerError, "cannot hash the password");
  Profile p;
  p.profileId = NewId();
  p.createdAt = ctx.now;
  p.emailAddress = email;
  p.abTestingId = NewAbTestingId();
  const StoreStatus st =
      storage_->CreateProfileWithIdentity(p, Identity{IdentityKind::Email, email, p.profileId, hash});
  if (st == StoreStatus::Duplicate)
    return Fail(reason::kDuplicateIdentity, "this e-mail belongs to an account");
  if (st != StoreStatus::Ok) return Fail(reason::kServerError, "cannot create the account");
  return StartSession(ctx, p.profileId, true, args, "email");
}

std::string Service::CheckPassword(const Context& ctx, const std::string& email, const std::string& password,
                                   const std::string& hash) {
  if (!signInGuard_.MayTry(email, ctx.address, ctx.now)) {
    return Fail(reason::kTooManyAttempts, "too many failed sign-ins; try again later");
  }
  bool matches = false;
  {
    SignInGuard::HashSlot slot(signInGuard_);
    matches = Secrets::VerifyPassword(password, hash);
  }
  if (matches) return {};
  signInGuard_.Failed(email, ctx.address, ctx.now);
  return Fail(reason::kWrongPassword, "wrong password");
}

std::string Service::HashPassword(const std::string& password) {
  SignInGuard::HashSlot slot(signInGuard_);
  return Secrets::HashPassword(password, def_.hashCost);
}

std::string Service::MergeEmailIdentity(Context& ctx, const Message& m) {
  const json& d = m.data;
  std::string email;
  std::string password;
  std::string failure;
  SessionArgs args;
  if (!ReadEmail(d, email, failure) || !ReadPassword(d, "password", password, failure) ||
      !ReadSessionArgs(d, args, failure)) {
    return failure;
  }
  auto identity = storage_->FindIdentity(IdentityKind::Email, email);
  if (!identity) return Fail(reason::kUnknownAccount, "no account has this e-mail");
  if (std::string refused = CheckPassword(ctx, email, password, identity->secretHash); !refused.empty())
    return refused;
  auto target = storage_->GetProfile(identity->profileId);
  if (!target) return Fail(reason::kServerError, "account without profile");
  const std::string current = ctx.session->profileId;
  if (current != target->profileId && !IsAdmin(target->profileId)) {
    // This device's anonymous ids now lead to the e-mail account, so the
    // next anonymous start on it lands there. An administrator account never
    // takes anonymous ids: only its password may open it.
    bool currentHasEmail = false;
    for (const Identity& i : storage_->IdentitiesOf(current))
      currentHasEmail |= i.kind == IdentityKind::Email;
    if (!currentHasEmail) {
      // The merged-away profile is left behind: no other device keeps writing to it.
      if (storage_->MoveAnonymousIdentities(current, target->profileId) != StoreStatus::Ok ||
          storage_->DeleteSessionsOf(current) < 0) {
        return Fail(reason::kServerError, "cannot merge the profiles");
      }
    }
  }
  return StartSession(ctx, target->profileId, false, args, "email");
}

std::string Service::AttachEmailIdentity(Context& ctx, const Message& m) {
  const json& d = m.data;
  std::string email;
  std::string password;
  std::string failure;
  if (!ReadEmail(d, email, failure) || !ReadPassword(d, "password", password, failure)) return failure;
  if (!PasswordAcceptable(password)) {
    return Fail(reason::kWeakPassword, "a password is at least 6 printable characters without blanks");
  }
  for (const Identity& i : storage_->IdentitiesOf(ctx.session->profileId)) {
    if (i.kind == IdentityKind::Email)
      return Fail(reason::kEmailAlreadyAttached, "this profile has an e-mail already");
  }
  if (storage_->FindIdentity(IdentityKind::Email, email)) {
    return Fail(reason::kDuplicateIdentity, "this e-mail belongs to an account");
  }
  const std::string hash = HashPassword(password);
  if (hash.empty()) return Fail(reason::kServerError, "cannot hash the password");
  const StoreStatus st =
      storage_->AddIdentity(Identity{IdentityKind::Email, email, ctx.session->profileId, hash});
  if (st == StoreStatus::Duplicate)
    return Fail(reason::kDuplicateIdentity, "this e-mail belongs to an account");
  if (st != StoreStatus::Ok || storage_->SetEmailAddress(ctx.session->profileId, email) != StoreStatus::Ok) {
    return Fail(reason::kServerError, "cannot attach the e-mail");
  }
  return SuccessText(json::object());
}

std::string Service::ResetEmailPassword(Context& ctx, const Message& m) {
  const json& d = m.data;
  std::string email;
  std::string failure;
  if (!ReadEmail(d, email, failure)) return failure;
  if (!storage_->FindIdentity(IdentityKind::Email, email))
    return Fail(reason::kUnknownAccount, "no account has this e-mail");
  if (!def_.sendMail) {
    logging::Warn(servicedetail::kTag, "a password reset was asked for, but no mail can be sent");
    return Fail(reason::kServerError, "password resets are not available");
  }
  const std::string token = Secrets::RandomHex(16);
  if (storage_->RecordPasswordReset(email, Secrets::TokenDigest(token),
                                    ctx.now + def_.passwordResetLifetimeMs) != StoreStatus::Ok) {
    return Fail(reason::kServerError, "cannot record the reset");
  }
  if (!def_.sendMail(Mail{email, "Password reset", "Your password reset code: " + token, ctx.now})) {
    return Fail(reason::kServerError, "cannot send the reset mail");
  }
  logging::Info(servicedetail::kTag, "password reset requested for an account");
  return SuccessText(json::object());
}

std::string Service::ResetEmailPasswordWithToken(Context& ctx, const Message& m) {
  const json& d = m.data;
  std::string email;
  std::string token;
  std::string password;
  std::string failure;
  if (!ReadEmail(d, email, failure) || !ReadName(d, "token", 64, token, failure) ||
      !ReadPassword(d, "newPassword", password, failure)) {
    return failure;
  }
  if (!PasswordAcceptable(password)) {
    return Fail(reason::kWeakPassword, "a password is at least 6 printable characters without blanks");
  }
  if (!storage_->ConsumePasswordReset(email, Secrets::TokenDigest(token), ctx.now)) {
    return Fail(reason::kInvalidResetToken, "the reset code is wrong or has expired");
  }
  const std::string hash = HashPassword(password);
  auto identity = storage_->FindIdentity(IdentityKind::Email, email);
  if (hash.empty() || !identity ||
      storage_->SetIdentitySecret(IdentityKind::Email, email, hash) != StoreStatus::Ok) {
    return Fail(reason::kServerError, "cannot set the password");
  }
  // Whoever knew the old password is signed out everywhere.
  const int ended = storage_->DeleteSessionsOf(identity->profileId);
  if (ended < 0) return Fail(reason::kServerError, "cannot end the account's sessions");
  return SuccessText(json{{"sessionsEnded", ended}});
}

std::string Service::UpdatePlayerName(Context& ctx, const Message& m) {
  const json& d = m.data;
  std::string name;
  std::string failure;
  if (!ReadString(d, "playerName", limit::kMaxPlayerName, false, name, failure)) return failure;
  if (storage_->SetPlayerName(ctx.session->profileId, name) != StoreStatus::Ok) {
    return Fail(reason::kServerError, "cannot set the name");
  }
  return SuccessText(json{{"playerName", name}});
}

}  // namespace baas
