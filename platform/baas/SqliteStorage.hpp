#pragma once
// The SQLite store: one file in write-ahead-log mode, one connection guarded
// by a mutex, every statement prepared once with bound parameters.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "baas/Storage.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace baas {

struct SqliteStorageDef {
  std::string path;  // ":memory:" for a private in-memory store
  // Runs inside every entity-write transaction, after the change and before
  // the commit; lets a test stop the process at the worst moment.
  std::function<void()> beforeEntityCommit;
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

 private:
  class Statement;
  explicit SqliteStorage(SqliteStorageDef def);
  bool Init(std::string& error);
  bool Exec(const char* sql);
  sqlite3_stmt* Prepare(const char* sql);
  StoreStatus Fail(const char* what);
  std::optional<Entity> ReadEntityRow(sqlite3_stmt* st);
  std::optional<Entity> GetEntityLocked(const std::string& entityId, std::int64_t now);
  std::optional<Profile> GetProfileLocked(const std::string& profileId);

  SqliteStorageDef def_;
  sqlite3* db_ = nullptr;
  std::mutex mutex_;
  std::unordered_map<const char*, sqlite3_stmt*> statements_;  // keyed by the literal's address
};

}  // namespace baas
