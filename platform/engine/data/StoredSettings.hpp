#pragma once
// The device's stored settings: a key-value store of ints, floats and
// strings, one per world. Reads come from memory; Save writes every change
// since the last save to one SQLite file in a single transaction (write-ahead
// log, synced), so a save that returned survives a crash or a kill, and a
// save cut short leaves the previous values whole.
//
// A world's store starts in memory. The program opens the player's profile
// at start:
//   world.EmplaceService<engine::StoredSettings>(*engine::StoredSettingsDef::ForProfile("default"));
// Each profile is its own file, so processes with different profiles run
// side by side; two processes sharing a profile take turns on the file.
// Like the rest of a world, a store is used from its world's thread.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

struct StoredSettingsDef {
  // The SQLite file; ":memory:" keeps the settings only as long as the store.
  std::string path = ":memory:";
  // How long a save waits for another process writing the same file.
  int busyTimeoutMs = 2000;

  // The file of a profile in the user's data folder (see DataHome). Nothing
  // when the name is not a plain file name or there is no data folder.
  static std::optional<StoredSettingsDef> ForProfile(std::string_view profile);
};

struct StoredSettingsStatus {
  bool ok = true;
  std::string message;
  explicit operator bool() const { return ok; }
};

class StoredSettings {
 public:
  StoredSettings();  // in memory
  explicit StoredSettings(StoredSettingsDef def);
  // Saves what is still pending.
  ~StoredSettings();
  StoredSettings(const StoredSettings&) = delete;
  StoredSettings& operator=(const StoredSettings&) = delete;

  // The user's data folder: $ORV_DATA_HOME, else $XDG_DATA_HOME/gralmok, else
  // ~/.local/share/gralmok.
  static std::optional<std::string> DataHome();
  // Letters, digits, '.', '_' and '-', 1 to 64 characters, not starting with
  // '.': a profile name can never reach outside the data folder.
  static bool ValidProfileName(std::string_view profile);

  // Switches to another file and loads it; unsaved changes of the current
  // store are dropped. A file that is not a readable settings database is
  // moved aside (renamed with ".corrupt-" and the time) and a fresh one
  // started, so the game keeps running and the old bytes stay on disk.
  StoredSettingsStatus Open(const StoredSettingsDef& def);
  const std::string& Path() const { return def_.path; }
  bool Persistent() const { return db_ != nullptr && def_.path != ":memory:"; }

  // Reads give the fallback when the key is absent or holds another kind
  // (an int read of a key holding a string gives the fallback).
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  // The same without a copy; valid until that key changes.
  std::string_view GetStringView(std::string_view key, std::string_view fallback = {}) const;
  bool HasKey(std::string_view key) const;

  // A set replaces the key's value and kind.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the changes since the last save in one transaction. On failure
  // nothing of this save is written and the changes stay pending.
  StoredSettingsStatus Save();
  std::size_t PendingChanges() const;
  std::size_t Count() const { return values_.size(); }

 private:
  enum class Kind : std::uint8_t { Int, Float, String };
  struct Entry {
    Kind kind = Kind::Int;
    bool dirty = false;
    int i = 0;
    float f = 0.0f;
    std::string s;
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };
  using Map = std::unordered_map<std::string, Entry, Hash, std::equal_to<>>;

  Entry& Touch(std::string_view key, Kind kind);
  StoredSettingsStatus OpenFile();
  bool UseWriteAheadLog();
  StoredSettingsStatus Load();
  void Close();
  bool MoveAside();

  StoredSettingsDef def_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  Map values_;
  std::unordered_set<std::string, Hash, std::equal_to<>> deleted_;
  bool clearAll_ = false;
  std::size_t dirtyCount_ = 0;
};

}  // namespace engine
