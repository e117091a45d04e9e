#pragma once
// The SQLite store: one file in write-ahead-log mode, every statement
// prepared once per connection with bound parameters. One connection writes,
// under a mutex; reads go to a pool of read-only connections, which WAL lets
// run beside the writer and each other. Sessions are answered from memory
// once read, so the check that opens nearly every request reads no file.
// The store assumes it is the only writer of its file. A recorded packet
// holds the writer for its whole run: its calls' transactions become
// savepoints of the packet's, and its reads see its own writes.
#include <functional>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "baas/Storage.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace baas {

struct SqliteStorageDef {
  std::string path;  // ":memory:" for a private in-memory store
  // Runs inside every entity-write transaction, after the change and before
  // the commit; lets a test stop the process at the worst moment.
  std::function<void()> beforeEntityCommit;
  // Read-only connections beside the writer (a private in-memory store has
  // none: its reads share the writer's connection).
  int readers = 8;
};

class SqliteStorage final : public Storage {
 public:
  // Opens (creating when missing) the file; nullptr with `error` set on failure.
  static std::unique_ptr<SqliteStorage> Open(const SqliteStorageDef& def, std::string& error);
  ~SqliteStorage() override;
  SqliteStorage(const SqliteStorage&) = delete;
  SqliteStorage& operator=(const SqliteStorage&) = delete;

  StoreStatus CreateProfileWithIdentity(const Profile& profile, const Identity& identity) override;
  StoreStatus AddIdentity(const Identity& identity) override;
  std::optional<Identity> FindIdentity(IdentityKind kind, const std::string& externalId) override;
  std::vector<Identity> IdentitiesOf(const std::string& profileId) override;
  StoreStatus SetIdentitySecret(IdentityKind kind, const std::string& externalId,
                                const std::string& secretHash) override;
  StoreStatus MoveAnonymousIdentities(const std::string& fromProfile, const std::string& toProfile) override;
  std::optional<Profile> GetProfile(const std::string& profileId) override;
  std::optional<Profile> RecordLogin(const std::string& profileId, std::int64_t now,
                                     const std::string& languageCode, const std::string& countryCode,
                                     double timeZoneOffset) override;
  StoreStatus SetPlayerName(const std::string& profileId, const std::string& name) override;
  StoreStatus SetEmailAddress(const std::string& profileId, const std::string& email) override;
  StoreStatus SetAdmin(const std::string& profileId, bool isAdmin) override;

  StoreStatus CreateSession(const Session& session) override;
  std::optional<Session> FindSession(const std::string& tokenHash) override;
  StoreStatus ExtendSession(const std::string& tokenHash, std::int64_t expiresAt) override;
  StoreStatus DeleteSession(const std::string& tokenHash) override;
  int DeleteSessionsOf(const std::string& profileId) override;
  StoreStatus DeleteExpiredSessions(std::int64_t now) override;

  StoreStatus CreateGlobalEntity(const Entity& entity) override;
  std::vector<Entity> ListGlobalEntitiesByIndexedId(const std::string& indexedId, std::size_t maxResults,
                                                    std::int64_t now) override;
  std::optional<Entity> GetEntity(const std::string& entityId, std::int64_t now) override;
  StoreStatus UpdateEntityData(const std::string& entityId, std::int64_t expectedVersion,
                               const std::string& dataText, std::int64_t now, Entity& out) override;
  std::optional<Entity> ReadSingletonEntity(const std::string& ownerId, const std::string& entityType,
                                            std::int64_t now) override;
  StoreStatus WriteSingletonEntity(const std::string& ownerId, const std::string& entityType,
                                   const std::string& newEntityId, const std::string& dataText,
                                   const std::string& aclText, std::int64_t expectedVersion, std::int64_t now,
                                   Entity& out) override;

  StoreStatus ApplyStatistics(const std::string& profileId, const std::vector<StatisticChange>& changes,
                              std::map<std::string, std::int64_t>& after) override;
  std::map<std::string, std::int64_t> ReadStatistics(const std::string& profileId) override;

  StoreStatus RecordPasswordReset(const std::string& email, const std::string& tokenHash,
                                  std::int64_t expiresAt) override;
  bool ConsumePasswordReset(const std::string& email, const std::string& tokenHash,
                            std::int64_t now) override;

  PacketOutcome RunRecordedPacket(const std::string& sessionKey, std::uint64_t packetId, std::uint64_t window,
                                  std::vector<std::string>& answers,
                                  const std::function<bool(std::vector<std::string>&)>& run) override;

 private:
  class Statement;
  class Transaction;
  // A connection and the statements prepared on it, used by one thread at a
  // time. The writer's lock is taken again by the calls a recorded packet
  // makes while it holds it.
  struct Connection {
    sqlite3* db = nullptr;
    std::unordered_map<const char*, sqlite3_stmt*> statements;  // keyed by the literal's address
    std::recursive_mutex mutex;
    ~Connection();
  };
  // A read connection held for one call.
  class ReadLease;

  explicit SqliteStorage(SqliteStorageDef def);
  bool Init(std::string& error);
  bool OpenReaders(std::string& error);
  ReadLease Reader();
  bool Exec(const char* sql);
  static sqlite3_stmt* Prepare(Connection& c, const char* sql);
  sqlite3_stmt* Prepare(const char* sql) { return Prepare(writer_, sql); }
  StoreStatus Fail(const char* what);
  static std::optional<Entity> ReadEntityRow(sqlite3_stmt* st);
  std::optional<Entity> GetEntityOn(Connection& c, const std::string& entityId, std::int64_t now);
  std::optional<Profile> GetProfileOn(Connection& c, const std::string& profileId);
  std::optional<Session> FindSessionOn(Connection& c, const std::string& tokenHash);
  // Called after every change of the sessions table, so that a read racing
  // the change never puts the old row back into the memory.
  void ForgetSessions(const std::function<bool(const Session&)>& which);

  SqliteStorageDef def_;
  Connection writer_;
  std::vector<std::unique_ptr<Connection>> readers_;
  std::shared_mutex sessionsMutex_;
  std::unordered_map<std::string, Session> sessions_;
  std::uint64_t sessionsGeneration_ = 0;  // under sessionsMutex_
};

}  // namespace baas
