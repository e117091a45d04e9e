#pragma once
// The game's backend client. Calls are queued and sent in order, bundled into
// one packet per frame (or at once by SendQueued). Every call ends in exactly
// one of its two callbacks, always on the main thread from Poll, which the
// world runs in its message-delivery phase: a success with the response text,
// or a failure with status, reason code and error text, also when the service
// cannot be reached or does not answer in time (status 900, reason 90001).
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "baas/KeyValueStore.hpp"
#include "baas/MemoryKeyValueStore.hpp"
#include "baas/Protocol.hpp"
#include "baas/Transport.hpp"

namespace engine {
class World;
}

namespace baas {

class Service;

struct ClientDef {
  // "http://host:port" of a backend server; empty or "inprocess" for the
  // service handed to the client.
  std::string serviceUrl;
  std::string appId = "gralmok";
  std::string appVersion = "0.0.1";
  std::string languageCode = "en";
  std::string countryCode;
  double timeZoneOffset = 0;
  int authenticationTimeoutSeconds = 25;
  // One attempt per entry: a packet that times out is sent again with the
  // next time-out, and fails after the last.
  std::vector<int> packetTimeoutsSeconds = {12, 12, 12};
  // Prefix of the client's keys in the stored settings.
  std::string storedKeyPrefix = "baas.";
};

using SuccessCallback = std::function<void(const std::string& response)>;
using FailureCallback = std::function<void(int status, int reasonCode, const std::string& errorText)>;

class Client {
 public:
  // `world` (may be null: then the owner calls Poll) runs Poll each frame and
  // must outlive the client. `inProcess` serves when the settings name no
  // URL. `stored` keeps the ids between runs (in memory when null).
  Client(engine::World* world, ClientDef def, std::shared_ptr<Service> inProcess = nullptr,
         std::shared_ptr<KeyValueStore> stored = nullptr);
  // Over a transport of the caller's (tests, other carriers); the settings'
  // URL is then unused.
  Client(engine::World* world, std::shared_ptr<Transport> transport, ClientDef def,
         std::shared_ptr<KeyValueStore> stored = nullptr);
  ~Client();
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  // Readies the transport from the settings. Calls made before fail.
  void Initialize();
  bool IsInitialized() const { return initialized_; }
  void SetAuthenticationPacketTimeout(int seconds);
  void SetPacketTimeouts(std::vector<int> seconds);
  bool IsAuthenticated() const { return !sessionId_.empty(); }
  const std::string& ProfileId() const { return profileId_; }

  // Authentication: the anonymous one uses (and creates when missing) the
  // stored anonymous id and sends the stored profile id beside it.
  void AuthenticateAnonymous(bool forceCreate, SuccessCallback ok, FailureCallback fail);
  void AuthenticateEmailPassword(const std::string& email, const std::string& password, bool forceCreate,
                                 SuccessCallback ok, FailureCallback fail);
  void MergeEmailIdentity(const std::string& email, const std::string& password, SuccessCallback ok,
                          FailureCallback fail);
  void AttachEmailIdentity(const std::string& email, const std::string& password, SuccessCallback ok,
                           FailureCallback fail);
  void ResetEmailPassword(const std::string& email, SuccessCallback ok, FailureCallback fail);
  void ResetEmailPasswordWithToken(const std::string& email, const std::string& token,
                                   const std::string& newPassword, SuccessCallback ok, FailureCallback fail);
  // Callbacks may be empty (fire and forget).
  void UpdatePlayerName(const std::string& name, SuccessCallback ok = {}, FailureCallback fail = {});
  void Logout(SuccessCallback ok, FailureCallback fail);
  void ReadServerTime(SuccessCallback ok, FailureCallback fail);

