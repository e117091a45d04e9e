#include "baas/Service.hpp"

#include <sodium.h>

#include <algorithm>
#include <charconv>
#include <chrono>

#include "log/Log.hpp"

namespace baas {

using nlohmann::json;

namespace {

constexpr std::string_view kTag = "baas";
constexpr std::size_t kMaxAnsweredSessions = 10000;
constexpr std::size_t kMaxAnsweredBytes = 16 * 1024;  // per packet
constexpr std::size_t kMaxAnsweredTotalBytes = 64u * 1024u * 1024u;
// How many recent packet ids of a session are remembered; older ones are refused.
constexpr std::uint64_t kPacketWindow = 32;
constexpr std::int64_t kSweepIntervalMs = 10 * 60 * 1000;

// A failure response; `status` follows from the reason.
std::string Fail(int reasonCode, std::string_view message) {
  int st = status::kForbidden;
  switch (reasonCode) {
    case reason::kBadRequest:
    case reason::kFieldTooLong:
    case reason::kUnknownOperation:
    case reason::kWeakPassword:
      st = status::kBadRequest;
      break;
    case reason::kRequestTooLarge:
      st = status::kTooLarge;
      break;
    case reason::kTooManyAttempts:
      st = status::kTooManyRequests;
      break;
    case reason::kNotFound:
      st = status::kNotFound;
      break;
    case reason::kVersionConflict:
    case reason::kDuplicateEntity:
    case reason::kDuplicateIdentity:
    case reason::kEmailAlreadyAttached:
      st = status::kConflict;
      break;
    case reason::kSwitchingProfiles:
      st = status::kRetryWithReset;
      break;
    case reason::kServerError:
      st = status::kServerError;
      break;
    case reason::kServerMaintenance:
      st = status::kUnavailable;
      break;
    default:
      break;
  }
  return FailureText(st, reasonCode, message);
}

std::string StoreFailure(StoreStatus s) {
  switch (s) {
    case StoreStatus::NotFound:
      return Fail(reason::kNotFound, "no such entity");
    case StoreStatus::Conflict:
      return Fail(reason::kVersionConflict, "the entity has changed since that version");
    case StoreStatus::Duplicate:
      return Fail(reason::kDuplicateEntity, "an entity with that indexed id exists");
    default:
      return Fail(reason::kServerError, "storage failure");
  }
}

// Reading arguments. Each returns false with a failure response in `failure`.
bool ReadString(const json& d, const char* key, std::size_t maxLen, bool required, std::string& out,
                std::string& failure) {
  auto it = d.find(key);
  if (it == d.end() || it->is_null()) {
    if (!required) return true;
    failure = Fail(reason::kBadRequest, std::string("missing ") + key);
    return false;
  }
  if (!it->is_string()) {
    failure = Fail(reason::kBadRequest, std::string(key) + " must be a string");
    return false;
  }
  const auto& s = it->get_ref<const std::string&>();
  if (s.size() > maxLen) {
    failure = Fail(reason::kFieldTooLong, std::string(key) + " longer than " + std::to_string(maxLen));
    return false;
  }
  if (required && s.empty()) {
    failure = Fail(reason::kBadRequest, std::string(key) + " is empty");
    return false;
  }
  for (unsigned char c : s) {
    if (c < 0x20 || c == 0x7f) {
      failure = Fail(reason::kBadRequest, std::string(key) + " holds control characters");
      return false;
    }
  }
  out = s;
  return true;
}

// An integer of the 64-bit signed range; the parser keeps larger ones as
// unsigned, which a plain get would wrap to negative numbers.
bool AsInt64(const json& v, std::int64_t& out) {
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(INT64_MAX)) return false;
    out = static_cast<std::int64_t>(u);
    return true;
  }
  if (!v.is_number_integer()) return false;
  out = v.get<std::int64_t>();
  return true;
}

bool ReadInt(const json& d, const char* key, std::int64_t fallback, std::int64_t minValue,
             std::int64_t maxValue, std::int64_t& out, std::string& failure) {
  auto it = d.find(key);
  if (it == d.end() || it->is_null()) {
    out = fallback;
    return true;
  }
  std::int64_t v = 0;
  if (!it->is_number_integer()) {
    failure = Fail(reason::kBadRequest, std::string(key) + " must be an integer");
    return false;
  }
  if (!AsInt64(*it, v) || v < minValue || v > maxValue) {
    failure = Fail(reason::kBadRequest, std::string(key) + " out of range");
    return false;
  }
  out = v;
  return true;
}

