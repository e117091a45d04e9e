#pragma once
// What the backend service keeps, behind one interface so that a store other
// than SQLite (a PostgreSQL one, say) can replace it. Every method is safe to
// call from several threads. Methods that change more than one row do so in
// one transaction: all of it or none of it.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace baas {

enum class StoreStatus : std::uint8_t {
  Ok,
  NotFound,
  Conflict,   // version check failed
  Duplicate,  // a unique key is taken
  Error,      // the store itself failed (logged)
};

const char* ToString(StoreStatus s);

enum class IdentityKind : std::uint8_t { Anonymous, Email };

struct Profile {
  std::string profileId;
  std::int64_t createdAt = 0;
  std::int64_t lastLogin = 0;
  std::int64_t previousLogin = 0;
  std::int64_t loginCount = 0;
  std::string playerName;
  std::string emailAddress;
  std::string languageCode;
  std::string countryCode;
  double timeZoneOffset = 0;
  std::int64_t abTestingId = 0;
  std::int64_t experienceLevel = 0;
  std::int64_t experiencePoints = 0;
  double amountSpent = 0;
  bool isAdmin = false;
};

struct Identity {
  IdentityKind kind = IdentityKind::Anonymous;
  std::string externalId;  // the anonymous id, or the e-mail in lower case
  std::string profileId;
  std::string secretHash;  // password hash for e-mail identities; empty otherwise
};

struct Session {
  std::string tokenHash;  // the token itself is never stored
  std::string profileId;
  bool isAdmin = false;
  std::int64_t createdAt = 0;
  std::int64_t expiresAt = 0;
};

struct Entity {
  std::string entityId;
  std::string ownerId;  // empty for global entities
  std::string entityType;
  std::string indexedId;  // global entities only
  std::int64_t version = 0;
  std::string aclText = "{}";
  std::string dataText = "{}";  // a serialised JSON object, checked before it is stored
  std::int64_t timeToLive = 0;  // milliseconds; 0 lives for ever
  std::int64_t createdAt = 0;
  std::int64_t updatedAt = 0;
};

// One statistics change: "SET", "INC", "MAX" or "MIN" with its operand.
struct StatisticChange {
  std::string name;
  std::string operation;
  std::int64_t value = 0;
};

struct Mail {
  std::string recipient;
  std::string subject;
  std::string body;
  std::int64_t createdAt = 0;
};

// How a packet that changes something went (see Storage::RunRecordedPacket).
enum class PacketOutcome : std::uint8_t {
  Ran,       // run now; its answers recorded when the run asked for that
  Answered,  // a copy of it ran before: `answers` are the recorded ones
  TooOld,    // its id is older than the session's recent packets
  Failed,    // the store failed; nothing of the run was kept
};

class Storage {
 public:
  virtual ~Storage() = default;

  // Accounts and identities.
  virtual StoreStatus CreateProfileWithIdentity(const Profile& profile, const Identity& identity) = 0;
  virtual StoreStatus AddIdentity(const Identity& identity) = 0;
  virtual std::optional<Identity> FindIdentity(IdentityKind kind, const std::string& externalId) = 0;
  virtual std::vector<Identity> IdentitiesOf(const std::string& profileId) = 0;
  virtual StoreStatus SetIdentitySecret(IdentityKind kind, const std::string& externalId,
                                        const std::string& secretHash) = 0;
  // Moves the anonymous identities of one profile to another.
  virtual StoreStatus MoveAnonymousIdentities(const std::string& fromProfile,
                                              const std::string& toProfile) = 0;
  virtual std::optional<Profile> GetProfile(const std::string& profileId) = 0;
  // previousLogin = lastLogin, lastLogin = now, loginCount + 1, and the client's
  // language, country and time zone; returns the profile as it is afterwards.
  virtual std::optional<Profile> RecordLogin(const std::string& profileId, std::int64_t now,
                                             const std::string& languageCode, const std::string& countryCode,
                                             double timeZoneOffset) = 0;
  virtual StoreStatus SetPlayerName(const std::string& profileId, const std::string& name) = 0;
  virtual StoreStatus SetEmailAddress(const std::string& profileId, const std::string& email) = 0;
  virtual StoreStatus SetAdmin(const std::string& profileId, bool isAdmin) = 0;

