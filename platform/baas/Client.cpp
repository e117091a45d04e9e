/*
 * Queues backend calls, bundles them into packets and hands the answers to the callbacks. A call
 * goes from Enqueue into queue_, from there through StartNextPacket into inFlight_, and out
 * through Poll and Deliver; calls refused locally wait in refused_ instead. Only one packet is
 * under way at a time. A blocking transport runs on a worker thread that touches nothing but
 * Shared and the transport, while a non-blocking one is run directly by the caller of
 * StartNextPacket. Initialize must come before the first call, and Shutdown ends the worker and
 * fails whatever is left.
 */
#include "baas/Client.hpp"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "baas/HttpTransport.hpp"
#include "baas/InProcessTransport.hpp"
#include "baas/Secrets.hpp"
#include "baas/Service.hpp"
#include "engine/core/World.hpp"
#include "log/Log.hpp"

namespace baas {

using nlohmann::json;

namespace {
constexpr std::string_view kTag = "baas";
// The comma belongs to the match: without it a longer number starting with 200 would pass too.
constexpr std::string_view kSuccessPrefix = "{\"status\":200,";

// Tells a success by its first bytes, without parsing. A text shorter than the prefix compares
// unequal, and so does {"status": 200, with a space; Deliver then parses such a response to find
// its status.
bool IsSuccess(const std::string& response) {
  return response.compare(0, kSuccessPrefix.size(), kSuccessPrefix) == 0;
}
}  // namespace

// What the main thread and the worker share: one job and one result at a time.
struct Client::Shared {
  // Atomic because Attempt reads it between tries without holding the mutex.
  std::atomic<bool> cancelled{false};
  std::mutex mutex;
  std::condition_variable wake;
  // With a worker running, the fields from here to result are read and written under the mutex.
  // Without one they belong to the calling thread alone, and no lock is taken.
  bool stop = false;
  bool hasJob = false;
  bool resultReady = false;
  Packet job;
  std::vector<int> timeouts;
  ExchangeResult result;
  std::thread worker;
};

namespace {
// Sends the same packet up to once per entry of timeouts. With {12, 12, 12} a packet that keeps
// timing out is sent three times and gives up after about 36 seconds; a refused connection that is
// not a time-out ends it after the first try.
ExchangeResult Attempt(Transport& transport, const Packet& packet, const std::vector<int>& timeouts,
                       const std::atomic<bool>& cancelled) {
  ExchangeResult r;
  // Stands as the answer when cancelled is already set before the first try. The list must not be
  // empty, or this text would be reported for a running client; StartNextPacket sees to that.
  r.error = "the client has shut down";
  for (std::size_t i = 0; i < timeouts.size() && !cancelled; ++i) {
    // Entries below 1 are raised to one second here, since SetPacketTimeouts stores them
    // unchecked.
    r = transport.Exchange(packet, std::chrono::seconds(std::max(1, timeouts[i])));
    // Only a time-out is worth another try; the service dedupes the resend.
    if (r.delivered || !r.timedOut) break;
  }
  return r;
}
}  // namespace

Client::Client(engine::World* world, ClientDef def, std::shared_ptr<Service> inProcess,
               std::shared_ptr<KeyValueStore> stored)
    : world_(world),
      def_(std::move(def)),
      inProcess_(std::move(inProcess)),
      stored_(stored ? std::move(stored) : std::make_shared<MemoryKeyValueStore>()),
      shared_(std::make_shared<Shared>()) {
  // The hook captures this, so the client must stay at its address and remove the hook before it
  // dies.
  if (world_) hookId_ = world_->AddPhaseHook(engine::Phase::DeliverMessages, [this] { Poll(); });
}

// Delegates with no service, then sets the transport. Initialize finds it set and leaves the URL
// alone.
Client::Client(engine::World* world, std::shared_ptr<Transport> transport, ClientDef def,
               std::shared_ptr<KeyValueStore> stored)
    : Client(world, std::move(def), std::shared_ptr<Service>(), std::move(stored)) {
  transport_ = std::move(transport);
}

// Shutdown runs first, so the failure callbacks of outstanding calls are run from inside the
// destructor, while the members still exist.
Client::~Client() {
  Shutdown();
  if (world_) world_->RemovePhaseHook(hookId_);
}

void Client::Initialize() {
  // A second call must not start another worker: assigning over a joinable std::thread terminates
  // the program.
  if (initialized_) return;
  Secrets::Init();
  if (!transport_) {
    if (def_.serviceUrl.empty() || def_.serviceUrl == "inprocess") {
      transport_ = std::make_shared<InProcessTransport>(inProcess_);
    } else {
      transport_ = std::make_shared<HttpTransport>(def_.serviceUrl);
    }
  }
  if (transport_->Blocking()) {
    // The worker holds its own references to the shared state and the transport and never captures
    // this.
    std::shared_ptr<Shared> shared = shared_;
    std::shared_ptr<Transport> transport = transport_;
    shared_->worker = std::thread([shared, transport] {
      std::unique_lock lock(shared->mutex);
      for (;;) {
        shared->wake.wait(lock, [&] { return shared->stop || shared->hasJob; });
        // Stop is tested before the job, so a job not yet taken is abandoned at shutdown; Shutdown
        // fails its calls itself.
        if (shared->stop) return;
        Packet packet = std::move(shared->job);
        std::vector<int> timeouts = shared->timeouts;
        shared->hasJob = false;
        // The exchange may last many seconds. Were the lock held through it, Poll would block the
        // main thread for as long.
        lock.unlock();
        ExchangeResult r = Attempt(*transport, packet, timeouts, shared->cancelled);
        lock.lock();
        // The result waits here until Poll takes it. No second job can overwrite it, because
        // StartNextPacket sends nothing while inFlight_ holds calls.
        shared->result = std::move(r);
        shared->resultReady = true;
      }
    });
  }
  initialized_ = true;
}

// Takes effect with the next packet that is started; the one under way keeps its copy. A value of
// 0 or less becomes 1.
void Client::SetAuthenticationPacketTimeout(int seconds) {
  def_.authenticationTimeoutSeconds = std::max(1, seconds);
}

void Client::SetPacketTimeouts(std::vector<int> seconds) {
  // An empty list would mean no attempt at all, so it becomes a single try of 12 seconds.
  if (seconds.empty()) seconds.push_back(12);
  def_.packetTimeoutsSeconds = std::move(seconds);
}

// ---- stored ids ---------------------------------------------------------------

std::string Client::GetStoredProfileId() const { return stored_->Get(Key("profileId")).value_or(""); }
// With the default prefix the entry is named baas.profileId. The getters return an empty string
// for a missing entry, so missing and empty look the same to callers.
void Client::SetStoredProfileId(const std::string& id) { stored_->Set(Key("profileId"), id); }
void Client::ResetStoredProfileId() { stored_->Delete(Key("profileId")); }
std::string Client::GetStoredAnonymousId() const { return stored_->Get(Key("anonymousId")).value_or(""); }
// The next AuthenticateAnonymous finds no id and makes a new one.
void Client::ResetStoredAnonymousId() { stored_->Delete(Key("anonymousId")); }
std::string Client::GetStoredAuthenticationType() const {
  return stored_->Get(Key("authenticationType")).value_or("");
}
void Client::ResetStoredAuthenticationType() { stored_->Delete(Key("authenticationType")); }

// ---- queueing -------------------------------------------------------------------

void Client::Enqueue(std::string_view operation, json data, SuccessCallback ok, FailureCallback fail,
                     Kind kind, std::vector<std::pair<std::string, std::string>> rawObjects) {
  // After shutdown the failure callback runs right here, before the call returns, and not from a
  // later Poll. Callers must be ready for that when they hold locks or half-changed state.
  if (shutDown_) {
    if (fail)
      fail(status::kClientNetworkError, reason::kClientShutDown,
           FailureText(status::kClientNetworkError, reason::kClientShutDown, "the client has shut down"));
    return;
  }
  if (!initialized_) {
    // Unlike after shutdown, this failure is kept back and delivered by the next Poll.
    EnqueueRefused(
        FailureText(status::kBadRequest, reason::kBadRequest, "the backend client is not initialised"),
        std::move(ok), std::move(fail));
    return;
  }
  Call c;
  c.message.operation = std::string(operation);
  c.message.data = std::move(data);
  c.message.rawObjects = std::move(rawObjects);
  c.message.rawObjectsChecked = true;  // every caller passes them through CheckObject first
  c.ok = std::move(ok);
  c.fail = std::move(fail);
  c.kind = kind;
  // The mark set by CloseBundle passes to the first call queued after it. For A, B, CloseBundle, C
  // it is C that carries the flag, so A and B form one packet and C starts the next.
  c.startsBundle = bundleClosed_;
  bundleClosed_ = false;
  queue_.push_back(std::move(c));
}

// Keeps a call that never reaches the transport. It has its own list, so its failure can arrive
// before the answers to calls queued earlier.
void Client::EnqueueRefused(std::string failureText, SuccessCallback ok, FailureCallback fail) {
  Call c;
  c.ok = std::move(ok);
  c.fail = std::move(fail);
  c.localFailure = std::move(failureText);
  refused_.push_back(std::move(c));
}

bool Client::CheckObject(const std::string& text) {
  // The size is tested first, which spares parsing an oversized text. A text of exactly the limit
  // passes.
  return text.size() <= limit::kMaxEntityDataBytes && IsJsonObjectText(text);
}

json Client::ClientInfo() const {
  return json{{"appId", def_.appId},
              {"appVersion", def_.appVersion},
              {"languageCode", def_.languageCode},
              {"countryCode", def_.countryCode},
              {"timeZoneOffset", def_.timeZoneOffset}};
}

// ---- operations -------------------------------------------------------------------

void Client::AuthenticateAnonymous(bool forceCreate, SuccessCallback ok, FailureCallback fail) {
  std::string anonymousId = GetStoredAnonymousId();
  if (anonymousId.empty()) {
    anonymousId = Secrets::RandomHex(16);
    // Stored before the call is sent, so that a later try after a failed or unanswered one
    // presents the same id rather than a second new one.
    stored_->Set(Key("anonymousId"), anonymousId);
  }
  json d = ClientInfo();
  d["anonymousId"] = anonymousId;
  // Empty when no profile has been stored yet. Read now, at queueing, so a later change to the
  // stored id does not reach this call.
  d["profileId"] = GetStoredProfileId();
  d["forceCreate"] = forceCreate;
  Enqueue(op::kAuthenticateAnonymous, std::move(d), std::move(ok), std::move(fail), Kind::Authenticate);
}

void Client::AuthenticateEmailPassword(const std::string& email, const std::string& password,
                                       bool forceCreate, SuccessCallback ok, FailureCallback fail) {
  json d = ClientInfo();
  d["email"] = email;
  d["password"] = password;
  d["forceCreate"] = forceCreate;
  Enqueue(op::kAuthenticateEmail, std::move(d), std::move(ok), std::move(fail), Kind::Authenticate);
}

void Client::MergeEmailIdentity(const std::string& email, const std::string& password, SuccessCallback ok,
                                FailureCallback fail) {
  json d = ClientInfo();
  d["email"] = email;
  d["password"] = password;
  // Sent as an authentication: it gets the authentication time-out, and its success replaces the
  // session and profile ids. AttachEmailIdentity is a plain call and leaves both as they are.
  Enqueue(op::kMergeEmailIdentity, std::move(d), std::move(ok), std::move(fail), Kind::Authenticate);
}

void Client::AttachEmailIdentity(const std::string& email, const std::string& password, SuccessCallback ok,
                                 FailureCallback fail) {
  Enqueue(op::kAttachEmailIdentity, json{{"email", email}, {"password", password}}, std::move(ok),
          std::move(fail));
}

void Client::ResetEmailPassword(const std::string& email, SuccessCallback ok, FailureCallback fail) {
  Enqueue(op::kResetEmailPassword, json{{"email", email}}, std::move(ok), std::move(fail));
}

void Client::ResetEmailPasswordWithToken(const std::string& email, const std::string& token,
                                         const std::string& newPassword, SuccessCallback ok,
                                         FailureCallback fail) {
  Enqueue(op::kResetEmailPasswordWithToken,
          json{{"email", email}, {"token", token}, {"newPassword", newPassword}}, std::move(ok),
          std::move(fail));
}

void Client::UpdatePlayerName(const std::string& name, SuccessCallback ok, FailureCallback fail) {
  Enqueue(op::kUpdatePlayerName, json{{"playerName", name}}, std::move(ok), std::move(fail));
}

void Client::Logout(SuccessCallback ok, FailureCallback fail) {
  // The kind makes Deliver forget the session, but only on success. The stored ids stay, so a
  // later anonymous sign-in presents them again.
  Enqueue(op::kLogout, json::object(), std::move(ok), std::move(fail), Kind::Logout);
}

void Client::ReadServerTime(SuccessCallback ok, FailureCallback fail) {
  Enqueue(op::kReadServerTime, json::object(), std::move(ok), std::move(fail));
}

void Client::ListGlobalEntitiesByIndexedId(const std::string& indexedId, int maxReturn, SuccessCallback ok,
                                           FailureCallback fail) {
  Enqueue(op::kListGlobalEntitiesByIndexedId, json{{"entityIndexedId", indexedId}, {"maxReturn", maxReturn}},
          std::move(ok), std::move(fail));
}

namespace {
std::string NotAnObject(const char* what) {
  return FailureText(status::kBadRequest, reason::kBadRequest,
                     std::string(what) + " is not a JSON object text");
}
}  // namespace

void Client::CreateGlobalEntityWithIndexedId(const std::string& entityType, const std::string& indexedId,
                                             std::int64_t timeToLive, const std::string& aclJson,
                                             const std::string& dataJson, SuccessCallback ok,
                                             FailureCallback fail) {
  // Checks run before anything is queued, access rules first: when both texts are bad, only the
  // acl is reported.
  if (!CheckObject(aclJson)) return EnqueueRefused(NotAnObject("acl"), std::move(ok), std::move(fail));
  if (!CheckObject(dataJson)) return EnqueueRefused(NotAnObject("data"), std::move(ok), std::move(fail));
  // The two checked texts travel beside the JSON data as raw text and are not parsed into it.
  Enqueue(op::kCreateGlobalEntity,
          json{{"entityType", entityType}, {"entityIndexedId", indexedId}, {"timeToLive", timeToLive}},
          std::move(ok), std::move(fail), Kind::Plain, {{"acl", aclJson}, {"data", dataJson}});
}

void Client::UpdateGlobalEntity(const std::string& entityId, std::int64_t version,
                                const std::string& dataJson, SuccessCallback ok, FailureCallback fail) {
  if (!CheckObject(dataJson)) return EnqueueRefused(NotAnObject("data"), std::move(ok), std::move(fail));
  Enqueue(op::kUpdateGlobalEntity, json{{"entityId", entityId}, {"version", version}}, std::move(ok),
          std::move(fail), Kind::Plain, {{"data", dataJson}});
}

void Client::ReadPlayerEntity(const std::string& entityType, SuccessCallback ok, FailureCallback fail) {
  Enqueue(op::kReadSingletonEntity, json{{"entityType", entityType}}, std::move(ok), std::move(fail));
}

void Client::UpdatePlayerEntity(const std::string& entityType, const std::string& dataJson,
                                const std::string& aclJson, std::int64_t version, SuccessCallback ok,
                                FailureCallback fail) {
  if (!CheckObject(aclJson)) return EnqueueRefused(NotAnObject("acl"), std::move(ok), std::move(fail));
  if (!CheckObject(dataJson)) return EnqueueRefused(NotAnObject("data"), std::move(ok), std::move(fail));
  Enqueue(op::kUpdateSingletonEntity, json{{"entityType", entityType}, {"version", version}}, std::move(ok),
          std::move(fail), Kind::Plain, {{"acl", aclJson}, {"data", dataJson}});
}

void Client::ReadEntity(const std::string& entityId, SuccessCallback ok, FailureCallback fail) {
  Enqueue(op::kReadEntity, json{{"entityId", entityId}}, std::move(ok), std::move(fail));
}

void Client::UpdateEntity(const std::string& entityId, std::int64_t version, const std::string& dataJson,
                          SuccessCallback ok, FailureCallback fail) {
  if (!CheckObject(dataJson)) return EnqueueRefused(NotAnObject("data"), std::move(ok), std::move(fail));
  Enqueue(op::kUpdateEntity, json{{"entityId", entityId}, {"version", version}}, std::move(ok),
          std::move(fail), Kind::Plain, {{"data", dataJson}});
}

void Client::UpdatePlayerStatistics(const std::map<std::string, std::string>& statistics, SuccessCallback ok,
                                    FailureCallback fail) {
  json stats = json::object();
  // Values stay text, for example "SET#5"; the operation in them is not interpreted here.
  for (const auto& [name, value] : statistics) stats[name] = value;
  Enqueue(op::kUpdateStatistics, json{{"statistics", std::move(stats)}}, std::move(ok), std::move(fail));
}

void Client::ReadPlayerStatistics(SuccessCallback ok, FailureCallback fail) {
  Enqueue(op::kReadStatistics, json::object(), std::move(ok), std::move(fail));
}

void Client::ReadProducts(SuccessCallback ok, FailureCallback fail) {
  Enqueue(op::kReadProducts, json::object(), std::move(ok), std::move(fail));
}

// ---- sending and delivering -----------------------------------------------------------

void Client::StartNextPacket() {
  // Holding back while a packet is in flight keeps the calls in order and lets a later packet use
  // the session id an earlier one obtained.
  if (!inFlight_.empty() || queue_.empty() || !initialized_ || shutDown_) return;
  Packet packet;
  // Read when the packet is built, not when its calls were queued. A call bundled with an
  // authentication therefore still goes out under the old session id.
  packet.sessionId = sessionId_;
  // Taken once per packet; the repeats in Attempt carry the same number.
  packet.packetId = nextPacketId_++;
  bool authenticates = false;
  while (!queue_.empty() && inFlight_.size() < limit::kMaxMessagesPerPacket) {
    Call& c = queue_.front();
    // The flag matters only behind other calls. At the front of a packet it is ignored, otherwise
    // the call could never be sent.
    if (c.startsBundle && !inFlight_.empty()) break;
    authenticates |= c.kind == Kind::Authenticate;
    // The message moves out before the rest of the call. Both lists grow together, so message i
    // belongs to inFlight_[i], which Poll relies on to match the responses.
    packet.messages.push_back(std::move(c.message));
    inFlight_.push_back(std::move(c));
    queue_.pop_front();
  }
  // One authentication in the packet decides for all its calls: a single attempt, 25 seconds by
  // default, with no resend.
  std::vector<int> timeouts =
      authenticates ? std::vector<int>{def_.authenticationTimeoutSeconds} : def_.packetTimeoutsSeconds;
  // The settings given to the constructor can hold an empty list, which SetPacketTimeouts never
  // sees.
  if (timeouts.empty()) timeouts.push_back(12);
  if (!transport_->Blocking()) {
    // Runs to its end on the calling thread. The callbacks still wait for Poll, also when
    // SendQueued brought us here.
    shared_->result = Attempt(*transport_, packet, timeouts, shared_->cancelled);
    shared_->resultReady = true;
    return;
  }
  std::lock_guard lock(shared_->mutex);
  shared_->job = std::move(packet);
  shared_->timeouts = std::move(timeouts);
  shared_->hasJob = true;
  shared_->wake.notify_one();
}

void Client::CloseBundle() {
  // With nothing queued there is nothing to separate from. If the queue is sent before the next
  // call comes, the mark left over does no more than sit on the first call of a packet.
  if (!queue_.empty()) bundleClosed_ = true;
}

// Does nothing while a packet is in flight; the queued calls then wait for a Poll after its
// answer.
void Client::SendQueued() { StartNextPacket(); }

// Brings the session up to date before running the callback, so a success callback of a sign-in
// already sees IsAuthenticated and the new profile id.
void Client::Deliver(Call& call, const std::string& response) {
  if (IsSuccess(response)) {
    if (call.kind == Kind::Authenticate) {
      // Parsed without exceptions: a text that is not JSON gives a discarded value, which fails
      // is_object. The ids then stay unchanged, and the success callback still runs.
      json r = json::parse(response, nullptr, false);
      const json* d = r.is_object() && r.contains("data") ? &r["data"] : nullptr;
      if (d && d->is_object()) {
        sessionId_ = d->value("sessionId", std::string());
        profileId_ = d->value("profileId", std::string());
        // An answer without a profile id must not wipe the one stored from an earlier run.
        if (!profileId_.empty()) SetStoredProfileId(profileId_);
        stored_->Set(Key("authenticationType"), d->value("authenticationType", std::string("anonymous")));
      }
    } else if (call.kind == Kind::Logout) {
      sessionId_.clear();
    }
    if (call.ok) call.ok(response);
    return;
  }
  // Locally made failures come through here as well, so their callbacks get status and reason code
  // in the same form as for a service error.
  const ResponseParts parts = ReadResponseParts(response);
  if (parts.status == status::kOk) {
    // A success in another key order than the service's own.
    if (call.ok) call.ok(response);
    return;
  }
  // Both end the session at the service: the client is no longer signed in.
  if (parts.reasonCode == reason::kSessionExpired || parts.reasonCode == reason::kMultipleLogins)
    sessionId_.clear();
  if (call.fail) call.fail(parts.status, parts.reasonCode, response);
}

void Client::Poll() {
  if (!refused_.empty()) {
    // The list is moved out first, because a callback may make another refused call. That one
    // lands in refused_ and waits for the next Poll instead of disturbing this loop.
    std::vector<Call> refused = std::move(refused_);
    refused_.clear();
    for (Call& c : refused) Deliver(c, c.localFailure);
  }
  auto deliverFinished = [this] {
    // Keeps the shared state untouched when no packet is under way.
    if (inFlight_.empty()) return;
    ExchangeResult result;
    {
      // Locked only with a blocking transport, where the worker writes the result. The inner scope
      // releases the lock before the callbacks run.
      std::unique_lock lock(shared_->mutex, std::defer_lock);
      if (transport_ && transport_->Blocking()) lock.lock();
      if (!shared_->resultReady) return;
      result = std::move(shared_->result);
      shared_->resultReady = false;
    }
    // Emptied before the callbacks, so that one of them can call SendQueued and start a new packet
    // at once.
    std::vector<Call> calls = std::move(inFlight_);
    inFlight_.clear();
    if (!result.delivered) {
      logging::Warn(kTag, "backend exchange failed: {}", result.error);
      // One failed exchange fails every call of the packet. The reason code is the time-out one
      // for other transport errors too; the error text tells them apart.
      const std::string failure =
          FailureText(status::kClientNetworkError, reason::kNetworkTimeout, result.error);
      for (Call& c : calls) Deliver(c, failure);
      return;
    }
    for (std::size_t i = 0; i < calls.size(); ++i) Deliver(calls[i], result.responses[i]);
  };
  // The first pass takes an answer the worker finished since the last Poll, which frees the way
  // for the next packet. The second pass matters for a non-blocking transport: its result is ready
  // as soon as StartNextPacket returns, so the callbacks run in the same frame.
  deliverFinished();
  StartNextPacket();
  deliverFinished();
}

// Calls whose callbacks are being run have already left these lists and are not counted.
std::size_t Client::Outstanding() const { return queue_.size() + inFlight_.size() + refused_.size(); }

void Client::Shutdown() {
  if (shutDown_) return;
  // Set before anything else: a callback that calls Shutdown again returns at once, and one that
  // queues a new call gets its failure directly.
  shutDown_ = true;
  // Keeps Attempt from starting another try, so that the join below does not wait through the
  // remaining time-outs.
  shared_->cancelled = true;
  if (transport_) transport_->Cancel();
  if (shared_->worker.joinable()) {
    {
      // Changed under the mutex so that the worker cannot miss the wake-up between testing its
      // condition and going to sleep.
      std::lock_guard lock(shared_->mutex);
      shared_->stop = true;
    }
    shared_->wake.notify_all();
    // After the join nobody else uses the shared state. A result that was ready but not yet polled
    // is discarded, and its calls fail with the others.
    shared_->worker.join();
  }
  const std::string failure =
      FailureText(status::kClientNetworkError, reason::kClientShutDown, "the client has shut down");
  // Gathered into one list and the members emptied before the first callback runs, so callbacks
  // see no outstanding calls. Failures come in the order refused, in flight, queued.
  std::vector<Call> all = std::move(refused_);
  for (Call& c : inFlight_) all.push_back(std::move(c));
  for (Call& c : queue_) all.push_back(std::move(c));
  refused_.clear();
  inFlight_.clear();
  queue_.clear();
  for (Call& c : all) {
    if (c.fail) c.fail(status::kClientNetworkError, reason::kClientShutDown, failure);
  }
}

}  // namespace baas
