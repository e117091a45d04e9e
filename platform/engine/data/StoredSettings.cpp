/*
 * Keeps typed settings in memory and stores them in one SQLite table. Open reads the table into
 * values_, the getters and setters work on that copy alone, and Save writes the changes in one
 * transaction. Unsaved work is tracked as dirty entries with their count, a list of deleted keys,
 * and a flag for a full clear. Methods that change values must keep these in step, since
 * PendingChanges tells Save and the destructor from them whether there is work.
 */
#include "engine/data/StoredSettings.hpp"

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <system_error>
#include <thread>

#include "log/Log.hpp"

namespace engine {
namespace {

constexpr std::string_view kSettingsTag = "settings";
// Stored as a blob, so a string setting with this same text stays a string.
constexpr std::string_view kNanMarker = "NaN";

// Extended result codes keep the primary code in the low byte: 267 & 0xFF is 11, which is
// SQLITE_CORRUPT.
bool IsCorruption(int rc) {
  const int primary = rc & 0xFF;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// sqlite3_errmsg describes the latest call on the connection, so build the status before making
// another one.
StoredSettingsStatus Failure(sqlite3* db, std::string_view what) {
  StoredSettingsStatus status;
  status.ok = false;
  status.message = std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "no database");
  return status;
}

}  // namespace

std::optional<std::string> StoredSettings::DataHome() {
  const auto nonEmpty = [](const char* name) -> const char* {
    const char* v = std::getenv(name);
    return (v && *v) ? v : nullptr;
  };
  // The first variable that is set and not empty wins. ORV_DATA_HOME is used as it stands, the
  // others get subfolders: HOME=/h gives /h/.local/share/gralmok.
  if (const char* own = nonEmpty("ORV_DATA_HOME")) return std::string(own);
  if (const char* xdg = nonEmpty("XDG_DATA_HOME")) return (std::filesystem::path(xdg) / "gralmok").string();
  if (const char* home = nonEmpty("HOME"))
    return (std::filesystem::path(home) / ".local" / "share" / "gralmok").string();
  return std::nullopt;
}

// The name becomes part of a path, so separators and a leading dot are refused: "a.b" passes, ".a"
// and "a/b" do not.
bool StoredSettings::ValidProfileName(std::string_view profile) {
  if (profile.empty() || profile.size() > 64 || profile.front() == '.') return false;
  for (char c : profile) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                    c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

std::optional<StoredSettingsDef> StoredSettingsDef::ForProfile(std::string_view profile) {
  if (!StoredSettings::ValidProfileName(profile)) {
    logging::Error(kSettingsTag, "profile name \"{}\" is not a plain file name", profile);
    return std::nullopt;
  }
  const auto home = StoredSettings::DataHome();
  if (!home) {
    logging::Error(kSettingsTag, "no user data folder (set ORV_DATA_HOME or HOME)");
    return std::nullopt;
  }
  StoredSettingsDef def;
  def.path = (std::filesystem::path(*home) / (std::string(profile) + ".db")).string();
  return def;
}

StoredSettings::StoredSettings() : StoredSettings(StoredSettingsDef{}) {}

// A failed open is logged and leaves db_ null. Getters and setters still work in memory, and Save
// then returns an error.
StoredSettings::StoredSettings(StoredSettingsDef def) {
  if (const auto status = Open(def); !status) logging::Error(kSettingsTag, "{}", status.message);
}

StoredSettings::~StoredSettings() {
  if (Persistent() && PendingChanges() > 0) {
    if (const auto status = Save(); !status)
      logging::Error(kSettingsTag, "settings not saved at close: {}", status.message);
  }
  Close();
}

// Statements are finalized before the connection they belong to, and the pointers are nulled so
// that a second call does nothing. Pending changes are not written here and Open drops them, so
// save before opening again.
void StoredSettings::Close() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(erase_);
  upsert_ = erase_ = nullptr;
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

StoredSettingsStatus StoredSettings::Open(const StoredSettingsDef& def) {
  Close();
  def_ = def;
  if (def_.path.empty()) def_.path = ":memory:";
  values_.clear();
  deleted_.clear();
  clearAll_ = false;
  dirtyCount_ = 0;

  if (def_.path != ":memory:") {
    std::error_code ec;
    const auto folder = std::filesystem::path(def_.path).parent_path();
    // A bare file name has no parent path, so there is no folder to make.
    if (!folder.empty()) {
      std::filesystem::create_directories(folder, ec);
      if (ec) {
        StoredSettingsStatus status;
        status.ok = false;
        status.message = "cannot create " + folder.string() + ": " + ec.message();
        return status;
      }
    }
  }
  StoredSettingsStatus status = OpenFile();
  // The error code has to be read while db_ is still open. A damaged file is moved aside; one that
  // is merely busy stays in place and the failure is returned. After the move, OpenFile creates a
  // new file at the same path, and this second try is the last.
  if (!status && def_.path != ":memory:" && IsCorruption(sqlite3_extended_errcode(db_))) {
    logging::Error(kSettingsTag, "settings file {} is unreadable ({}); moving it aside", def_.path,
                   status.message);
    Close();
    if (!MoveAside()) {
      status.message = "cannot move the unreadable settings file aside";
      return status;
    }
    status = OpenFile();
  }
  // From here on, a non-null db_ means that each step of OpenFile succeeded.
  if (!status) Close();
  return status;
}

// Needs the database closed. The rename of the main file decides the result, while a failure with
// the side files is ignored. A file p.db moved at second 1000 becomes p.db.corrupt-1000.
bool StoredSettings::MoveAside() {
  const auto stamp =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  const std::string target = def_.path + ".corrupt-" + std::to_string(stamp);
  std::error_code ec;
  std::filesystem::rename(def_.path, target, ec);
  if (ec) return false;
  // The log and index files belong to the moved database.
  for (const char* suffix : {"-wal", "-shm"}) {
    std::error_code ignored;
    if (std::filesystem::exists(def_.path + suffix, ignored))
      std::filesystem::rename(def_.path + suffix, target + suffix, ignored);
  }
  logging::Warn(kSettingsTag, "old settings kept in {}", target);
  return true;
}

// Switching the journal mode needs the file to itself and SQLite does not run
// the busy handler for it, so a second process opening the same profile at the
// same moment would fail at once: wait for it here within the busy time-out.
bool StoredSettings::UseWriteAheadLog() {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(def_.busyTimeoutMs);
  for (;;) {
    const int rc = Exec(db_, "PRAGMA journal_mode=WAL");
    if (rc == SQLITE_OK) return true;
    // Extended codes are on, so the primary code is masked out before comparing. Other errors
    // would not pass by waiting.
    if ((rc & 0xff) != SQLITE_BUSY && (rc & 0xff) != SQLITE_LOCKED) return false;
    // Checked after a try, so a time-out of 0 still makes one attempt.
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

StoredSettingsStatus StoredSettings::OpenFile() {
  // NOMUTEX turns off SQLite's own locking of the connection, so two threads must not use it at
  // the same time.
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(def_.path.c_str(), &db_, flags, nullptr) != SQLITE_OK)
    return Failure(db_, "cannot open " + def_.path);
  // Opening does not check the file's content, so a damaged file shows up as an error in one of
  // the steps below.
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, def_.busyTimeoutMs);
  // WAL: a commit is one append to the log, so a cut-off write never touches
  // committed pages. FULL: the log is synced before a commit returns.
  if (def_.path != ":memory:" && !UseWriteAheadLog()) return Failure(db_, "cannot use a write-ahead log");
  if (Exec(db_, "PRAGMA synchronous=FULL") != SQLITE_OK) return Failure(db_, "cannot set sync mode");
  // No declared type: each value keeps the storage class it was written with.
  if (Exec(db_, "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID") !=
      SQLITE_OK)
    return Failure(db_, "cannot create the settings table");
  // Prepared after the table exists, because SQLite resolves its name at this point. Save runs
  // both statements again for each key.
  if (sqlite3_prepare_v3(db_, "INSERT OR REPLACE INTO settings(key, value) VALUES(?1, ?2)", -1,
                         SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v3(db_, "DELETE FROM settings WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &erase_,
                         nullptr) != SQLITE_OK)
    return Failure(db_, "cannot prepare statements");
  return Load();
}

StoredSettingsStatus StoredSettings::Load() {
  sqlite3_stmt* select = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, value FROM settings", -1, &select, nullptr) != SQLITE_OK)
    return Failure(db_, "cannot read settings");
  int rc;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    const std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
    Entry e;
    switch (sqlite3_column_type(select, 1)) {
      case SQLITE_INTEGER: {
        const sqlite3_int64 v = sqlite3_column_int64(select, 1);
        // 3000000000, for example, is above 2147483647 and is skipped. The `continue` goes on with
        // the next row of the loop; the skipped row stays in the table until its key is set or
        // everything is deleted.
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
          logging::Warn(kSettingsTag, "setting \"{}\" holds {} which is no 32-bit int; ignored", key, v);
          continue;
        }
        e.kind = Kind::Int;
        e.i = static_cast<int>(v);
        break;
      }
      case SQLITE_FLOAT:
        e.kind = Kind::Float;
        // Save widens a float to a double, which is exact, so narrowing gives back the same value.
        e.f = static_cast<float>(sqlite3_column_double(select, 1));
        break;
      case SQLITE_TEXT: {
        e.kind = Kind::String;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
        e.s.assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 1)));
        break;
      }
      case SQLITE_BLOB:
        if (std::string_view(static_cast<const char*>(sqlite3_column_blob(select, 1)),
                             static_cast<std::size_t>(sqlite3_column_bytes(select, 1))) == kNanMarker) {
          e.kind = Kind::Float;
          e.f = std::numeric_limits<float>::quiet_NaN();
          break;
        }
        [[fallthrough]];
      default:
        logging::Warn(kSettingsTag, "setting \"{}\" holds no int, float or string; ignored", key);
        continue;
    }
    values_.insert_or_assign(key, std::move(e));
  }
  sqlite3_finalize(select);
  if (rc != SQLITE_DONE) return Failure(db_, "cannot read settings");
  return {};
}

