/*
 * Starts the service and carries each packet from request body to handler. Create starts
 * libsodium, builds the object and runs Bootstrap, which prepares the store and the administrator
 * before anyone can call in. After that HandleBody decodes a body and passes it to Handle, which
 * fills a Context and gives the packet to RunPacket. Dispatch answers a single message by looking
 * its operation up in one table, and DispatchGuarded turns an exception from it into a failure
 * text.
 */
#include "baas/Service.hpp"

#include <algorithm>
#include <chrono>

#include "baas/ServiceInternal.hpp"
#include "log/Log.hpp"

namespace baas {

using nlohmann::json;

namespace {
constexpr std::int64_t kSweepIntervalMs = 10 * 60 * 1000;
}  // namespace

// Every operation, named once: what it needs and which handler runs it.
const Service::Operation* Service::FindOperation(std::string_view name) {
  // Each row gives the name, whether a session is required, how a resent packet is treated, and
  // the handler. Dispatch enforces the session column, so a handler that relies on a signed-in
  // player must have true here. The table is static, so returned pointers stay valid.
  static constexpr Operation kOperations[] = {
      {op::kAuthenticateAnonymous, false, Resend::Recorded, &Service::AuthenticateAnonymous},
      {op::kAuthenticateEmail, false, Resend::Remembered, &Service::AuthenticateEmail},
      {op::kResetEmailPassword, false, Resend::Remembered, &Service::ResetEmailPassword},
      {op::kResetEmailPasswordWithToken, false, Resend::Remembered, &Service::ResetEmailPasswordWithToken},
      {op::kMergeEmailIdentity, true, Resend::Remembered, &Service::MergeEmailIdentity},
      {op::kAttachEmailIdentity, true, Resend::Remembered, &Service::AttachEmailIdentity},
      {op::kUpdatePlayerName, true, Resend::Recorded, &Service::UpdatePlayerName},
      {op::kLogout, true, Resend::Recorded, &Service::Logout},
      {op::kReadServerTime, true, Resend::Rerun, &Service::ReadServerTime},
      {op::kListGlobalEntitiesByIndexedId, true, Resend::Rerun, &Service::ListGlobalEntities},
      {op::kCreateGlobalEntity, true, Resend::Recorded, &Service::CreateGlobalEntity},
      {op::kUpdateGlobalEntity, true, Resend::Recorded, &Service::UpdateGlobalEntity},
      {op::kReadSingletonEntity, true, Resend::Rerun, &Service::ReadSingletonEntity},
      {op::kUpdateSingletonEntity, true, Resend::Recorded, &Service::UpdateSingletonEntity},
      {op::kReadEntity, true, Resend::Rerun, &Service::ReadEntity},
      {op::kUpdateEntity, true, Resend::Recorded, &Service::UpdateEntity},
      {op::kUpdateStatistics, true, Resend::Recorded, &Service::UpdateStatistics},
      {op::kReadStatistics, true, Resend::Rerun, &Service::ReadStatistics},
      {op::kReadProducts, true, Resend::Rerun, &Service::ReadProducts},
  };
  for (const Operation& o : kOperations)
    if (o.name == name) return &o;
  return nullptr;
}

Service::Service(ServiceDef def, std::unique_ptr<Storage> storage)
    : def_(std::move(def)), storage_(std::move(storage)) {}

Service::~Service() = default;

std::shared_ptr<Service> Service::Create(ServiceDef def, std::unique_ptr<Storage> storage,
                                         std::string& error) {
  if (!storage) {
    error = "no storage";
    return nullptr;
  }
  // Must come before Bootstrap, which may hash or verify the administrator's password.
  if (!Secrets::Init()) {
    error = "libsodium failed to start";
    return nullptr;
  }
  // The constructor is private, which rules out std::make_shared.
  std::shared_ptr<Service> s(new Service(std::move(def), std::move(storage)));
  if (!s->Bootstrap(error)) return nullptr;
  return s;
}

bool Service::Bootstrap(std::string& error) {
  storage_->DeleteExpiredSessions(Now());
  // Seeding comes before the early return below, so it happens even with no administrator
  // configured.
  SeedGlobalEntities();
  // adminProfileId_ stays empty then, and IsAdmin answers false for every profile.
  if (def_.adminEmail.empty()) return true;
  if (def_.adminPassword.size() < limit::kMinPassword || def_.adminPassword.size() > limit::kMaxPassword) {
    error = "the administrator password in the settings must be 6 to 128 characters";
    return false;
  }
  // Lookup and creation both use the lower-case form, so a change of case in the settings finds
  // the same account.
  const std::string email = Lower(def_.adminEmail);
  auto identity = storage_->FindIdentity(IdentityKind::Email, email);
  if (!identity) {
    Profile p;
    p.profileId = NewId();
    p.createdAt = Now();
    p.emailAddress = email;
    p.playerName = "administrator";
    p.isAdmin = true;
    const std::string hash = Secrets::HashPassword(def_.adminPassword, def_.hashCost);
    // An empty hash means hashing failed; testing it first keeps an account without a usable
    // password out of the store.
    if (hash.empty() || storage_->CreateProfileWithIdentity(
                            p, Identity{IdentityKind::Email, email, p.profileId, hash}) != StoreStatus::Ok) {
      error = "cannot create the administrator account";
      return false;
    }
    logging::Info(servicedetail::kTag, "administrator account created for {}", email);
    adminProfileId_ = p.profileId;
    return true;
  }
  // The settings are the authority: an account that holds the e-mail becomes
  // the administrator, with the password of the settings.
  if (!Secrets::VerifyPassword(def_.adminPassword, identity->secretHash)) {
    const std::string hash = Secrets::HashPassword(def_.adminPassword, def_.hashCost);
    if (hash.empty() || storage_->SetIdentitySecret(IdentityKind::Email, email, hash) != StoreStatus::Ok ||
        storage_->DeleteSessionsOf(identity->profileId) < 0) {
      error = "cannot update the administrator password";
      return false;
    }
  }
  if (storage_->SetAdmin(identity->profileId, true) != StoreStatus::Ok) {
    error = "cannot mark the administrator account";
    return false;
  }
  // Set only after every store call has succeeded, since IsAdmin goes by this id alone.
  adminProfileId_ = identity->profileId;
  return true;
}

std::string Service::HandleBody(std::string_view body, const std::string& address, int& httpStatus) {
  DecodedPacket decoded = DecodePacket(body);
  if (!decoded.ok) {
    httpStatus = decoded.status;
    return FailureText(decoded.status, decoded.reasonCode, decoded.error);
  }
  // A packet that decodes is answered with 200 even if its messages fail; those failures are told
  // in the response texts.
  httpStatus = 200;
  return EncodePacketResponse(decoded.packet.packetId, Handle(decoded.packet, address));
}

std::vector<std::string> Service::Handle(const Packet& packet, const std::string& address) {
  if (packet.messages.empty() || packet.messages.size() > limit::kMaxMessagesPerPacket) {
    // The one failure is repeated per message to keep responses matched to messages; an empty
    // packet gets an empty list.
    return std::vector<std::string>(packet.messages.size(),
                                    Fail(reason::kBadRequest, "a packet holds 1 to 50 messages"));
  }
  Context ctx;
  ctx.token = packet.sessionId;
  ctx.address = address;
  ctx.now = Now();
  // Expired sessions are swept now and then rather than on every packet.
  std::int64_t last = lastSweep_.load();
  // When several threads see the interval passed, the exchange succeeds for one and the others
  // skip the sweep. lastSweep_ starts at 0, so with a clock counting from 1970 the first packet
  // sweeps.
  if (ctx.now - last > kSweepIntervalMs && lastSweep_.compare_exchange_strong(last, ctx.now)) {
    storage_->DeleteExpiredSessions(ctx.now);
  }
  if (!packet.sessionId.empty()) ctx.digest = Secrets::TokenDigest(packet.sessionId);
  return RunPacket(ctx, packet);
}

std::string Service::DispatchGuarded(Context& ctx, const Message& m) {
  try {
    return Dispatch(ctx, m);
  } catch (const std::exception& e) {
    // Every argument is checked before use, so this is a fault of ours: the
    // client hears of a failure of this message only, never the library's text.
    logging::Error(servicedetail::kTag, "operation {} failed: {}", m.operation, e.what());
  } catch (...) {
    logging::Error(servicedetail::kTag, "operation {} failed", m.operation);
  }
  // Reached only after one of the catches above.
  return Fail(reason::kServerError, "the service failed on this message");
}

std::string Service::Dispatch(Context& ctx, const Message& m) {
  // The order of checks decides the answer: malformed data is reported even during maintenance,
  // but maintenance hides whether an operation exists or a session is valid.
  if (!m.data.is_object()) return Fail(reason::kBadRequest, "message data must be an object");
  if (def_.maintenance) return MaintenanceFailure();
  const Operation* o = FindOperation(m.operation);
  if (!o) return Fail(reason::kUnknownOperation, "unknown operation");
  std::string failure;
  // RequireSession writes the answer into failure when it refuses, and the handler is then not
  // run.
  if (o->needsSession && !RequireSession(ctx, failure)) return failure;
  return (this->*(o->run))(ctx, m);
}

std::string Service::MaintenanceFailure() const {
  json reasonText = json::object();
  // With no message set, "disabledReason" is still sent, as an empty object.
  if (!def_.maintenanceMessage.empty()) reasonText["message"] = def_.maintenanceMessage;
  return FailureText(status::kUnavailable, reason::kServerMaintenance,
                     "the service is closed for maintenance",
                     json{{"disabledReason", std::move(reasonText)}});
}

// Neither parameter is needed: the session was checked in Dispatch, and the list comes straight
// from the settings.
std::string Service::ReadProducts(Context&, const Message&) {
  return SuccessText(json{{"productInventory", def_.products}});
}

}  // namespace baas
