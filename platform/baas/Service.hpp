#pragma once
// The backend service: accounts and sessions, global and player entities,
// player statistics, server time and the store's product list. It answers
// packets (Protocol.hpp) and is safe to call from many threads at once; the
// HTTP server and the in-process transport both call Handle.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "baas/Protocol.hpp"
#include "baas/Secrets.hpp"
#include "baas/Storage.hpp"

namespace baas {

struct ServiceDef {
  std::string appId = "gralmok";
  // Oldest client version let in ("0.0.7"); empty lets every version in.
  std::string minimumAppVersion;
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
  std::vector<std::string> Handle(const Packet& packet);
  // The HTTP form: a request body in, a response body and its HTTP status out.
  std::string HandleBody(std::string_view body, int& httpStatus);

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
  std::string Dispatch(Context& ctx, const Message& m);
  bool RequireSession(Context& ctx, std::string& failure);

  std::string AuthenticateAnonymous(Context& ctx, const nlohmann::json& d);
  std::string AuthenticateEmail(Context& ctx, const nlohmann::json& d);
  std::string MergeEmailIdentity(Context& ctx, const nlohmann::json& d);
  std::string AttachEmailIdentity(Context& ctx, const nlohmann::json& d);
  std::string ResetEmailPassword(Context& ctx, const nlohmann::json& d);
  std::string ResetEmailPasswordWithToken(Context& ctx, const nlohmann::json& d);
  std::string UpdatePlayerName(Context& ctx, const nlohmann::json& d);
  std::string Logout(Context& ctx);
  std::string ListGlobalEntities(Context& ctx, const nlohmann::json& d);
  std::string CreateGlobalEntity(Context& ctx, const Message& m);
  std::string UpdateGlobalEntity(Context& ctx, const Message& m);
  std::string ReadSingletonEntity(Context& ctx, const nlohmann::json& d);
  std::string UpdateSingletonEntity(Context& ctx, const Message& m);
  std::string ReadEntity(Context& ctx, const nlohmann::json& d);
  std::string UpdateEntity(Context& ctx, const Message& m);
  std::string UpdateStatistics(Context& ctx, const nlohmann::json& d);
  std::string ReadStatistics(Context& ctx);

  // Opens a session for the profile and answers with the player's state.
  std::string StartSession(Context& ctx, const std::string& profileId, bool newUser, bool isAdmin,
                           const nlohmann::json& d, const char* authenticationType);
  std::string CheckClient(const nlohmann::json& d) const;

  ServiceDef def_;
  std::unique_ptr<Storage> storage_;
  std::atomic<bool> stopped_{false};
  std::atomic<std::int64_t> lastSweep_{0};
  // The last answered packet of each session, so that a packet the client
  // sends again after a lost answer is not applied twice.
  struct Answered {
    std::uint64_t packetId = 0;
    std::vector<std::string> responses;
  };
  std::mutex answeredMutex_;
  std::unordered_map<std::string, Answered> answered_;
};

// The version text as one number: its first four dot-separated parts
// weighted by 100^3, 100^2, 100 and 1; -1 when it is not such a text.
std::int64_t VersionNumber(std::string_view version);

}  // namespace baas