// Kinds are not converted: after SetFloat("a", 2), GetInt("a", 7) gives 7, although HasKey("a") is
// true.
int StoredSettings::GetInt(std::string_view key, int fallback) const {
  const auto it = values_.find(key);
  return (it != values_.end() && it->second.kind == Kind::Int) ? it->second.i : fallback;
}

float StoredSettings::GetFloat(std::string_view key, float fallback) const {
  const auto it = values_.find(key);
  return (it != values_.end() && it->second.kind == Kind::Float) ? it->second.f : fallback;
}

// The view points into the stored entry or is the caller's fallback, so use it before the setting
// is changed or deleted. GetString gives a copy.
std::string_view StoredSettings::GetStringView(std::string_view key, std::string_view fallback) const {
  const auto it = values_.find(key);
  return (it != values_.end() && it->second.kind == Kind::String) ? std::string_view(it->second.s) : fallback;
}

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) const {
  return std::string(GetStringView(key, fallback));
}

bool StoredSettings::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

// Readies an entry for a new value and counts it once, however often it is set before a save. A
// key deleted earlier leaves deleted_, since the upsert replaces its old row: one deletion and no
// dirty entry become no deletion and one dirty entry.
StoredSettings::Entry& StoredSettings::Touch(std::string_view key, Kind kind) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    it = values_.emplace(std::string(key), Entry{}).first;
    if (!deleted_.empty())
      if (auto d = deleted_.find(key); d != deleted_.end()) deleted_.erase(d);
  }
  Entry& e = it->second;
  if (!e.dirty) {
    e.dirty = true;
    ++dirtyCount_;
  }
  e.kind = kind;
  if (kind != Kind::String) e.s.clear();
  return e;
}