bool ReadBool(const json& d, const char* key, bool fallback, bool& out, std::string& failure) {
  auto it = d.find(key);
  if (it == d.end() || it->is_null()) {
    out = fallback;
    return true;
  }
  if (!it->is_boolean()) {
    failure = Fail(reason::kBadRequest, std::string(key) + " must be true or false");
    return false;
  }
  out = it->get<bool>();
  return true;
}

bool ReadNumber(const json& d, const char* key, double minValue, double maxValue, double& out,
                std::string& failure) {
  auto it = d.find(key);
  if (it == d.end() || it->is_null()) return true;
  if (!it->is_number()) {
    failure = Fail(reason::kBadRequest, std::string(key) + " must be a number");
    return false;
  }
  const double v = it->get<double>();
  if (!(v >= minValue && v <= maxValue)) {
    failure = Fail(reason::kBadRequest, std::string(key) + " out of range");
    return false;
  }
  out = v;
  return true;
}

// A name-like key: letters, digits and "_.-:" only.
bool IsPlainName(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == '-' || c == ':';
  });
}

bool ReadName(const json& d, const char* key, std::size_t maxLen, std::string& out, std::string& failure) {
  if (!ReadString(d, key, maxLen, true, out, failure)) return false;
  if (!IsPlainName(out)) {
    failure = Fail(reason::kBadRequest, std::string(key) + " may hold only letters, digits and _.-:");
    return false;
  }
  return true;
}

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

bool ReadEmail(const json& d, std::string& out, std::string& failure) {
  if (!ReadString(d, "email", limit::kMaxEmail, true, out, failure)) return false;
  const auto at = out.find('@');
  const bool shape = at != std::string::npos && at > 0 && out.find('@', at + 1) == std::string::npos &&
                     out.find('.', at) != std::string::npos && out.back() != '.' &&
                     out.find(' ') == std::string::npos;
  if (!shape) {
    failure = Fail(reason::kBadRequest, "email is not an e-mail address");
    return false;
  }
  out = Lower(out);
  return true;
}

bool ReadPassword(const json& d, const char* key, std::string& out, std::string& failure) {
  auto it = d.find(key);
  if (it == d.end() || !it->is_string()) {
    failure = Fail(reason::kBadRequest, std::string("missing ") + key);
    return false;
  }
  const auto& s = it->get_ref<const std::string&>();
  if (s.size() > limit::kMaxPassword) {
    failure = Fail(reason::kFieldTooLong, "password too long");
    return false;
  }
  out = s;
  return true;
}

// The rules a new password must meet: printable ASCII without blanks, at least 6 long.
bool PasswordAcceptable(std::string_view p) {
  return p.size() >= limit::kMinPassword &&
         std::all_of(p.begin(), p.end(), [](unsigned char c) { return c >= '!' && c <= '~'; });
}

// Entity data and access rules arrive as JSON objects, or as object texts
// from an in-process client; they are stored as text. The text is the
// message's own where it came as one (not copied: saves are large), else
// `owned`; nullptr with `failure` when refused.
const std::string* ObjectText(const Message& m, const char* key, std::size_t maxBytes, const char* fallback,
                              std::string& owned, std::string& failure) {
  for (const auto& [name, text] : m.rawObjects) {
    if (name != key) continue;
    if (text.size() > maxBytes) {
      failure = Fail(reason::kRequestTooLarge,
                     std::string(key) + " larger than " + std::to_string(maxBytes) + " bytes");
      return nullptr;
    }
    if (!m.rawObjectsChecked && !IsJsonObjectText(text)) {
      failure = Fail(reason::kBadRequest, std::string(key) + " must be a JSON object");
      return nullptr;
    }
    return &text;
  }
  const json& d = m.data;
  auto it = d.find(key);
  if (it == d.end() || it->is_null()) {
    if (!fallback) {
      failure = Fail(reason::kBadRequest, std::string("missing ") + key);
      return nullptr;
    }
    owned = fallback;
    return &owned;
  }
  if (!it->is_object()) {
    failure = Fail(reason::kBadRequest, std::string(key) + " must be a JSON object");
    return nullptr;
  }
  owned = it->dump(-1, ' ', false, json::error_handler_t::replace);
  if (owned.size() > maxBytes) {
    failure = Fail(reason::kRequestTooLarge,
                   std::string(key) + " larger than " + std::to_string(maxBytes) + " bytes");
    return nullptr;
  }
  return &owned;
}

bool ReadObjectText(const Message& m, const char* key, std::size_t maxBytes, const char* fallback,
                    std::string& out, std::string& failure) {
  const std::string* text = ObjectText(m, key, maxBytes, fallback, out, failure);
  if (!text) return false;
  if (text != &out) out = *text;
  return true;
}