  // Sessions.
  virtual StoreStatus CreateSession(const Session& session) = 0;
  virtual std::optional<Session> FindSession(const std::string& tokenHash) = 0;
  virtual StoreStatus ExtendSession(const std::string& tokenHash, std::int64_t expiresAt) = 0;
  virtual StoreStatus DeleteSession(const std::string& tokenHash) = 0;
  // Ends every session of a profile; how many ended, -1 when the store failed.
  virtual int DeleteSessionsOf(const std::string& profileId) = 0;
  virtual StoreStatus DeleteExpiredSessions(std::int64_t now) = 0;

  // Entities. A global entity has no owner and a unique indexed id.
  virtual StoreStatus CreateGlobalEntity(const Entity& entity) = 0;
  virtual std::vector<Entity> ListGlobalEntitiesByIndexedId(const std::string& indexedId,
                                                            std::size_t maxResults, std::int64_t now) = 0;
  virtual std::optional<Entity> GetEntity(const std::string& entityId, std::int64_t now) = 0;
  // Replaces the data of an entity when its version is expectedVersion (or
  // always, for -1); the version grows by one. `out` is the entity afterwards.
  virtual StoreStatus UpdateEntityData(const std::string& entityId, std::int64_t expectedVersion,
                                       const std::string& dataText, std::int64_t now, Entity& out) = 0;
  virtual std::optional<Entity> ReadSingletonEntity(const std::string& ownerId, const std::string& entityType,
                                                    std::int64_t now) = 0;
  // Creates the owner's entity of that type or replaces its data and access
  // rules. A missing entity takes version -1 or 0; an existing one only the
  // version it holds (-1, "none known", is refused like a stale version).
  // `out` is the entity afterwards without its document (the writer holds it).
  virtual StoreStatus WriteSingletonEntity(const std::string& ownerId, const std::string& entityType,
                                           const std::string& newEntityId, const std::string& dataText,
                                           const std::string& aclText, std::int64_t expectedVersion,
                                           std::int64_t now, Entity& out) = 0;

  // Statistics: all changes of one call or none.
  virtual StoreStatus ApplyStatistics(const std::string& profileId,
                                      const std::vector<StatisticChange>& changes,
                                      std::map<std::string, std::int64_t>& after) = 0;
  virtual std::map<std::string, std::int64_t> ReadStatistics(const std::string& profileId) = 0;

  // Password resets: only the code's digest is kept, never the code.
  virtual StoreStatus RecordPasswordReset(const std::string& email, const std::string& tokenHash,
                                          std::int64_t expiresAt) = 0;
  // True when the token is valid for that e-mail; it is used up either way.
  virtual bool ConsumePasswordReset(const std::string& email, const std::string& tokenHash,
                                    std::int64_t now) = 0;

  // Resent packets. Runs packet `packetId` of a session (keyed by its token's
  // digest) in one transaction with the record of its answers, so that the
  // changes and the record are kept together or not at all, a restart
  // included. A recorded copy is answered from the record and not run; so is
  // an id at or below the session's highest recorded id less `window`. The
  // run fills `answers` and returns whether they are to be recorded; the
  // store's other methods called from it, on the same thread, join the
  // packet's transaction. A session's records go with the session.
  virtual PacketOutcome RunRecordedPacket(const std::string& sessionKey, std::uint64_t packetId,
                                          std::uint64_t window, std::vector<std::string>& answers,
                                          const std::function<bool(std::vector<std::string>&)>& run) = 0;
};

}  // namespace baas
