#pragma once
// The backend service: accounts and sessions, global and player entities,
// player statistics, server time and the store's product list. It answers
// packets (Protocol.hpp) and is safe to call from many threads at once; the
// HTTP server and the in-process transport both call Handle.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "baas/Protocol.hpp"
#include "baas/Secrets.hpp"
#include "baas/SeedEntities.hpp"
#include "baas/SignInGuard.hpp"
#include "baas/Storage.hpp"

namespace baas {

struct ServiceDef {
  std::string appId = "gralmok";
  // Oldest client version let in ("0.0.7"); empty lets every version in.
  std::string minimumAppVersion;
  // Named to an older client as the version to get ("upgradeAppId"); may be empty.
  std::string upgradeAppId;
  // While on, every request is answered with maintenance (40330) and the
  // message below, so players learn why and for how long.
  bool maintenance = false;
  std::string maintenanceMessage;
  // One device per account: a login ends the account's other sessions, whose
  // next request is answered with multiple logins (40356).
  bool singleSessionPerProfile = false;
  // The administrator account, the only one that may write global entities.
  // Both come from the service's settings; with no e-mail there is none.
  std::string adminEmail;
  std::string adminPassword;
  HashCost hashCost = HashCost::Interactive;
  std::int64_t sessionLifetimeMs = 60 * 60 * 1000;
  std::int64_t passwordResetLifetimeMs = 60 * 60 * 1000;
  // The store's product list, answered as "productInventory".
  nlohmann::json products = nlohmann::json::array();
  // Milliseconds since 1970 UTC; the system clock when empty.
  std::function<std::int64_t()> clock;
  // The split-test number (0 to 99) of a new account; a uniform random draw
  // when empty. A host that replays runs fixes it, so a player lands in the
  // same variants every time.
  std::function<int()> abTestingId;
  // Delivers a mail (a password reset code); the service keeps no copy, so
  // with none set the code reaches nobody and the reset is refused.
  std::function<bool(const Mail&)> sendMail;
  // Global entities created at start where their indexed id is free.
  std::vector<SeedEntity> seedEntities;
};

class Service {
 public:
  // Prepares the store (the administrator account among it); nullptr and
  // `error` when the settings or the store are unusable.
  static std::shared_ptr<Service> Create(ServiceDef def, std::unique_ptr<Storage> storage,
                                         std::string& error);
  ~Service();
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  // One response text per message, in order.
  // `address` names where the packet came from (empty when in process).
  std::vector<std::string> Handle(const Packet& packet, const std::string& address = {});
  // The HTTP form: a request body in, a response body and its HTTP status out.
  std::string HandleBody(std::string_view body, const std::string& address, int& httpStatus);

  std::int64_t Now() const;
  Storage& GetStorage() { return *storage_; }

  // After Stop the service answers nothing: the in-process transport then
  // fails every exchange as if the service were unreachable.
  void Stop() { stopped_ = true; }
  bool Stopped() const { return stopped_; }

 private:
  struct Context;
  Service(ServiceDef def, std::unique_ptr<Storage> storage);
  bool Bootstrap(std::string& error);
  void SeedGlobalEntities();
  std::string Dispatch(Context& ctx, const Message& m);
  // Dispatch, with any fault kept to the one message's answer.
  std::string DispatchGuarded(Context& ctx, const Message& m);
  bool RequireSession(Context& ctx, std::string& failure);
  std::string MaintenanceFailure() const;
  bool Superseded(const Session& session);

  // The operations, each with what it needs and whether it changes
  // anything; every operation is named once, in the table behind FindOperation.
  enum class Resend : std::uint8_t;
  struct Operation;
  static const Operation* FindOperation(std::string_view name);

  // The handlers the table names, by concern.
  std::string AuthenticateAnonymous(Context& ctx, const Message& m);
  std::string AuthenticateEmail(Context& ctx, const Message& m);
  std::string MergeEmailIdentity(Context& ctx, const Message& m);
  std::string AttachEmailIdentity(Context& ctx, const Message& m);
  std::string ResetEmailPassword(Context& ctx, const Message& m);
  std::string ResetEmailPasswordWithToken(Context& ctx, const Message& m);
  std::string UpdatePlayerName(Context& ctx, const Message& m);
  std::string Logout(Context& ctx, const Message& m);
  std::string ReadServerTime(Context& ctx, const Message& m);
  std::string ListGlobalEntities(Context& ctx, const Message& m);
  std::string CreateGlobalEntity(Context& ctx, const Message& m);
  std::string UpdateGlobalEntity(Context& ctx, const Message& m);
  std::string ReadSingletonEntity(Context& ctx, const Message& m);
  std::string UpdateSingletonEntity(Context& ctx, const Message& m);
  std::string ReadEntity(Context& ctx, const Message& m);
  std::string UpdateEntity(Context& ctx, const Message& m);
  std::string UpdateStatistics(Context& ctx, const Message& m);
  std::string ReadStatistics(Context& ctx, const Message& m);
  std::string ReadProducts(Context& ctx, const Message& m);

  // What a session start takes from the client, read before anything is
  // created so that a refusal leaves nothing behind.
  struct SessionArgs {
    std::string language = "en";
    std::string country;
    double timeZone = 0;
  };
  static bool ReadSessionArgs(const nlohmann::json& d, SessionArgs& out, std::string& failure);
  // Opens a session for the profile and answers with the player's state.
  std::string StartSession(Context& ctx, const std::string& profileId, bool newUser, const SessionArgs& args,
                           const char* authenticationType);
  // Administrator rights come from the current settings alone.
  bool IsAdmin(const std::string& profileId) const {
    return !adminProfileId_.empty() && profileId == adminProfileId_;
  }
  // Claims packet `packetId` of a session: false with the responses when a
  // copy of it was answered (waiting while one is in flight), or when the id
  // is older than the recent ones.
  struct PacketWindow;
  // Runs the packet's messages once, however often it is sent.
  std::vector<std::string> RunPacket(Context& ctx, const Packet& packet);
  bool ClaimPacket(const std::string& key, const Packet& packet, std::shared_ptr<PacketWindow>& window,
                   std::vector<std::string>& responses);
  void FinishPacket(PacketWindow& window, std::uint64_t packetId, bool keep,
                    const std::vector<std::string>& responses);
  std::string CheckClient(const nlohmann::json& d) const;
  // A new account's split-test number, from the settings' source when set.
  int NewAbTestingId() const;
  // Checks a password against its stored hash within the limits on failed
  // attempts; empty when it matches, else the failure to answer.
  std::string CheckPassword(const Context& ctx, const std::string& email, const std::string& password,
                            const std::string& hash);
  // A hash of the password, empty when hashing failed; waits for a free slot.
  std::string HashPassword(const std::string& password);

  ServiceDef def_;
  std::unique_ptr<Storage> storage_;
  SignInGuard signInGuard_;
  std::atomic<bool> stopped_{false};
  std::atomic<std::int64_t> lastSweep_{0};
  std::string adminProfileId_;  // set once, by Bootstrap
  // The recent packets of each session, so that a packet the client sends
  // again after a lost answer (or while the first copy is still running) is
  // answered once, not applied twice.
  std::mutex answeredMutex_;
  std::condition_variable answeredChanged_;
  std::unordered_map<std::string, std::shared_ptr<PacketWindow>> answered_;
  std::size_t answeredBytes_ = 0;
};

// The version text as one number: its first four dot-separated parts
// weighted by 100^3, 100^2, 100 and 1; -1 when it is not such a text.
std::int64_t VersionNumber(std::string_view version);

}  // namespace baas