bool ReadAcl(const Message& m, std::string& out, std::string& failure) {
  if (!ReadObjectText(m, "acl", limit::kMaxAclBytes, R"({"other":0})", out, failure)) return false;
  const json acl = json::parse(out, nullptr, false);
  auto other = acl.find("other");
  std::int64_t level = 0;
  if (other != acl.end() && (!AsInt64(*other, level) || level < 0 || level > 2)) {
    failure = Fail(reason::kBadRequest, "acl.other must be 0, 1 or 2");
    return false;
  }
  return true;
}

// Access level the rules give to anyone but the owner: 0 none, 1 read, 2 write.
int OtherAccess(const std::string& aclText) {
  json acl = json::parse(aclText, nullptr, false);
  if (!acl.is_object()) return 0;
  auto it = acl.find("other");
  std::int64_t level = 0;
  return it != acl.end() && AsInt64(*it, level) && level >= 0 && level <= 2 ? static_cast<int>(level) : 0;
}

// The most frequent answer, written as its bytes: {"status":200,"data":{"server_time":N}}.
std::string ServerTimeText(std::int64_t now) {
  constexpr std::string_view kHead = "{\"status\":200,\"data\":{\"server_time\":";
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, now).ptr;
  std::string out;
  out.reserve(kHead.size() + static_cast<std::size_t>(end - digits) + 2);
  out += kHead;
  out.append(digits, end);
  out += "}}";
  return out;
}

std::string NewId() {
  const std::string h = Secrets::RandomHex(16);
  return h.substr(0, 8) + "-" + h.substr(8, 4) + "-" + h.substr(12, 4) + "-" + h.substr(16, 4) + "-" +
         h.substr(20);
}

// The entity's response form, with the stored texts spliced in unparsed.
// Answers to writes leave the document out: the writer has it already.
void AppendEntityText(std::string& out, const Entity& e, bool withData) {
  json meta;
  meta["entityId"] = e.entityId;
  meta["entityType"] = e.entityType;
  if (!e.indexedId.empty()) meta["entityIndexedId"] = e.indexedId;
  if (!e.ownerId.empty()) meta["ownerId"] = e.ownerId;
  meta["version"] = e.version;
  meta["timeToLive"] = e.timeToLive;
  meta["createdAt"] = e.createdAt;
  meta["updatedAt"] = e.updatedAt;
  std::string head = meta.dump();
  head.pop_back();
  out.reserve(out.size() + head.size() + e.aclText.size() + (withData ? e.dataText.size() : 0) + 48);
  out += head;
  out += ",\"acl\":";
  out += e.aclText;
  if (withData) {
    out += ",\"data\":";
    out += e.dataText;
  }
  out += '}';
}

// A success answering with the entity, written in one piece: a 20 KB
// document is copied once on its way out.
std::string EntitySuccessText(const Entity& e, bool withData = true) {
  std::string out = "{\"status\":200,\"data\":";
  AppendEntityText(out, e, withData);
  out += '}';
  return out;
}

}  // namespace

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

// What one packet runs under: the session it started with or one that an
// authentication in it opened.
struct Service::Context {
  std::string token;    // as the client sent it
  std::string digest;   // of the token, worked out once per packet
  std::string address;  // where the packet came from
  bool resolved = false;
  std::optional<Session> session;
  std::int64_t now = 0;
  std::string newToken;        // set when a message of this packet opened a session
  std::string sessionFailure;  // why the packet's session is refused, once resolved
};

Service::Service(ServiceDef def, std::unique_ptr<Storage> storage)
    : def_(std::move(def)), storage_(std::move(storage)) {}

Service::~Service() = default;

std::shared_ptr<Service> Service::Create(ServiceDef def, std::unique_ptr<Storage> storage,
                                         std::string& error) {
  if (!storage) {
    error = "no storage";
    return nullptr;
  }
  if (!Secrets::Init()) {
    error = "libsodium failed to start";
    return nullptr;
  }
  std::shared_ptr<Service> s(new Service(std::move(def), std::move(storage)));
  if (!s->Bootstrap(error)) return nullptr;
  return s;
}