void StoredSettings::SetInt(std::string_view key, int value) { Touch(key, Kind::Int).i = value; }
void StoredSettings::SetFloat(std::string_view key, float value) { Touch(key, Kind::Float).f = value; }
void StoredSettings::SetString(std::string_view key, std::string_view value) {
  Touch(key, Kind::String).s.assign(value);
}

void StoredSettings::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  if (it->second.dirty) --dirtyCount_;
  values_.erase(it);
  // After DeleteAll the next Save empties the whole table, so single keys need no listing. A key
  // that was not saved yet is listed too; its DELETE then matches no row.
  if (!clearAll_) deleted_.emplace(key);
}

void StoredSettings::DeleteAll() {
  values_.clear();
  deleted_.clear();
  dirtyCount_ = 0;
  clearAll_ = true;
}

// deleted_ is empty while clearAll_ is set, as DeleteAll clears it and DeleteKey then adds
// nothing. DeleteAll followed by two new keys gives 2 + 0 + 1 = 3.
std::size_t StoredSettings::PendingChanges() const {
  return dirtyCount_ + deleted_.size() + (clearAll_ ? 1 : 0);
}

StoredSettingsStatus StoredSettings::Save() {
  if (!db_) {
    StoredSettingsStatus status;
    status.ok = false;
    status.message = "settings store is not open";
    return status;
  }
  if (PendingChanges() == 0) return {};
  // IMMEDIATE takes the write lock up front, so a busy file fails here and
  // not half-way through.
  if (Exec(db_, "BEGIN IMMEDIATE") != SQLITE_OK) return Failure(db_, "cannot start saving settings");
  // Takes the message before the ROLLBACK, which would replace it.
  const auto fail = [this](std::string_view what) {
    StoredSettingsStatus status = Failure(db_, what);
    Exec(db_, "ROLLBACK");
    return status;
  };
  // The clear has to come first; after the upserts it would delete the new values.
  if (clearAll_ && Exec(db_, "DELETE FROM settings") != SQLITE_OK) return fail("cannot delete settings");
  for (const std::string& key : deleted_) {
    // A statement must be reset before it is bound again. Doing it here also covers one left
    // part-way by a save that failed.
    sqlite3_reset(erase_);
    sqlite3_bind_text(erase_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (sqlite3_step(erase_) != SQLITE_DONE) return fail("cannot delete a setting");
  }
  for (const auto& [key, e] : values_) {
    if (!e.dirty) continue;
    sqlite3_reset(upsert_);
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    switch (e.kind) {
      case Kind::Int:
        sqlite3_bind_int(upsert_, 2, e.i);
        break;
      case Kind::Float:
        // SQLite turns a NaN into NULL; keep it as a marker instead.
        if (std::isnan(e.f))
          sqlite3_bind_blob(upsert_, 2, kNanMarker.data(), static_cast<int>(kNanMarker.size()),
                            SQLITE_STATIC);
        else
          sqlite3_bind_double(upsert_, 2, static_cast<double>(e.f));
        break;
      case Kind::String:
        sqlite3_bind_text(upsert_, 2, e.s.data(), static_cast<int>(e.s.size()), SQLITE_STATIC);
        break;
    }
    if (sqlite3_step(upsert_) != SQLITE_DONE) return fail("cannot write a setting");
  }
  sqlite3_reset(upsert_);
  sqlite3_reset(erase_);
  if (Exec(db_, "COMMIT") != SQLITE_OK) return fail("cannot commit settings");
  // Marks are cleared after the commit has succeeded, so a failed save keeps its pending changes
  // and can be tried again.
  for (auto& [key, e] : values_) e.dirty = false;
  dirtyCount_ = 0;
  deleted_.clear();
  clearAll_ = false;
  return {};
}

}  // namespace engine
