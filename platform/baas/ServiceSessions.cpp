// Sessions: finding the packet's session, opening and ending sessions.
#include "baas/Service.hpp"
#include "baas/ServiceInternal.hpp"
#include "log/Log.hpp"

namespace baas {

using nlohmann::json;

// Looks the session up once per packet. resolved is set before the lookup, so the packet's later
// messages reuse ctx.session or the stored refusal without reading again. A token that is empty or
// longer than kMaxSessionId is not looked up and is answered like an expired session.
bool Service::RequireSession(Context& ctx, std::string& failure) {
  if (!ctx.resolved) {
    ctx.resolved = true;
    if (!ctx.token.empty() && ctx.token.size() <= limit::kMaxSessionId) {
      const std::string& digest = ctx.digest;
      ctx.session = storage_->FindSession(digest);
      // A session is over at expiresAt itself: one that expires at 5000 is refused when now is
      // 5000. The reset leaves ctx.session empty, which the check further down answers with
      // kSessionExpired.
      if (ctx.session && ctx.session->expiresAt <= ctx.now) {
        storage_->DeleteSession(digest);
        ctx.session.reset();
      } else if (ctx.session && def_.singleSessionPerProfile && Superseded(*ctx.session)) {
        // Kept, so that it goes on answering why until it expires.
        ctx.sessionFailure = Fail(reason::kMultipleLogins, "the account has logged in on another device");
      } else if (ctx.session && ctx.session->expiresAt - ctx.now < def_.sessionLifetimeMs - 60 * 1000) {
        // Sliding expiry, written at most once a minute per session.
        ctx.session->expiresAt = ctx.now + def_.sessionLifetimeMs;
        // With a lifetime of 3600000 ms this runs only once less than 3540000 ms remain.
        storage_->ExtendSession(digest, ctx.session->expiresAt);
      }
    }
  }
  // A superseded session stays in ctx.session, so having a session is not yet enough to pass.
  if (ctx.session && !ctx.sessionFailure.empty()) {
    failure = ctx.sessionFailure;
    return false;
  }
  if (!ctx.session) {
    failure = Fail(reason::kSessionExpired, "no session or the session has expired; authenticate again");
    return false;
  }
  // Rights a session was opened with do not outlive a change of the settings.
  ctx.session->isAdmin = IsAdmin(ctx.session->profileId);
  return true;
}

// RecordLogin stamps lastLogin with the same ctx.now that the new session gets as createdAt. After
// logins at 1000 and 5000, the first session is superseded (1000 < 5000) and the second is not
// (5000 < 5000 is false).
bool Service::Superseded(const Session& session) {
  const auto profile = storage_->GetProfile(session.profileId);
  return profile && session.createdAt < profile->lastLogin;
}

bool Service::ReadSessionArgs(const json& d, SessionArgs& out, std::string& failure) {
  return ReadString(d, "languageCode", limit::kMaxShortText, false, out.language, failure) &&
         ReadString(d, "countryCode", limit::kMaxShortText, false, out.country, failure) &&
         ReadNumber(d, "timeZoneOffset", -14.0, 14.0, out.timeZone, failure);
}

std::string Service::StartSession(Context& ctx, const std::string& profileId, bool newUser,
                                  const SessionArgs& args, const char* authenticationType) {
  const bool isAdmin = IsAdmin(profileId);
  auto profile = storage_->RecordLogin(profileId, ctx.now, args.language, args.country, args.timeZone);
  if (!profile) return Fail(reason::kServerError, "cannot record the login");

  // The client receives the token itself; the store is given only its digest.
  const std::string token = Secrets::RandomHex(32);
  Session s{Secrets::TokenDigest(token), profileId, isAdmin, ctx.now, ctx.now + def_.sessionLifetimeMs};
  if (storage_->CreateSession(s) != StoreStatus::Ok)
    return Fail(reason::kServerError, "cannot open a session");
  // An earlier session of this packet is replaced.
  if (!ctx.token.empty() && ctx.resolved && ctx.session) storage_->DeleteSession(ctx.session->tokenHash);
  // The packet's later messages run under the new session without a lookup, and an earlier refusal
  // no longer holds. newToken also keeps RunPacket from storing these answers for a resent copy.
  ctx.token = token;
  ctx.digest = s.tokenHash;
  ctx.newToken = token;
  ctx.session = s;
  ctx.sessionFailure.clear();
  ctx.resolved = true;

  json data;
  data["profileId"] = profile->profileId;
  data["id"] = profile->profileId;
  data["sessionId"] = token;
  data["newUser"] = newUser;
  data["playerName"] = profile->playerName;
  data["emailAddress"] = profile->emailAddress;
  data["loginCount"] = profile->loginCount;
  data["createdAt"] = profile->createdAt;
  data["lastLogin"] = profile->lastLogin;
  data["previousLogin"] = profile->previousLogin;
  data["server_time"] = ctx.now;
  data["timeZoneOffset"] = profile->timeZoneOffset;
  data["experienceLevel"] = profile->experienceLevel;
  data["experiencePoints"] = profile->experiencePoints;
  data["abTestingId"] = profile->abTestingId;
  data["languageCode"] = profile->languageCode;
  data["countryCode"] = profile->countryCode;
  data["amountSpent"] = profile->amountSpent;
  data["authenticationType"] = authenticationType;
  return SuccessText(data);
}

std::string Service::Logout(Context& ctx, const Message&) {
  storage_->DeleteSession(ctx.session->tokenHash);
  // resolved stays true, so a later message of this packet that needs a session is refused instead
  // of looking the old token up again.
  ctx.session.reset();
  return SuccessText(json::object());
}

}  // namespace baas