std::int64_t Service::Now() const {
  if (def_.clock) return def_.clock();
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void Service::SeedGlobalEntities() {
  for (const SeedEntity& seed : def_.seedEntities) {
    Entity e;
    e.entityId = NewId();
    e.entityType = seed.entityType;
    e.indexedId = seed.indexedId;
    e.aclText = seed.aclText;
    e.dataText = seed.dataText;
    e.version = 1;
    e.createdAt = e.updatedAt = Now();
    // The indexed id is unique: a taken one (an upload, an earlier start) stays as it is.
    const StoreStatus st = storage_->CreateGlobalEntity(e);
    if (st == StoreStatus::Ok)
      logging::Info(kTag, "seeded global entity {} ({})", seed.indexedId, seed.entityType);
    else if (st != StoreStatus::Duplicate)
      logging::Error(kTag, "cannot seed global entity {}: {}", seed.indexedId, ToString(st));
  }
}

bool Service::Bootstrap(std::string& error) {
  storage_->DeleteExpiredSessions(Now());
  SeedGlobalEntities();
  if (def_.adminEmail.empty()) return true;
  if (def_.adminPassword.size() < limit::kMinPassword || def_.adminPassword.size() > limit::kMaxPassword) {
    error = "the administrator password in the settings must be 6 to 128 characters";
    return false;
  }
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
    if (hash.empty() || storage_->CreateProfileWithIdentity(
                            p, Identity{IdentityKind::Email, email, p.profileId, hash}) != StoreStatus::Ok) {
      error = "cannot create the administrator account";
      return false;
    }
    logging::Info(kTag, "administrator account created for {}", email);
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
  adminProfileId_ = identity->profileId;
  return true;
}

std::string Service::HandleBody(std::string_view body, const std::string& address, int& httpStatus) {
  DecodedPacket decoded = DecodePacket(body);
  if (!decoded.ok) {
    httpStatus = decoded.status;
    return FailureText(decoded.status, decoded.reasonCode, decoded.error);
  }
  httpStatus = 200;
  return EncodePacketResponse(decoded.packet.packetId, Handle(decoded.packet, address));
}

std::vector<std::string> Service::Handle(const Packet& packet, const std::string& address) {
  if (packet.messages.empty() || packet.messages.size() > limit::kMaxMessagesPerPacket) {
    return std::vector<std::string>(packet.messages.size(),
                                    Fail(reason::kBadRequest, "a packet holds 1 to 50 messages"));
  }
  Context ctx;
  ctx.token = packet.sessionId;
  ctx.address = address;
  ctx.now = Now();
  // Expired sessions are swept now and then rather than on every packet.
  std::int64_t last = lastSweep_.load();
  if (ctx.now - last > kSweepIntervalMs && lastSweep_.compare_exchange_strong(last, ctx.now)) {
    storage_->DeleteExpiredSessions(ctx.now);
  }
  if (!packet.sessionId.empty()) ctx.digest = Secrets::TokenDigest(packet.sessionId);
  std::shared_ptr<PacketWindow> window;
  if (!ctx.digest.empty() && packet.packetId != 0) {
    std::vector<std::string> remembered;
    if (!ClaimPacket(ctx.digest, packet, window, remembered)) return remembered;
  }
  std::vector<std::string> responses;
  responses.reserve(packet.messages.size());
  for (const Message& m : packet.messages) responses.push_back(DispatchGuarded(ctx, m));
  if (!window) return responses;
  // Only packets that change something need their answers kept (a resent
  // read is simply read again), and answers to changes are small.
  const bool changes = std::any_of(packet.messages.begin(), packet.messages.end(), [](const Message& m) {
    const std::string_view o = m.operation;
    return o != op::kReadServerTime && o != op::kListGlobalEntitiesByIndexedId &&
           o != op::kReadSingletonEntity && o != op::kReadEntity && o != op::kReadStatistics &&
           o != op::kReadProducts;
  });
  std::size_t answerBytes = 0;
  for (const std::string& r : responses) answerBytes += r.size();
  FinishPacket(*window, packet.packetId, changes && answerBytes <= kMaxAnsweredBytes && ctx.newToken.empty(),
               responses);
  return responses;
}

struct Service::PacketWindow {
  struct Slot {
    bool done = false;
    bool kept = false;
    std::vector<std::string> responses;
    std::size_t bytes = 0;
  };
  std::uint64_t highest = 0;
  std::map<std::uint64_t, Slot> slots;
};

bool Service::ClaimPacket(const std::string& key, const Packet& packet, std::shared_ptr<PacketWindow>& window,
                          std::vector<std::string>& responses) {
  const std::uint64_t id = packet.packetId;
  std::unique_lock lock(answeredMutex_);
  auto found = answered_.find(key);
  if (found == answered_.end()) {
    if (answered_.size() >= kMaxAnsweredSessions || answeredBytes_ > kMaxAnsweredTotalBytes) {
      // Windows being used stay alive with their packets; only the map forgets them.
      answered_.clear();
      answeredBytes_ = 0;
    }
    found = answered_.emplace(key, std::make_shared<PacketWindow>()).first;
  }
  window = found->second;
  PacketWindow& w = *window;
  if (w.highest >= kPacketWindow && id <= w.highest - kPacketWindow) {
    window.reset();
    responses.assign(packet.messages.size(),
                     Fail(reason::kBadRequest, "packet id older than the session's recent packets"));
    return false;
  }
  for (;;) {
    auto it = w.slots.find(id);
    if (it == w.slots.end()) {
      w.slots.emplace(id, PacketWindow::Slot{});
      break;
    }
    if (!it->second.done) {
      // The first copy is still running: its answer is this copy's answer.
      answeredChanged_.wait(lock);
      continue;
    }
    if (it->second.kept && it->second.responses.size() == packet.messages.size()) {
      responses = it->second.responses;
      window.reset();
      return false;
    }
    it->second.done = false;  // a read, or an answer too large to keep: run again
    break;
  }
  w.highest = std::max(w.highest, id);
  while (!w.slots.empty() && w.highest >= kPacketWindow &&
         w.slots.begin()->first <= w.highest - kPacketWindow && w.slots.begin()->second.done) {
    answeredBytes_ -= std::min(answeredBytes_, w.slots.begin()->second.bytes);
    w.slots.erase(w.slots.begin());
  }
  return true;
}

void Service::FinishPacket(PacketWindow& w, std::uint64_t packetId, bool keep,
                           const std::vector<std::string>& responses) {
  {
    std::lock_guard lock(answeredMutex_);
    PacketWindow::Slot& slot = w.slots[packetId];
    slot.done = true;
    slot.kept = keep;
    if (keep) {
      slot.responses = responses;
      for (const std::string& r : responses) slot.bytes += r.size();
      answeredBytes_ += slot.bytes;
    }
  }
  answeredChanged_.notify_all();
}

bool Service::RequireSession(Context& ctx, std::string& failure) {
  if (!ctx.resolved) {
    ctx.resolved = true;
    if (!ctx.token.empty() && ctx.token.size() <= limit::kMaxSessionId) {
      const std::string& digest = ctx.digest;
      ctx.session = storage_->FindSession(digest);
      if (ctx.session && ctx.session->expiresAt <= ctx.now) {
        storage_->DeleteSession(digest);
        ctx.session.reset();
      } else if (ctx.session && def_.singleSessionPerProfile && Superseded(*ctx.session)) {
        // Kept, so that it goes on answering why until it expires.
        ctx.sessionFailure = Fail(reason::kMultipleLogins, "the account has logged in on another device");
      } else if (ctx.session && ctx.session->expiresAt - ctx.now < def_.sessionLifetimeMs - 60 * 1000) {
        // Sliding expiry, written at most once a minute per session.
        ctx.session->expiresAt = ctx.now + def_.sessionLifetimeMs;
        storage_->ExtendSession(digest, ctx.session->expiresAt);
      }
    }
  }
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

std::string Service::DispatchGuarded(Context& ctx, const Message& m) {
  try {
    return Dispatch(ctx, m);
  } catch (const std::exception& e) {
    // Every argument is checked before use, so this is a fault of ours: the
    // client hears of a failure of this message only, never the library's text.
    logging::Error(kTag, "operation {} failed: {}", m.operation, e.what());
  } catch (...) {
    logging::Error(kTag, "operation {} failed", m.operation);
  }
  return Fail(reason::kServerError, "the service failed on this message");
}

std::string Service::Dispatch(Context& ctx, const Message& m) {
  const std::string_view o = m.operation;
  const json& d = m.data;
  if (!d.is_object()) return Fail(reason::kBadRequest, "message data must be an object");
  if (def_.maintenance) return MaintenanceFailure();
  if (o == op::kAuthenticateAnonymous) return AuthenticateAnonymous(ctx, d);
  if (o == op::kAuthenticateEmail) return AuthenticateEmail(ctx, d);
  if (o == op::kResetEmailPassword) return ResetEmailPassword(ctx, d);
  if (o == op::kResetEmailPasswordWithToken) return ResetEmailPasswordWithToken(ctx, d);

  const bool known = o == op::kMergeEmailIdentity || o == op::kAttachEmailIdentity ||
                     o == op::kUpdatePlayerName || o == op::kLogout || o == op::kReadServerTime ||
                     o == op::kListGlobalEntitiesByIndexedId || o == op::kCreateGlobalEntity ||
                     o == op::kUpdateGlobalEntity || o == op::kReadSingletonEntity ||
                     o == op::kUpdateSingletonEntity || o == op::kReadEntity || o == op::kUpdateEntity ||
                     o == op::kUpdateStatistics || o == op::kReadStatistics || o == op::kReadProducts;
  if (!known) return Fail(reason::kUnknownOperation, "unknown operation");
  std::string failure;
  if (!RequireSession(ctx, failure)) return failure;

  if (o == op::kMergeEmailIdentity) return MergeEmailIdentity(ctx, d);
  if (o == op::kAttachEmailIdentity) return AttachEmailIdentity(ctx, d);
  if (o == op::kUpdatePlayerName) return UpdatePlayerName(ctx, d);
  if (o == op::kLogout) return Logout(ctx);
  if (o == op::kReadServerTime) return ServerTimeText(ctx.now);
  if (o == op::kListGlobalEntitiesByIndexedId) return ListGlobalEntities(ctx, d);
  if (o == op::kCreateGlobalEntity) return CreateGlobalEntity(ctx, m);
  if (o == op::kUpdateGlobalEntity) return UpdateGlobalEntity(ctx, m);
  if (o == op::kReadSingletonEntity) return ReadSingletonEntity(ctx, d);
  if (o == op::kUpdateSingletonEntity) return UpdateSingletonEntity(ctx, m);
  if (o == op::kReadEntity) return ReadEntity(ctx, d);
  if (o == op::kUpdateEntity) return UpdateEntity(ctx, m);
  if (o == op::kUpdateStatistics) return UpdateStatistics(ctx, d);
  if (o == op::kReadStatistics) return ReadStatistics(ctx);
  return SuccessText(json{{"productInventory", def_.products}});
}

// A later login of the account, on any device, has opened a newer session.
bool Service::Superseded(const Session& session) {
  const auto profile = storage_->GetProfile(session.profileId);
  return profile && session.createdAt < profile->lastLogin;
}

std::string Service::MaintenanceFailure() const {
  json reasonText = json::object();
  if (!def_.maintenanceMessage.empty()) reasonText["message"] = def_.maintenanceMessage;
  return FailureText(status::kUnavailable, reason::kServerMaintenance,
                     "the service is closed for maintenance",
                     json{{"disabledReason", std::move(reasonText)}});
}

// ---- authentication ------------------------------------------------------------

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

  const std::string token = Secrets::RandomHex(32);
  Session s{Secrets::TokenDigest(token), profileId, isAdmin, ctx.now, ctx.now + def_.sessionLifetimeMs};
  if (storage_->CreateSession(s) != StoreStatus::Ok)
    return Fail(reason::kServerError, "cannot open a session");
  // An earlier session of this packet is replaced.
  if (!ctx.token.empty() && ctx.resolved && ctx.session) storage_->DeleteSession(ctx.session->tokenHash);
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

std::string Service::AuthenticateAnonymous(Context& ctx, const json& d) {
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
  p.abTestingId = randombytes_uniform(100);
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

std::string Service::AuthenticateEmail(Context& ctx, const json& d) {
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
  p.abTestingId = randombytes_uniform(100);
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

std::string Service::MergeEmailIdentity(Context& ctx, const json& d) {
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

std::string Service::AttachEmailIdentity(Context& ctx, const json& d) {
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

std::string Service::ResetEmailPassword(Context& ctx, const json& d) {
  std::string email;
  std::string failure;
  if (!ReadEmail(d, email, failure)) return failure;
  if (!storage_->FindIdentity(IdentityKind::Email, email))
    return Fail(reason::kUnknownAccount, "no account has this e-mail");
  if (!def_.sendMail) {
    logging::Warn(kTag, "a password reset was asked for, but no mail can be sent");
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
  logging::Info(kTag, "password reset requested for an account");
  return SuccessText(json::object());
}

std::string Service::ResetEmailPasswordWithToken(Context& ctx, const json& d) {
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

std::string Service::UpdatePlayerName(Context& ctx, const json& d) {
  std::string name;
  std::string failure;
  if (!ReadString(d, "playerName", limit::kMaxPlayerName, false, name, failure)) return failure;
  if (storage_->SetPlayerName(ctx.session->profileId, name) != StoreStatus::Ok) {
    return Fail(reason::kServerError, "cannot set the name");
  }
  return SuccessText(json{{"playerName", name}});
}

std::string Service::Logout(Context& ctx) {
  storage_->DeleteSession(ctx.session->tokenHash);
  ctx.session.reset();
  return SuccessText(json::object());
}

// ---- entities ------------------------------------------------------------------

std::string Service::ListGlobalEntities(Context& ctx, const json& d) {
  std::string indexedId;
  std::int64_t maxReturn = 0;
  std::string failure;
  if (!ReadString(d, "entityIndexedId", limit::kMaxIndexedId, true, indexedId, failure) ||
      !ReadInt(d, "maxReturn", static_cast<std::int64_t>(limit::kMaxListResults), 1,
               static_cast<std::int64_t>(limit::kMaxListResults), maxReturn, failure)) {
    return failure;
  }
  const auto list =
      storage_->ListGlobalEntitiesByIndexedId(indexedId, static_cast<std::size_t>(maxReturn), ctx.now);
  std::string items;
  std::size_t count = 0;
  for (const Entity& e : list) {
    if (!ctx.session->isAdmin && OtherAccess(e.aclText) < 1) continue;
    if (count++) items += ',';
    AppendEntityText(items, e, true);
  }
  return SuccessTextRaw("{\"entityListCount\":" + std::to_string(count) + ",\"entityList\":[" + items + "]}");
}

std::string Service::CreateGlobalEntity(Context& ctx, const Message& m) {
  const json& d = m.data;
  if (!ctx.session->isAdmin) return Fail(reason::kForbidden, "only the administrator writes global entities");
  Entity e;
  std::string failure;
  if (!ReadName(d, "entityType", limit::kMaxEntityType, e.entityType, failure) ||
      !ReadString(d, "entityIndexedId", limit::kMaxIndexedId, true, e.indexedId, failure) ||
      !ReadInt(d, "timeToLive", 0, 0, std::int64_t{1} << 52, e.timeToLive, failure) ||
      !ReadAcl(m, e.aclText, failure) ||
      !ReadObjectText(m, "data", limit::kMaxEntityDataBytes, nullptr, e.dataText, failure)) {
    return failure;
  }
  e.entityId = NewId();
  e.version = 1;
  e.createdAt = e.updatedAt = ctx.now;
  const StoreStatus st = storage_->CreateGlobalEntity(e);
  if (st != StoreStatus::Ok) return StoreFailure(st);
  return EntitySuccessText(e, false);
}

namespace {
// The arguments of an update of an entity's data: which entity, the version
// the writer last saw (-1: any), and the new data.
bool ReadEntityUpdate(const Message& m, std::string& entityId, std::int64_t& version, std::string& dataText,
                      std::string& failure) {
  return ReadName(m.data, "entityId", limit::kMaxEntityId, entityId, failure) &&
         ReadInt(m.data, "version", -1, -1, INT64_MAX, version, failure) &&
         ReadObjectText(m, "data", limit::kMaxEntityDataBytes, nullptr, dataText, failure);
}

std::string UpdateEntityData(Storage& storage, const std::string& entityId, std::int64_t version,
                             const std::string& dataText, std::int64_t now) {
  Entity out;
  const StoreStatus st = storage.UpdateEntityData(entityId, version, dataText, now, out);
  if (st != StoreStatus::Ok) return StoreFailure(st);
  return EntitySuccessText(out, false);
}
}  // namespace

std::string Service::UpdateGlobalEntity(Context& ctx, const Message& m) {
  if (!ctx.session->isAdmin) return Fail(reason::kForbidden, "only the administrator writes global entities");
  std::string entityId;
  std::int64_t version = -1;
  std::string dataText;
  std::string failure;
  if (!ReadEntityUpdate(m, entityId, version, dataText, failure)) return failure;
  auto current = storage_->GetEntity(entityId, ctx.now);
  if (!current || !current->ownerId.empty()) return StoreFailure(StoreStatus::NotFound);
  return UpdateEntityData(*storage_, entityId, version, dataText, ctx.now);
}

std::string Service::ReadSingletonEntity(Context& ctx, const json& d) {
  std::string type;
  std::string failure;
  if (!ReadName(d, "entityType", limit::kMaxEntityType, type, failure)) return failure;
  auto e = storage_->ReadSingletonEntity(ctx.session->profileId, type, ctx.now);
  return e ? EntitySuccessText(*e) : SuccessTextRaw("null");
}

std::string Service::UpdateSingletonEntity(Context& ctx, const Message& m) {
  const json& d = m.data;
  std::string type;
  std::string owned;
  std::string aclText;
  std::int64_t version = -1;
  std::string failure;
  const std::string* data = nullptr;
  if (!ReadName(d, "entityType", limit::kMaxEntityType, type, failure) ||
      !ReadInt(d, "version", -1, -1, INT64_MAX, version, failure) || !ReadAcl(m, aclText, failure) ||
      !(data = ObjectText(m, "data", limit::kMaxEntityDataBytes, nullptr, owned, failure))) {
    return failure;
  }
  const std::string& dataText = *data;
  Entity out;
  StoreStatus st = storage_->WriteSingletonEntity(ctx.session->profileId, type, NewId(), dataText, aclText,
                                                  version, ctx.now, out);
  if (st == StoreStatus::Duplicate) {
    // A concurrent first write won the race; this one now updates it.
    st = storage_->WriteSingletonEntity(ctx.session->profileId, type, NewId(), dataText, aclText, version,
                                        ctx.now, out);
  }
  if (st != StoreStatus::Ok) return StoreFailure(st == StoreStatus::Duplicate ? StoreStatus::Conflict : st);
  return EntitySuccessText(out, false);
}

std::string Service::ReadEntity(Context& ctx, const json& d) {
  std::string entityId;
  std::string failure;
  if (!ReadName(d, "entityId", limit::kMaxEntityId, entityId, failure)) return failure;
  auto e = storage_->GetEntity(entityId, ctx.now);
  if (!e) return StoreFailure(StoreStatus::NotFound);
  // A player's entities are that player's alone, whatever their access
  // rules say; global ones are read by anyone the rules allow.
  const bool mine = e->ownerId == ctx.session->profileId;
  const bool global = e->ownerId.empty();
  if (!mine && !(global && (ctx.session->isAdmin || OtherAccess(e->aclText) >= 1))) {
    return Fail(reason::kForbidden, "this entity belongs to another player");
  }
  return EntitySuccessText(*e);
}

std::string Service::UpdateEntity(Context& ctx, const Message& m) {
  std::string entityId;
  std::int64_t version = -1;
  std::string dataText;
  std::string failure;
  if (!ReadEntityUpdate(m, entityId, version, dataText, failure)) return failure;
  auto e = storage_->GetEntity(entityId, ctx.now);
  if (!e) return StoreFailure(StoreStatus::NotFound);
  if (e->ownerId != ctx.session->profileId) {
    return Fail(reason::kForbidden, e->ownerId.empty() ? "only the administrator writes global entities"
                                                       : "this entity belongs to another player");
  }
  return UpdateEntityData(*storage_, entityId, version, dataText, ctx.now);
}

// ---- statistics ------------------------------------------------------------------

namespace {
// "SET#12", "INC#-3", "MAX#7", "MIN#0", or a bare integer (an increment).
bool ParseStatisticChange(const std::string& name, const json& v, StatisticChange& out) {
  out.name = name;
  if (v.is_number_integer()) {
    out.operation = "INC";
    return AsInt64(v, out.value);
  }
  if (!v.is_string()) return false;
  const auto& s = v.get_ref<const std::string&>();
  const auto hash = s.find('#');
  if (hash == std::string::npos) return false;
  out.operation = s.substr(0, hash);
  if (out.operation != "SET" && out.operation != "INC" && out.operation != "MAX" && out.operation != "MIN")
    return false;
  const char* b = s.data() + hash + 1;
  const char* e = s.data() + s.size();
  auto [p, ec] = std::from_chars(b, e, out.value);
  return b != e && ec == std::errc() && p == e;
}
}  // namespace

std::string Service::UpdateStatistics(Context& ctx, const json& d) {
  auto it = d.find("statistics");
  if (it == d.end() || !it->is_object()) return Fail(reason::kBadRequest, "statistics must be an object");
  if (it->size() > limit::kMaxStatisticsPerUpdate)
    return Fail(reason::kRequestTooLarge, "too many statistics");
  std::vector<StatisticChange> changes;
  changes.reserve(it->size());
  for (auto s = it->begin(); s != it->end(); ++s) {
    if (s.key().size() > limit::kMaxStatisticName || !IsPlainName(s.key())) {
      return Fail(reason::kBadRequest, "bad statistic name");
    }
    StatisticChange c;
    if (!ParseStatisticChange(s.key(), s.value(), c)) {
      return Fail(reason::kBadRequest, "statistic " + s.key() + " needs SET#n, INC#n, MAX#n or MIN#n");
    }
    changes.push_back(std::move(c));
  }
  std::map<std::string, std::int64_t> after;
  if (!changes.empty() &&
      storage_->ApplyStatistics(ctx.session->profileId, changes, after) != StoreStatus::Ok) {
    return Fail(reason::kServerError, "cannot update the statistics");
  }
  return SuccessText(json{{"statistics", after}});
}

std::string Service::ReadStatistics(Context& ctx) {
  return SuccessText(json{{"statistics", storage_->ReadStatistics(ctx.session->profileId)}});
}

}  // namespace baas
