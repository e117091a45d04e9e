/*
 * Keeps accounts, sessions, entities, statistics, password resets and recorded packet answers in
 * one SQLite database. Open sets up a writer connection and then read-only ones. Changes hold the
 * writer's mutex, with a Transaction around statements that belong together; reads borrow a
 * connection through Reader, and both run cached statements through Statement. Sessions are also
 * held in memory under sessionsMutex_, which is taken after the writer's mutex and not before it.
 * RunRecordedPacket wraps a whole packet in one transaction, so what the methods called inside it
 * write lasts only once that packet commits.
 */
#include "baas/SqliteStorage.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <functional>
#include <thread>

#include "log/Log.hpp"

namespace baas {

namespace {

constexpr std::string_view kTag = "baas";

// Run at each start, so each statement must bear being repeated. IF NOT EXISTS leaves an existing
// table as it is: a column added here does not reach a database that already has the table. In
// entities a NULL owner_id marks a global entity. The two partial unique indexes allow one global
// entity per indexed_id and one owned entity per owner and type, and an insert that breaks them is
// reported as Duplicate. An expires_at of 0 means that the entity does not expire.
const char* const kSchema = R"SQL(
CREATE TABLE IF NOT EXISTS profiles(
  profile_id TEXT PRIMARY KEY,
  created_at INTEGER NOT NULL,
  last_login INTEGER NOT NULL DEFAULT 0,
  previous_login INTEGER NOT NULL DEFAULT 0,
  login_count INTEGER NOT NULL DEFAULT 0,
  player_name TEXT NOT NULL DEFAULT '',
  email TEXT NOT NULL DEFAULT '',
  language TEXT NOT NULL DEFAULT '',
  country TEXT NOT NULL DEFAULT '',
  time_zone_offset REAL NOT NULL DEFAULT 0,
  ab_testing_id INTEGER NOT NULL DEFAULT 0,
  experience_level INTEGER NOT NULL DEFAULT 0,
  experience_points INTEGER NOT NULL DEFAULT 0,
  amount_spent REAL NOT NULL DEFAULT 0,
  is_admin INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS identities(
  kind INTEGER NOT NULL,
  external_id TEXT NOT NULL,
  profile_id TEXT NOT NULL REFERENCES profiles(profile_id),
  secret_hash TEXT NOT NULL DEFAULT '',
  PRIMARY KEY(kind, external_id));
CREATE INDEX IF NOT EXISTS identities_by_profile ON identities(profile_id);
CREATE TABLE IF NOT EXISTS sessions(
  token_hash TEXT PRIMARY KEY,
  profile_id TEXT NOT NULL,
  is_admin INTEGER NOT NULL,
  created_at INTEGER NOT NULL,
  expires_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS entities(
  entity_id TEXT PRIMARY KEY,
  owner_id TEXT,
  entity_type TEXT NOT NULL,
  indexed_id TEXT,
  version INTEGER NOT NULL,
  acl TEXT NOT NULL,
  data TEXT NOT NULL,
  time_to_live INTEGER NOT NULL DEFAULT 0,
  expires_at INTEGER NOT NULL DEFAULT 0,
  created_at INTEGER NOT NULL,
  updated_at INTEGER NOT NULL);
CREATE UNIQUE INDEX IF NOT EXISTS entities_global ON entities(indexed_id) WHERE owner_id IS NULL;
CREATE UNIQUE INDEX IF NOT EXISTS entities_single ON entities(owner_id, entity_type) WHERE owner_id IS NOT NULL;
CREATE TABLE IF NOT EXISTS statistics(
  profile_id TEXT NOT NULL,
  name TEXT NOT NULL,
  value INTEGER NOT NULL,
  PRIMARY KEY(profile_id, name));
CREATE TABLE IF NOT EXISTS answered_packets(
  session_hash TEXT NOT NULL,
  packet_id INTEGER NOT NULL,
  answers BLOB NOT NULL,
  PRIMARY KEY(session_hash, packet_id));
CREATE TABLE IF NOT EXISTS password_resets(
  email TEXT NOT NULL,
  token_hash TEXT NOT NULL,
  expires_at INTEGER NOT NULL,
  PRIMARY KEY(email, token_hash));
-- Earlier versions kept sent mails, reset codes in clear among them; their
-- pages are zeroed as they go.
PRAGMA secure_delete=ON;
DROP TABLE IF EXISTS outbox;
PRAGMA secure_delete=OFF;
)SQL";

// ReadEntityRow reads these by position, so both must change together. IFNULL turns the NULL owner
// of a global entity and the NULL indexed id of an owned one into empty strings.
const char* const kEntityColumns =
    "entity_id, IFNULL(owner_id,''), entity_type, IFNULL(indexed_id,''), version, acl, data, time_to_live, "
    "created_at, updated_at";

// NULL becomes an empty string. The text is fetched before its length because fetching may convert
// the value, and the explicit length keeps zero bytes inside it.
std::string Text(sqlite3_stmt* st, int col) {
  const unsigned char* p = sqlite3_column_text(st, col);
  return p ? std::string(reinterpret_cast<const char*>(p),
                         static_cast<std::size_t>(sqlite3_column_bytes(st, col)))
           : std::string();
}

}  // namespace

const char* ToString(StoreStatus s) {
  switch (s) {
    case StoreStatus::Ok:
      return "ok";
    case StoreStatus::NotFound:
      return "not found";
    case StoreStatus::Conflict:
      return "version conflict";
    case StoreStatus::Duplicate:
      return "duplicate";
    case StoreStatus::Error:
      return "storage error";
  }
  return "?";
}

// Binds parameters to a cached statement and resets it when done, so a
// statement never stays half-stepped.
class SqliteStorage::Statement {
 public:
  explicit Statement(sqlite3_stmt* st) : st_(st) {}
  // The statement goes back to the cache ready for its next use. Clearing the bindings also drops
  // the pointers BindLasting left in it, which may dangle once the caller's strings are gone.
  ~Statement() {
    if (st_) {
      sqlite3_reset(st_);
      sqlite3_clear_bindings(st_);
    }
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // False when Prepare failed; methods check it before they bind.
  bool Valid() const { return st_ != nullptr; }
  // Each Bind fills the next question mark, counted from 1, so the calls must follow the order of
  // the SQL. SQLite copies the text at once, so a temporary such as the result of EncodeAnswers
  // may be passed.
  Statement& Bind(const std::string& v) {
    sqlite3_bind_text(st_, ++index_, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  // Without SQLite's own copy: for large texts that outlive this statement's scope.
  Statement& BindLasting(const std::string& v) {
    // SQLite keeps only the pointer: the string must stay alive and unchanged until this Statement
    // is destroyed.
    sqlite3_bind_text(st_, ++index_, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
    return *this;
  }
  Statement& BindOptional(const std::string& v) {
    if (v.empty()) {
      sqlite3_bind_null(st_, ++index_);
      return *this;
    }
    return Bind(v);
  }
  Statement& Bind(std::int64_t v) {
    sqlite3_bind_int64(st_, ++index_, v);
    return *this;
  }
  Statement& Bind(double v) {
    sqlite3_bind_double(st_, ++index_, v);
    return *this;
  }
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int Step() { return sqlite3_step(st_); }
  sqlite3_stmt* Raw() const { return st_; }

 private:
  // Not owned: the connection's cache finalizes it. The same SQL on the same connection yields the
  // same statement, so two Statements of one text must not be alive together, or they would reset
  // each other.
  sqlite3_stmt* st_;
  int index_ = 0;
};

SqliteStorage::SqliteStorage(SqliteStorageDef def) : def_(std::move(def)) {}

SqliteStorage::Connection::~Connection() {
  // Statements go first, since sqlite3_close refuses to close a connection that still has
  // unfinalized ones.
  for (auto& [sql, st] : statements) sqlite3_finalize(st);
  if (db) sqlite3_close(db);
}

SqliteStorage::~SqliteStorage() = default;

// A connection held for one read: the writer when it is idle, else the
// thread's own reader when it is free, else any free one, else it waits for its own.
class SqliteStorage::ReadLease {
 public:
  // Takes over a lock already held on c's mutex and frees it when destroyed. Callers declare the
  // lease before their Statement: locals are destroyed in reverse order, so the statement is reset
  // while the connection is still held.
  ReadLease(Connection& c, std::unique_lock<std::recursive_mutex> lock) : c_(c), lock_(std::move(lock)) {}
  Connection& operator*() const { return c_; }

 private:
  Connection& c_;
  std::unique_lock<std::recursive_mutex> lock_;
};

// Inside a recorded packet the calling thread already holds the writer's recursive mutex, so the
// attempt to lock it can succeed again. The read then runs on the writer and sees the packet's own
// changes, which are not committed yet and which a reader connection would not show.
SqliteStorage::ReadLease SqliteStorage::Reader() {
  if (readers_.empty()) return ReadLease(writer_, std::unique_lock(writer_.mutex));
  // A reader's page cache is dropped after every change of the file, the
  // writer's keeps what it wrote last (a save read back after it is written).
  if (std::unique_lock lock(writer_.mutex, std::try_to_lock); lock.owns_lock())
    return ReadLease(writer_, std::move(lock));
  // A thread starts at the same reader each time, where statements it used before are already
  // prepared. With 4 readers and a hash of 10 it tries 2, 3, 0, 1.
  const std::size_t own = std::hash<std::thread::id>{}(std::this_thread::get_id()) % readers_.size();
  for (std::size_t i = 0; i < readers_.size(); ++i) {
    Connection& c = *readers_[(own + i) % readers_.size()];
    std::unique_lock lock(c.mutex, std::try_to_lock);
    if (lock.owns_lock()) return ReadLease(c, std::move(lock));
  }
  // All readers were busy a moment ago, so this blocks on the thread's own.
  return ReadLease(*readers_[own], std::unique_lock(readers_[own]->mutex));
}

// Returns null with the reason in error when any step of Init fails; connections opened by then
// are closed as the half-built store is destroyed.
std::unique_ptr<SqliteStorage> SqliteStorage::Open(const SqliteStorageDef& def, std::string& error) {
  std::unique_ptr<SqliteStorage> s(new SqliteStorage(def));
  if (!s->Init(error)) return nullptr;
  return s;
}

bool SqliteStorage::Init(std::string& error) {
  const int rc = sqlite3_open_v2(def_.path.c_str(), &writer_.db,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
  // A failed open usually still gives a handle that carries the message, and ~Connection closes
  // it. Without a handle, only the code can be put into words.
  if (rc != SQLITE_OK) {
    error =
        "cannot open " + def_.path + ": " + (writer_.db ? sqlite3_errmsg(writer_.db) : sqlite3_errstr(rc));
    return false;
  }
  // Waits up to 5 seconds for a lock held by another connection before a statement fails as busy.
  sqlite3_busy_timeout(writer_.db, 5000);
  // WAL keeps readers off the writer's back and makes a commit one append;
  // NORMAL sync keeps every commit across a crash of the process.
  if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=NORMAL") ||
      !Exec("PRAGMA foreign_keys=ON") || !Exec(kSchema)) {
    error = std::string("cannot prepare the schema: ") + sqlite3_errmsg(writer_.db);
    return false;
  }
  // Comes last because read-only connections can create neither the file nor its tables.
  return OpenReaders(error);
}

bool SqliteStorage::OpenReaders(std::string& error) {
  // A private in-memory store is one connection's alone.
  if (def_.path.empty() || def_.path == ":memory:" || def_.path.starts_with("file::memory:")) return true;
  // With no readers, as for an in-memory store or a setting of 0, Reader falls back to the writer
  // for each read.
  for (int i = 0; i < def_.readers; ++i) {
    auto c = std::make_unique<Connection>();
    // SQLite's own locking is left out here: a reader is used only under the mutex of its
    // Connection, which ReadLease holds.
    const int rc =
        sqlite3_open_v2(def_.path.c_str(), &c->db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
      error = "cannot open " + def_.path +
              " for reading: " + (c->db ? sqlite3_errmsg(c->db) : sqlite3_errstr(rc));
      return false;
    }
    sqlite3_busy_timeout(c->db, 5000);
    readers_.push_back(std::move(c));
  }
  return true;
}

// Runs all statements in the text, which the schema needs; Prepare would take only the first.
// SQLite allocates the message, so it must be freed with sqlite3_free, which accepts null.
bool SqliteStorage::Exec(const char* sql) {
  char* msg = nullptr;
  if (sqlite3_exec(writer_.db, sql, nullptr, nullptr, &msg) != SQLITE_OK) {
    logging::Error(kTag, "sqlite: {} ({})", msg ? msg : "?", sql);
    sqlite3_free(msg);
    return false;
  }
  return true;
}

// Compiles a text once per connection and returns the cached statement afterwards. The
// connection's mutex must be held, since it also guards this cache. A failure is logged and not
// cached, so the next call tries again. The statement belongs to the cache; callers must not
// finalize it.
sqlite3_stmt* SqliteStorage::Prepare(Connection& c, const char* sql) {
  if (auto it = c.statements.find(sql); it != c.statements.end()) return it->second;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v3(c.db, sql, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK) {
    logging::Error(kTag, "sqlite prepare: {} ({})", sqlite3_errmsg(c.db), sql);
    return nullptr;
  }
  c.statements.emplace(sql, st);
  return st;
}

// Reads the writer's last error, so it must be called while the writer's mutex is held and before
// another call on that connection replaces the message. In a return statement it still runs before
// the destructors that roll back.
StoreStatus SqliteStorage::Fail(const char* what) {
  logging::Error(kTag, "sqlite {}: {}", what, sqlite3_errmsg(writer_.db));
  return StoreStatus::Error;
}

// BEGIN IMMEDIATE ... COMMIT on the writer, rolled back unless committed;
// within a recorded packet's transaction, a savepoint of it instead. The
// statements are prepared once, not parsed on every write.
class SqliteStorage::Transaction {
 public:
  // Autocommit is off while a transaction is open, which is how a method called inside a recorded
  // packet is told from one called alone. Called alone, it begins and commits for itself; inside,
  // COMMIT would end the whole packet's transaction, so a savepoint is used.
  explicit Transaction(Connection& c)
      : nested_(sqlite3_get_autocommit(c.db) == 0),
        commit_(Prepare(c, nested_ ? "RELEASE packet_part" : "COMMIT")),
        rollback_(Prepare(c, nested_ ? "ROLLBACK TO packet_part" : "ROLLBACK")) {
    // IMMEDIATE takes the write lock at once, so what is read inside the transaction, such as an
    // entity's version, cannot be changed by another connection before the write.
    ok_ = Run(Prepare(c, nested_ ? "SAVEPOINT packet_part" : "BEGIN IMMEDIATE")) && commit_ && rollback_;
  }
  ~Transaction() {
    if (!ok_ || done_) return;
    Run(rollback_);
    if (nested_) Run(commit_);  // a savepoint rolled back to stays open until released
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  bool Began() const { return ok_; }
  bool Commit() {
    // A failed commit leaves done_ false, and the destructor then rolls back. For a savepoint,
    // success only merges the changes into the packet's transaction.
    done_ = Run(commit_);
    return done_;
  }

 private:
  static bool Run(sqlite3_stmt* st) {
    if (!st) return false;
    const int rc = sqlite3_step(st);
    // Reset at once, so that the cached statement can be run again by the next transaction.
    sqlite3_reset(st);
    return rc == SQLITE_DONE;
  }
  // Must stay declared before commit_ and rollback_: members are initialized in this order, and
  // both choose their SQL by it.
  bool nested_;
  sqlite3_stmt* commit_;
  sqlite3_stmt* rollback_;
  bool ok_ = false;
  bool done_ = false;
};

namespace {
// The low byte holds the basic code, whatever the extended one says: 2067, a broken unique
// constraint, & 0xff gives 19, which is SQLITE_CONSTRAINT.
bool IsConstraint(int rc) { return (rc & 0xff) == SQLITE_CONSTRAINT; }
}  // namespace

// ---- accounts ---------------------------------------------------------------

StoreStatus SqliteStorage::CreateProfileWithIdentity(const Profile& p, const Identity& id) {
  // Both rows or none: when the identity is already taken, returning Duplicate destroys tx, which
  // takes the profile inserted before it back out. The profile must go in first because the
  // identity refers to it. Each statement has its own block, so it is reset before the commit.
  std::lock_guard lock(writer_.mutex);
  Transaction tx(writer_);
  if (!tx.Began()) return Fail("begin");
  {
    Statement st(
        Prepare("INSERT INTO profiles(profile_id, created_at, player_name, email, language, country, "
                "time_zone_offset, "
                "ab_testing_id, is_admin) VALUES(?,?,?,?,?,?,?,?,?)"));
    if (!st.Valid()) return StoreStatus::Error;
    st.Bind(p.profileId).Bind(p.createdAt).Bind(p.playerName).Bind(p.emailAddress).Bind(p.languageCode);
    st.Bind(p.countryCode).Bind(p.timeZoneOffset).Bind(p.abTestingId).Bind(std::int64_t{p.isAdmin ? 1 : 0});
    const int rc = st.Step();
    if (IsConstraint(rc)) return StoreStatus::Duplicate;
    if (rc != SQLITE_DONE) return Fail("insert profile");
  }
  {
    Statement st(
        Prepare("INSERT INTO identities(kind, external_id, profile_id, secret_hash) VALUES(?,?,?,?)"));
    if (!st.Valid()) return StoreStatus::Error;
    st.Bind(std::int64_t{static_cast<int>(id.kind)})
        .Bind(id.externalId)
        .Bind(p.profileId)
        .Bind(id.secretHash);
    const int rc = st.Step();
    if (IsConstraint(rc)) return StoreStatus::Duplicate;
    if (rc != SQLITE_DONE) return Fail("insert identity");
  }
  return tx.Commit() ? StoreStatus::Ok : Fail("commit");
}

StoreStatus SqliteStorage::AddIdentity(const Identity& id) {
  std::lock_guard lock(writer_.mutex);
  Statement st(Prepare("INSERT INTO identities(kind, external_id, profile_id, secret_hash) VALUES(?,?,?,?)"));
  if (!st.Valid()) return StoreStatus::Error;
  st.Bind(std::int64_t{static_cast<int>(id.kind)}).Bind(id.externalId).Bind(id.profileId).Bind(id.secretHash);
  const int rc = st.Step();
  if (IsConstraint(rc)) return StoreStatus::Duplicate;
  return rc == SQLITE_DONE ? StoreStatus::Ok : Fail("add identity");
}

std::optional<Identity> SqliteStorage::FindIdentity(IdentityKind kind, const std::string& externalId) {
  ReadLease lease = Reader();
  Statement st(
      Prepare(*lease, "SELECT profile_id, secret_hash FROM identities WHERE kind=? AND external_id=?"));
  if (!st.Valid()) return std::nullopt;
  st.Bind(std::int64_t{static_cast<int>(kind)}).Bind(externalId);
  if (st.Step() != SQLITE_ROW) return std::nullopt;
  Identity id;
  id.kind = kind;
  id.externalId = externalId;
  id.profileId = Text(st.Raw(), 0);
  id.secretHash = Text(st.Raw(), 1);
  return id;
}

std::vector<Identity> SqliteStorage::IdentitiesOf(const std::string& profileId) {
  ReadLease lease = Reader();
  std::vector<Identity> out;
  Statement st(Prepare(
      *lease, "SELECT kind, external_id, secret_hash FROM identities WHERE profile_id=? ORDER BY kind"));
  if (!st.Valid()) return out;
  st.Bind(profileId);
  while (st.Step() == SQLITE_ROW) {
    Identity id;
    // The file holds the number of the enum: 1 is read as an email identity and anything else as
    // anonymous. MoveAnonymousIdentities relies on 0 in the same way, so these values must not be
    // renumbered.
    id.kind = sqlite3_column_int(st.Raw(), 0) == 1 ? IdentityKind::Email : IdentityKind::Anonymous;
    id.externalId = Text(st.Raw(), 1);
    id.secretHash = Text(st.Raw(), 2);
    id.profileId = profileId;
    out.push_back(std::move(id));
  }
  return out;
}

StoreStatus SqliteStorage::SetIdentitySecret(IdentityKind kind, const std::string& externalId,
                                             const std::string& secretHash) {
  std::lock_guard lock(writer_.mutex);
  Statement st(Prepare("UPDATE identities SET secret_hash=? WHERE kind=? AND external_id=?"));
  if (!st.Valid()) return StoreStatus::Error;
  st.Bind(secretHash).Bind(std::int64_t{static_cast<int>(kind)}).Bind(externalId);
  if (st.Step() != SQLITE_DONE) return Fail("set secret");
  // Counts the rows the WHERE clause matched, even when the new value equals the old one, so 0
  // means there is no such identity. The count belongs to the connection and is right only while
  // the writer's mutex is held.
  return sqlite3_changes(writer_.db) > 0 ? StoreStatus::Ok : StoreStatus::NotFound;
}

StoreStatus SqliteStorage::MoveAnonymousIdentities(const std::string& fromProfile,
                                                   const std::string& toProfile) {
  std::lock_guard lock(writer_.mutex);
  Statement st(Prepare("UPDATE identities SET profile_id=? WHERE profile_id=? AND kind=0"));
  if (!st.Valid()) return StoreStatus::Error;
  st.Bind(toProfile).Bind(fromProfile);
  // A profile with no anonymous identity is not an error: nothing moves and the answer is Ok.
  return st.Step() == SQLITE_DONE ? StoreStatus::Ok : Fail("move identities");
}

// Takes the connection from the caller, so that RecordLogin can read on the writer inside its own
// transaction while GetProfile uses whichever one is free. The columns are read by their position
// in the SELECT.
std::optional<Profile> SqliteStorage::GetProfileOn(Connection& c, const std::string& profileId) {
  Statement st(Prepare(
      c,
      "SELECT created_at, last_login, previous_login, login_count, player_name, email, language, country, "
      "time_zone_offset, ab_testing_id, experience_level, experience_points, amount_spent, is_admin "
      "FROM profiles WHERE profile_id=?"));
  if (!st.Valid()) return std::nullopt;
  st.Bind(profileId);
  if (st.Step() != SQLITE_ROW) return std::nullopt;
  sqlite3_stmt* r = st.Raw();
  Profile p;
  p.profileId = profileId;
  p.createdAt = sqlite3_column_int64(r, 0);
  p.lastLogin = sqlite3_column_int64(r, 1);
  p.previousLogin = sqlite3_column_int64(r, 2);
  p.loginCount = sqlite3_column_int64(r, 3);
  p.playerName = Text(r, 4);
  p.emailAddress = Text(r, 5);
  p.languageCode = Text(r, 6);
  p.countryCode = Text(r, 7);
  p.timeZoneOffset = sqlite3_column_double(r, 8);
  p.abTestingId = sqlite3_column_int64(r, 9);
  p.experienceLevel = sqlite3_column_int64(r, 10);
  p.experiencePoints = sqlite3_column_int64(r, 11);
  p.amountSpent = sqlite3_column_double(r, 12);
  p.isAdmin = sqlite3_column_int(r, 13) != 0;
  return p;
}

std::optional<Profile> SqliteStorage::GetProfile(const std::string& profileId) {
  ReadLease lease = Reader();
  return GetProfileOn(*lease, profileId);
}

// The right-hand sides in the UPDATE see the row as it was: with last_login 1000 and now 5000,
// previous_login becomes 1000 and last_login 5000. Returns nothing when the profile does not exist
// or a step fails.
std::optional<Profile> SqliteStorage::RecordLogin(const std::string& profileId, std::int64_t now,
                                                  const std::string& languageCode,
                                                  const std::string& countryCode, double timeZoneOffset) {
  std::lock_guard lock(writer_.mutex);
  Transaction tx(writer_);
  if (!tx.Began()) {
    Fail("begin");
    return std::nullopt;
  }
  {
    Statement st(
        Prepare("UPDATE profiles SET previous_login=last_login, last_login=?, login_count=login_count+1, "
                "language=?, country=?, time_zone_offset=? WHERE profile_id=?"));
    if (!st.Valid()) return std::nullopt;
    st.Bind(now).Bind(languageCode).Bind(countryCode).Bind(timeZoneOffset).Bind(profileId);
    if (st.Step() != SQLITE_DONE) {
      Fail("record login");
      return std::nullopt;
    }
    if (sqlite3_changes(writer_.db) == 0) return std::nullopt;
  }
  // Read back before the commit, so the profile returned is the one this login wrote and not one
  // changed by a later login.
  auto p = GetProfileOn(writer_, profileId);
  if (!p || !tx.Commit()) return std::nullopt;
  return p;
}

StoreStatus SqliteStorage::SetPlayerName(const std::string& profileId, const std::string& name) {
  std::lock_guard lock(writer_.mutex);
  Statement st(Prepare("UPDATE profiles SET player_name=? WHERE profile_id=?"));
  if (!st.Valid()) return StoreStatus::Error;
  st.Bind(name).Bind(profileId);
  if (st.Step() != SQLITE_DONE) return Fail("set name");
  return sqlite3_changes(writer_.db) > 0 ? StoreStatus::Ok : StoreStatus::NotFound;
}

StoreStatus SqliteStorage::SetEmailAddress(const std::string& profileId, const std::string& email) {
  std::lock_guard lock(writer_.mutex);
  Statement st(Prepare("UPDATE profiles SET email=? WHERE profile_id=?"));
  if (!st.Valid()) return StoreStatus::Error;
  st.Bind(email).Bind(profileId);
  if (st.Step() != SQLITE_DONE) return Fail("set email");
  return sqlite3_changes(writer_.db) > 0 ? StoreStatus::Ok : StoreStatus::NotFound;
}

StoreStatus SqliteStorage::SetAdmin(const std::string& profileId, bool isAdmin) {
  std::lock_guard lock(writer_.mutex);
  Statement st(Prepare("UPDATE profiles SET is_admin=? WHERE profile_id=?"));
  if (!st.Valid()) return StoreStatus::Error;
  st.Bind(std::int64_t{isAdmin ? 1 : 0}).Bind(profileId);
  if (st.Step() != SQLITE_DONE) return Fail("set admin");
  return sqlite3_changes(writer_.db) > 0 ? StoreStatus::Ok : StoreStatus::NotFound;
}

// ---- sessions ---------------------------------------------------------------

StoreStatus SqliteStorage::CreateSession(const Session& s) {
  std::lock_guard lock(writer_.mutex);
  Statement st(Prepare(
      "INSERT INTO sessions(token_hash, profile_id, is_admin, created_at, expires_at) VALUES(?,?,?,?,?)"));
  if (!st.Valid()) return StoreStatus::Error;
  st.Bind(s.tokenHash)
      .Bind(s.profileId)
      .Bind(std::int64_t{s.isAdmin ? 1 : 0})
      .Bind(s.createdAt)
      .Bind(s.expiresAt);
  const int rc = st.Step();
  if (IsConstraint(rc)) return StoreStatus::Duplicate;
  if (rc != SQLITE_DONE) return Fail("create session");
  // Put in memory only once the row is written. Raising the generation tells a FindSession that is
  // reading the file right now not to keep what it read.
  std::unique_lock memory(sessionsMutex_);
  ++sessionsGeneration_;
  sessions_[s.tokenHash] = s;
  return StoreStatus::Ok;
}

// Does not look at the expiry: an expired row is returned as well, and the caller compares
// expiresAt with its own time.
std::optional<Session> SqliteStorage::FindSessionOn(Connection& c, const std::string& tokenHash) {
  Statement st(
      Prepare(c, "SELECT profile_id, is_admin, created_at, expires_at FROM sessions WHERE token_hash=?"));
  if (!st.Valid()) return std::nullopt;
  st.Bind(tokenHash);
  if (st.Step() != SQLITE_ROW) return std::nullopt;
  Session s;
  s.tokenHash = tokenHash;
  s.profileId = Text(st.Raw(), 0);
  s.isAdmin = sqlite3_column_int(st.Raw(), 1) != 0;
  s.createdAt = sqlite3_column_int64(st.Raw(), 2);
  s.expiresAt = sqlite3_column_int64(st.Raw(), 3);
  return s;
}

// Answers from memory when it can, else from the file. The memory lock is released before Reader
// is called: writers hold the writer's mutex when they ask for sessionsMutex_, so waiting here in
// the opposite order could deadlock.
std::optional<Session> SqliteStorage::FindSession(const std::string& tokenHash) {
  std::uint64_t generation = 0;
  {
    std::shared_lock memory(sessionsMutex_);
    if (auto it = sessions_.find(tokenHash); it != sessions_.end()) return it->second;
    generation = sessionsGeneration_;
  }
  std::optional<Session> found;
  {
    ReadLease lease = Reader();
    found = FindSessionOn(*lease, tokenHash);
  }
  if (found) {
    // A change since the read may have made the row stale: it is then read again next time.
    std::unique_lock memory(sessionsMutex_);
    // For example, if 7 was noted before the read and another thread has since deleted a session,
    // the counter is now 8 and the row is returned but not kept.
    if (generation == sessionsGeneration_) sessions_.emplace(tokenHash, *found);
  }
  return found;
}

// When the write fails, the copy in memory is dropped, so the next lookup goes to the file. A
// session that is not in memory is not added here.
StoreStatus SqliteStorage::ExtendSession(const std::string& tokenHash, std::int64_t expiresAt) {
  std::lock_guard lock(writer_.mutex);
  Statement st(Prepare("UPDATE sessions SET expires_at=? WHERE token_hash=?"));
  if (!st.Valid()) return StoreStatus::Error;
  st.Bind(expiresAt).Bind(tokenHash);
  const bool ok = st.Step() == SQLITE_DONE;
  std::unique_lock memory(sessionsMutex_);
  ++sessionsGeneration_;
  if (auto it = sessions_.find(tokenHash); it != sessions_.end()) {
    if (ok)
      it->second.expiresAt = expiresAt;
    else
      sessions_.erase(it);
  }
  return ok ? StoreStatus::Ok : Fail("extend session");
}

// Takes sessionsMutex_ itself, so the caller must not hold it. The generation is raised even when
// nothing matches, because a matching row may be on its way from the file in FindSession. It
// visits each session in memory with the lock held, so which should be quick.
void SqliteStorage::ForgetSessions(const std::function<bool(const Session&)>& which) {
  std::unique_lock memory(sessionsMutex_);
  ++sessionsGeneration_;
  std::erase_if(sessions_, [&](const auto& entry) { return which(entry.second); });
}

StoreStatus SqliteStorage::DeleteSession(const std::string& tokenHash) {
  std::lock_guard lock(writer_.mutex);
  Statement st(Prepare("DELETE FROM sessions WHERE token_hash=?"));
  if (!st.Valid()) return StoreStatus::Error;
  st.Bind(tokenHash);
  const bool ok = st.Step() == SQLITE_DONE;
  // After the change, so that a read that saw the row before it is not kept
  // (and whatever the file says, a session being ended is not answered from memory).
  ForgetSessions([&](const Session& s) { return s.tokenHash == tokenHash; });
  return ok ? StoreStatus::Ok : Fail("delete session");
}

// Returns how many sessions were deleted from the file, 0 when the profile had none, or -1 on
// failure.
int SqliteStorage::DeleteSessionsOf(const std::string& profileId) {
  std::lock_guard lock(writer_.mutex);
  Statement st(Prepare("DELETE FROM sessions WHERE profile_id=?"));
  if (!st.Valid()) return -1;
  st.Bind(profileId);
  const int rc = st.Step();
  ForgetSessions([&](const Session& s) { return s.profileId == profileId; });
  if (rc != SQLITE_DONE) {
    Fail("delete sessions");
    return -1;
  }
  return sqlite3_changes(writer_.db);
}

// Ending a session leaves its recorded answers behind; they are swept up here. The order matters:
// once the expired sessions are gone, their answers no longer match a session and go in the same
// call.
StoreStatus SqliteStorage::DeleteExpiredSessions(std::int64_t now) {
  std::lock_guard lock(writer_.mutex);
  bool ok = false;
  {
    Statement st(Prepare("DELETE FROM sessions WHERE expires_at<=?"));
    if (!st.Valid()) return StoreStatus::Error;
    st.Bind(now);
    ok = st.Step() == SQLITE_DONE;
    ForgetSessions([&](const Session& s) { return s.expiresAt <= now; });
  }
  // The answers recorded for sessions that are gone, whatever ended them.
  Statement st(
      Prepare("DELETE FROM answered_packets WHERE session_hash NOT IN (SELECT token_hash FROM sessions)"));
  if (!st.Valid()) return StoreStatus::Error;
  ok = st.Step() == SQLITE_DONE && ok;
  return ok ? StoreStatus::Ok : Fail("delete sessions");
}

// ---- entities ---------------------------------------------------------------

std::optional<Entity> SqliteStorage::ReadEntityRow(sqlite3_stmt* r) {
  // Expects the columns of kEntityColumns in that order, with the statement standing on a row.
  // expires_at is not among them; queries compare it in SQL.
  Entity e;
  e.entityId = Text(r, 0);
  e.ownerId = Text(r, 1);
  e.entityType = Text(r, 2);
  e.indexedId = Text(r, 3);
  e.version = sqlite3_column_int64(r, 4);
  e.aclText = Text(r, 5);
  e.dataText = Text(r, 6);
  e.timeToLive = sqlite3_column_int64(r, 7);
  e.createdAt = sqlite3_column_int64(r, 8);
  e.updatedAt = sqlite3_column_int64(r, 9);
  return e;
}

StoreStatus SqliteStorage::CreateGlobalEntity(const Entity& e) {
  std::lock_guard lock(writer_.mutex);
  // Deleting the expired holder and inserting its successor are one change: if the insert fails,
  // the expired row comes back with the rollback.
  Transaction tx(writer_);
  if (!tx.Began()) return Fail("begin");
  {
    // An expired entity is gone for every reader; it must not keep its indexed id taken.
    Statement del(Prepare(
        "DELETE FROM entities WHERE owner_id IS NULL AND indexed_id=? AND expires_at<>0 AND expires_at<=?"));
    if (!del.Valid()) return StoreStatus::Error;
    del.Bind(e.indexedId).Bind(e.createdAt);
    if (del.Step() != SQLITE_DONE) return Fail("delete expired entity");
  }
  {
    Statement st(
        Prepare("INSERT INTO entities(entity_id, owner_id, entity_type, indexed_id, version, acl, data, "
                "time_to_live, "
                "expires_at, created_at, updated_at) VALUES(?,NULL,?,?,?,?,?,?,?,?,?)"));
    if (!st.Valid()) return StoreStatus::Error;
    // Created at 1000 with a time to live of 500, it expires at 1500; a time to live of 0 or less
    // stores 0, which means never.
    const std::int64_t expires = e.timeToLive > 0 ? e.createdAt + e.timeToLive : 0;
    st.Bind(e.entityId).Bind(e.entityType).Bind(e.indexedId).Bind(e.version).Bind(e.aclText).Bind(e.dataText);
    st.Bind(e.timeToLive).Bind(expires).Bind(e.createdAt).Bind(e.updatedAt);
    const int rc = st.Step();
    if (IsConstraint(rc)) return StoreStatus::Duplicate;
    if (rc != SQLITE_DONE) return Fail("create entity");
  }
  return tx.Commit() ? StoreStatus::Ok : Fail("commit");
}

std::vector<Entity> SqliteStorage::ListGlobalEntitiesByIndexedId(const std::string& indexedId,
                                                                 std::size_t maxResults, std::int64_t now) {
  // Built once and kept for the life of the program. The oldest entities come first, so the limit
  // cuts off the newest.
  static const std::string sql = std::string("SELECT ") + kEntityColumns +
                                 " FROM entities WHERE owner_id IS NULL AND indexed_id=? AND "
                                 "(expires_at=0 OR expires_at>?) ORDER BY created_at LIMIT ?";
  ReadLease lease = Reader();
  std::vector<Entity> out;
  Statement st(Prepare(*lease, sql.c_str()));
  if (!st.Valid()) return out;
  st.Bind(indexedId).Bind(now).Bind(static_cast<std::int64_t>(maxResults));
  while (st.Step() == SQLITE_ROW) out.push_back(*ReadEntityRow(st.Raw()));
  return out;
}

// An expired entity is reported as missing although its row is still in the file. At now 1500, one
// with expires_at 1500 is already gone.
std::optional<Entity> SqliteStorage::GetEntityOn(Connection& c, const std::string& entityId,
                                                 std::int64_t now) {
  static const std::string sql = std::string("SELECT ") + kEntityColumns +
                                 " FROM entities WHERE entity_id=? AND (expires_at=0 OR expires_at>?)";
  Statement st(Prepare(c, sql.c_str()));
  if (!st.Valid()) return std::nullopt;
  st.Bind(entityId).Bind(now);
  if (st.Step() != SQLITE_ROW) return std::nullopt;
  return ReadEntityRow(st.Raw());
}

std::optional<Entity> SqliteStorage::GetEntity(const std::string& entityId, std::int64_t now) {
  ReadLease lease = Reader();
  return GetEntityOn(*lease, entityId, now);
}

// Replaces the data if the caller knows the current version: at version 7, expecting 7 writes
// version 8, and expecting 6 is a Conflict. Expecting -1 skips the comparison and writes over any
// version. The access list and the expiry stay as they are, and out is filled only on success.
StoreStatus SqliteStorage::UpdateEntityData(const std::string& entityId, std::int64_t expectedVersion,
                                            const std::string& dataText, std::int64_t now, Entity& out) {
  std::lock_guard lock(writer_.mutex);
  Transaction tx(writer_);
  if (!tx.Began()) return Fail("begin");
  auto current = GetEntityOn(writer_, entityId, now);
  if (!current) return StoreStatus::NotFound;
  if (expectedVersion != -1 && expectedVersion != current->version) return StoreStatus::Conflict;
  {
    // The version in the WHERE clause makes the check and the write one step.
    Statement st(Prepare(
        "UPDATE entities SET data=?, version=version+1, updated_at=? WHERE entity_id=? AND version=?"));
    if (!st.Valid()) return StoreStatus::Error;
    st.Bind(dataText).Bind(now).Bind(entityId).Bind(current->version);
    if (st.Step() != SQLITE_DONE) return Fail("update entity");
    if (sqlite3_changes(writer_.db) != 1) return StoreStatus::Conflict;
  }
  // Called with the change written but not committed, and with the writer's mutex still held, so
  // other writers wait until it returns.
  if (def_.beforeEntityCommit) def_.beforeEntityCommit();
  if (!tx.Commit()) return Fail("commit");
  // Built from the row read above plus the changes made, which saves reading the entity again.
  out = *current;
  out.dataText = dataText;
  out.version = current->version + 1;
  out.updatedAt = now;
  return StoreStatus::Ok;
}

std::optional<Entity> SqliteStorage::ReadSingletonEntity(const std::string& ownerId,
                                                         const std::string& entityType, std::int64_t now) {
  static const std::string sql =
      std::string("SELECT ") + kEntityColumns +
      " FROM entities WHERE owner_id=? AND entity_type=? AND (expires_at=0 OR expires_at>?)";
  ReadLease lease = Reader();
  Statement st(Prepare(*lease, sql.c_str()));
  if (!st.Valid()) return std::nullopt;
  st.Bind(ownerId).Bind(entityType).Bind(now);
  if (st.Step() != SQLITE_ROW) return std::nullopt;
  return ReadEntityRow(st.Raw());
}

// Creates or replaces the one entity of this type that the owner has. A first write accepts an
// expected version of -1 or 0 and stores version 1. Later ones must name the stored version: at 4,
// expecting 4 stores 5, while 3 or -1 is a Conflict. out is filled only on success.
StoreStatus SqliteStorage::WriteSingletonEntity(const std::string& ownerId, const std::string& entityType,
                                                const std::string& newEntityId, const std::string& dataText,
                                                const std::string& aclText, std::int64_t expectedVersion,
                                                std::int64_t now, Entity& out) {
  // The stored document is not read: it is replaced, and the answer leaves it out.
  std::lock_guard lock(writer_.mutex);
  Transaction tx(writer_);
  if (!tx.Began()) return Fail("begin");
  bool exists = false;
  // newEntityId is used only for a first write. An existing entity keeps its id and its creation
  // time, which replace these starting values below.
  std::string entityId = newEntityId;
  std::int64_t version = 0;
  std::int64_t createdAt = now;
  {
    Statement st(
        Prepare("SELECT entity_id, version, created_at FROM entities WHERE owner_id=? AND entity_type=?"));
    if (!st.Valid()) return StoreStatus::Error;
    st.Bind(ownerId).Bind(entityType);
    if (st.Step() == SQLITE_ROW) {
      exists = true;
      entityId = Text(st.Raw(), 0);
      version = sqlite3_column_int64(st.Raw(), 1);
      createdAt = sqlite3_column_int64(st.Raw(), 2);
    }
  }
  if (!exists) {
    // A caller that names a real version believes the entity exists, so it is not silently created
    // anew.
    if (expectedVersion != -1 && expectedVersion != 0) return StoreStatus::Conflict;
    Statement st(
        Prepare("INSERT INTO entities(entity_id, owner_id, entity_type, indexed_id, version, acl, data, "
                "time_to_live, "
                "expires_at, created_at, updated_at) VALUES(?,?,?,NULL,1,?,?,0,0,?,?)"));
    if (!st.Valid()) return StoreStatus::Error;
    st.Bind(newEntityId)
        .Bind(ownerId)
        .Bind(entityType)
        .BindLasting(aclText)
        .BindLasting(dataText)
        .Bind(now)
        .Bind(now);
    const int rc = st.Step();
    if (IsConstraint(rc)) return StoreStatus::Duplicate;
    if (rc != SQLITE_DONE) return Fail("insert entity");
  } else {
    // A writer that knows no version (-1) has not seen this entity: writing
    // would throw away what another device stored, as a stale version would.
    if (expectedVersion != version) return StoreStatus::Conflict;
    // Matching on the version as well makes sure the row is still the one read above. Clearing the
    // expiry makes the entity permanent, whatever was stored before.
    Statement st(Prepare(
        "UPDATE entities SET data=?, acl=?, version=version+1, updated_at=?, expires_at=0, time_to_live=0 "
        "WHERE entity_id=? AND version=?"));
    if (!st.Valid()) return StoreStatus::Error;
    st.BindLasting(dataText).BindLasting(aclText).Bind(now).Bind(entityId).Bind(version);
    if (st.Step() != SQLITE_DONE) return Fail("update entity");
    if (sqlite3_changes(writer_.db) != 1) return StoreStatus::Conflict;
  }
  if (def_.beforeEntityCommit) def_.beforeEntityCommit();
  if (!tx.Commit()) return Fail("commit");
  // version is still 0 after a first write, so this gives the 1 that was inserted. The data text
  // stays empty, so a caller that needs it uses the text it passed in.
  out = Entity{std::move(entityId), ownerId, entityType, {}, version + 1, aclText, {}, 0, createdAt, now};
  return StoreStatus::Ok;
}

// ---- statistics -------------------------------------------------------------

StoreStatus SqliteStorage::ApplyStatistics(const std::string& profileId,
                                           const std::vector<StatisticChange>& changes,
                                           std::map<std::string, std::int64_t>& after) {
  // Works the new values out in memory first and writes them afterwards, all in one transaction,
  // so a failure at any change leaves each statistic as it was. The write lock is held from the
  // first read on, so two updates at once cannot lose an increment.
  std::lock_guard lock(writer_.mutex);
  Transaction tx(writer_);
  if (!tx.Began()) return Fail("begin");
  std::map<std::string, std::int64_t> values;
  for (const StatisticChange& c : changes) {
    std::int64_t value = 0;
    bool present = false;
    // A name that occurs twice builds on its earlier result: from 10, INC 2 and then INC 3 give 12
    // and then 15.
    if (auto it = values.find(c.name); it != values.end()) {
      value = it->second;
      present = true;
    } else {
      Statement st(Prepare("SELECT value FROM statistics WHERE profile_id=? AND name=?"));
      if (!st.Valid()) return StoreStatus::Error;
      st.Bind(profileId).Bind(c.name);
      if (st.Step() == SQLITE_ROW) {
        value = sqlite3_column_int64(st.Raw(), 0);
        present = true;
      }
    }
    if (c.operation == "SET") {
      value = c.value;
    } else if (c.operation == "INC") {
      // Wraps like the game's own counters instead of overflowing.
      value =
          static_cast<std::int64_t>(static_cast<std::uint64_t>(value) + static_cast<std::uint64_t>(c.value));
    } else if (c.operation == "MAX") {
      // A statistic that does not exist yet takes the value given instead of being compared with
      // 0: MAX with -5 stores -5. INC does start from 0.
      value = present ? std::max(value, c.value) : c.value;
    } else if (c.operation == "MIN") {
      value = present ? std::min(value, c.value) : c.value;
    } else {
      return StoreStatus::Error;
    }
    values[c.name] = value;
  }
  for (const auto& [name, value] : values) {
    Statement st(
        Prepare("INSERT INTO statistics(profile_id, name, value) VALUES(?,?,?) "
                "ON CONFLICT(profile_id, name) DO UPDATE SET value=excluded.value"));
    if (!st.Valid()) return StoreStatus::Error;
    st.Bind(profileId).Bind(name).Bind(value);
    if (st.Step() != SQLITE_DONE) return Fail("write statistic");
  }
  if (!tx.Commit()) return Fail("commit");
  // Handed out only after the commit, so on failure the caller's map is untouched.
  after = std::move(values);
  return StoreStatus::Ok;
}

std::map<std::string, std::int64_t> SqliteStorage::ReadStatistics(const std::string& profileId) {
  ReadLease lease = Reader();
  std::map<std::string, std::int64_t> out;
  Statement st(Prepare(*lease, "SELECT name, value FROM statistics WHERE profile_id=?"));
  if (!st.Valid()) return out;
  st.Bind(profileId);
  while (st.Step() == SQLITE_ROW) out[Text(st.Raw(), 0)] = sqlite3_column_int64(st.Raw(), 1);
  return out;
}

// ---- password resets ----------------------------------------------------------

StoreStatus SqliteStorage::RecordPasswordReset(const std::string& email, const std::string& tokenHash,
                                               std::int64_t expiresAt) {
  std::lock_guard lock(writer_.mutex);
  // A new request does not replace an earlier one: rows are keyed by address and token hash
  // together, so several resets for one address can be open at once.
  Statement st(Prepare("INSERT INTO password_resets(email, token_hash, expires_at) VALUES(?,?,?)"));
  if (!st.Valid()) return StoreStatus::Error;
  st.Bind(email).Bind(tokenHash).Bind(expiresAt);
  return st.Step() == SQLITE_DONE ? StoreStatus::Ok : Fail("record reset");
}

// Checks and uses up the reset in one statement. Only a row that matches and has not expired is
// deleted, and the deletion is the proof that it existed, so of two calls with the same token just
// one gets true.
bool SqliteStorage::ConsumePasswordReset(const std::string& email, const std::string& tokenHash,
                                         std::int64_t now) {
  std::lock_guard lock(writer_.mutex);
  Statement st(Prepare("DELETE FROM password_resets WHERE email=? AND token_hash=? AND expires_at>?"));
  if (!st.Valid()) return false;
  st.Bind(email).Bind(tokenHash).Bind(now);
  return st.Step() == SQLITE_DONE && sqlite3_changes(writer_.db) == 1;
}

// ---- recorded packets -----------------------------------------------------------

namespace {
// A packet's answers as one blob: each as its length in digits, a newline, then its bytes.
std::string EncodeAnswers(const std::vector<std::string>& answers) {
  // The answers "ab" and "" become "2", a newline, "ab", then "0" and a newline. Lengths instead
  // of separators let an answer contain any byte, newlines included.
  std::string out;
  for (const std::string& a : answers) {
    out += std::to_string(a.size());
    out += '\n';
    out += a;
  }
  return out;
}

// Takes one answer off the front at a time until nothing is left, so an empty blob gives no
// answers. When it returns false, out may hold the answers read up to then.
bool DecodeAnswers(std::string_view blob, std::vector<std::string>& out) {
  out.clear();
  while (!blob.empty()) {
    const std::size_t newline = blob.find('\n');
    std::size_t size = 0;
    const auto [end, ec] = std::from_chars(blob.data(), blob.data() + std::min(newline, blob.size()), size);
    // The missing newline is tested first, because the terms after it calculate with its position.
    // For a blob of 6 bytes with its newline at 1, at most 6 - 1 - 1 = 4 bytes can follow, so a
    // stated length of 5 is refused.
    if (newline == std::string_view::npos || ec != std::errc() || end != blob.data() + newline ||
        size > blob.size() - newline - 1)
      return false;
    out.emplace_back(blob.substr(newline + 1, size));
    blob.remove_prefix(newline + 1 + size);
  }
  return true;
}
}  // namespace

// Runs a packet once and stores its answers in the same transaction as its changes, so after a
// crash either both are there or neither is. A packet already recorded is answered without calling
// run. The writer's mutex is held throughout, so other writers wait for the whole packet; run may
// call this store's methods on the same thread, because the mutex is recursive.
PacketOutcome SqliteStorage::RunRecordedPacket(const std::string& sessionKey, std::uint64_t packetId,
                                               std::uint64_t window, std::vector<std::string>& answers,
                                               const std::function<bool(std::vector<std::string>&)>& run) {
  std::lock_guard lock(writer_.mutex);
  Transaction tx(writer_);
  if (!tx.Began()) {
    Fail("begin");
    return PacketOutcome::Failed;
  }
  // Ids are unsigned 64-bit; SQLite keeps them in its signed integers, so
  // they are compared here, not in SQL.
  std::vector<std::uint64_t> recorded;
  {
    Statement st(Prepare("SELECT packet_id, answers FROM answered_packets WHERE session_hash=?"));
    if (!st.Valid()) return PacketOutcome::Failed;
    st.Bind(sessionKey);
    int rc = SQLITE_ROW;
    while ((rc = st.Step()) == SQLITE_ROW) {
      // An id above the signed range is stored as a negative number, and this cast brings back the
      // same id. An ORDER BY or MAX in SQL would sort it below the small ones.
      const auto id = static_cast<std::uint64_t>(sqlite3_column_int64(st.Raw(), 0));
      if (id == packetId) {
        // Returning here rolls back a transaction that has changed nothing. Unreadable answers are
        // overwritten further down if the packet's new ones are recorded.
        if (DecodeAnswers(Text(st.Raw(), 1), answers)) return PacketOutcome::Answered;
        logging::Error(kTag, "a recorded packet's answers are unreadable; it runs again");
      }
      recorded.push_back(id);
    }
    if (rc != SQLITE_DONE) {
      Fail("read answered packets");
      return PacketOutcome::Failed;
    }
  }
  std::uint64_t highest = 0;
  for (const std::uint64_t id : recorded) highest = std::max(highest, id);
  // With a window of 32 and 40 as the highest id, ids up to 8 are too old. Their records may have
  // been deleted, so it can no longer be told whether they ran. The first comparison keeps the
  // subtraction from going below zero.
  if (highest >= window && packetId <= highest - window) return PacketOutcome::TooOld;

  // Should the packet's changes be rolled back, the sessions it opened or
  // changed are not answered from memory either.
  struct ForgetUnlessCommitted {
    SqliteStorage& store;
    bool committed = false;
    ~ForgetUnlessCommitted() {
      // Which sessions the packet touched is not tracked, so all of them leave memory and are read
      // from the file when next needed. This also happens when run throws, as the guard is
      // destroyed on that way out too.
      if (!committed) store.ForgetSessions([](const Session&) { return true; });
    }
  } guard{*this};
  // False means only that the answers are not to be stored; the packet's changes are still
  // committed below.
  const bool record = run(answers);
  if (record) {
    Statement st(
        Prepare("INSERT INTO answered_packets(session_hash, packet_id, answers) VALUES(?,?,?) "
                "ON CONFLICT(session_hash, packet_id) DO UPDATE SET answers=excluded.answers"));
    if (!st.Valid()) return PacketOutcome::Failed;
    st.Bind(sessionKey).Bind(static_cast<std::int64_t>(packetId)).Bind(EncodeAnswers(answers));
    if (st.Step() != SQLITE_DONE) {
      Fail("record answers");
      return PacketOutcome::Failed;
    }
    // Only a recorded packet moves the window on.
    highest = std::max(highest, packetId);
  }
  for (const std::uint64_t id : recorded) {
    // Deletes what has fallen out of the window: once 41 is recorded with a window of 32, ids up
    // to 9 go. This keeps a session's records from growing with each packet it sends.
    if (highest < window || id > highest - window) continue;
    Statement st(Prepare("DELETE FROM answered_packets WHERE session_hash=? AND packet_id=?"));
    if (!st.Valid()) return PacketOutcome::Failed;
    st.Bind(sessionKey).Bind(static_cast<std::int64_t>(id));
    if (st.Step() != SQLITE_DONE) {
      Fail("forget answered packets");
      return PacketOutcome::Failed;
    }
  }
  if (!tx.Commit()) {
    Fail("commit");
    return PacketOutcome::Failed;
  }
  // Set only after the commit has succeeded; each earlier return leaves it false, so the sessions
  // in memory are dropped.
  guard.committed = true;
  return PacketOutcome::Ran;
}

}  // namespace baas