  // Entities. Data and access rules are JSON texts of objects.
  void ListGlobalEntitiesByIndexedId(const std::string& indexedId, int maxReturn, SuccessCallback ok,
                                     FailureCallback fail);
  void CreateGlobalEntityWithIndexedId(const std::string& entityType, const std::string& indexedId,
                                       std::int64_t timeToLive, const std::string& aclJson,
                                       const std::string& dataJson, SuccessCallback ok, FailureCallback fail);
  void UpdateGlobalEntity(const std::string& entityId, std::int64_t version, const std::string& dataJson,
                          SuccessCallback ok, FailureCallback fail);
  void ReadPlayerEntity(const std::string& entityType, SuccessCallback ok, FailureCallback fail);
  // Creates the player's entity of that type (version 0 or -1) or replaces
  // the one of `version`; any other version, -1 included, is refused
  // (kVersionConflict) once the entity exists.
  void UpdatePlayerEntity(const std::string& entityType, const std::string& dataJson,
                          const std::string& aclJson, std::int64_t version, SuccessCallback ok,
                          FailureCallback fail);
  void ReadEntity(const std::string& entityId, SuccessCallback ok, FailureCallback fail);
  void UpdateEntity(const std::string& entityId, std::int64_t version, const std::string& dataJson,
                    SuccessCallback ok, FailureCallback fail);

  // Statistics: name -> "SET#n" (also "INC#n", "MAX#n", "MIN#n").
  void UpdatePlayerStatistics(const std::map<std::string, std::string>& statistics, SuccessCallback ok = {},
                              FailureCallback fail = {});
  void ReadPlayerStatistics(SuccessCallback ok, FailureCallback fail);
  void ReadProducts(SuccessCallback ok, FailureCallback fail);

  // The ids the client keeps in the stored settings.
  std::string GetStoredProfileId() const;
  void SetStoredProfileId(const std::string& id);
  void ResetStoredProfileId();
  std::string GetStoredAnonymousId() const;
  void ResetStoredAnonymousId();
  std::string GetStoredAuthenticationType() const;
  void ResetStoredAuthenticationType();

  // Ends the current bundle: calls made after this go in a later packet than
  // the calls queued before it.
  void CloseBundle();
  // Sends what is queued now instead of at the next frame.
  void SendQueued();
  // Delivers finished calls' callbacks and sends the next packet. Main thread.
  void Poll();
  // Calls queued or in flight.
  std::size_t Outstanding() const;
  // Fails every outstanding call (status 900, reason 90002) and stops.
  void Shutdown();

 private:
  enum class Kind : std::uint8_t { Plain, Authenticate, Logout };
  struct Call {
    Message message;
    SuccessCallback ok;
    FailureCallback fail;
    Kind kind = Kind::Plain;
    bool startsBundle = false;
    std::string localFailure;  // refused before sending: this failure text
  };
  struct Shared;

  void Enqueue(std::string_view operation, nlohmann::json data, SuccessCallback ok, FailureCallback fail,
               Kind kind = Kind::Plain, std::vector<std::pair<std::string, std::string>> rawObjects = {});
  void EnqueueRefused(std::string failureText, SuccessCallback ok, FailureCallback fail);
  // True when the text is one JSON object within the size bound.
  static bool CheckObject(const std::string& text);
  nlohmann::json ClientInfo() const;
  void StartNextPacket();
  void Deliver(Call& call, const std::string& response);
  std::string Key(const char* name) const { return def_.storedKeyPrefix + name; }

  engine::World* world_ = nullptr;
  std::uint64_t hookId_ = 0;
  ClientDef def_;
  std::shared_ptr<Service> inProcess_;
  std::shared_ptr<KeyValueStore> stored_;
  std::shared_ptr<Transport> transport_;
  bool initialized_ = false;
  bool shutDown_ = false;
  std::string sessionId_;
  std::string profileId_;
  std::uint64_t nextPacketId_ = 1;
  std::deque<Call> queue_;
  bool bundleClosed_ = false;
  std::vector<Call> inFlight_;
  std::vector<Call> refused_;  // answered locally, delivered at the next Poll
  std::shared_ptr<Shared> shared_;
};

}  // namespace baas
