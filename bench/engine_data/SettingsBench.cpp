// Stored settings: reads from the in-memory cache (goal: under 200 ns) and a
// save of 100 changed keys to the SQLite file (goal: under 5 ms), beside a
// bare SQLite transaction of the same upserts on a file set up the same way.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/StoredSettings.hpp"

namespace {

// A fresh folder for one benchmark's database, removed with the object.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "settings-bench-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::filesystem::path File() const { return path_ / "bench.db"; }

 private:
  std::filesystem::path path_;
};

// The keys a save changes: every third of the filled ones, in key order.
std::vector<std::string> ChangedKeys() {
  std::vector<std::string> keys;
  for (int i = 0; i < 100; ++i) keys.push_back("setting_key_" + std::to_string(i * 3));
  std::sort(keys.begin(), keys.end());
  return keys;
}

// A store shaped like a player's: a few hundred keys of all three kinds.
void Fill(engine::StoredSettings& s) {
  for (int i = 0; i < 300; ++i) {
    const std::string key = "setting_key_" + std::to_string(i);
    if (i % 3 == 0) s.SetInt(key, i);
    if (i % 3 == 1) s.SetFloat(key, static_cast<float>(i) * 0.5f);
    if (i % 3 == 2) s.SetString(key, std::string(200, 'x'));
  }
  s.SetInt("selectedQuality", 2);
  s.SetString("playerSave", std::string(20000, 's'));
}

void BM_SettingsGetInt(benchmark::State& state) {
  engine::StoredSettings s;
  Fill(s);
  for (auto _ : state) benchmark::DoNotOptimize(s.GetInt("selectedQuality", -1));
}
BENCHMARK(BM_SettingsGetInt);

void BM_SettingsGetFloat(benchmark::State& state) {
  engine::StoredSettings s;
  Fill(s);
  for (auto _ : state) benchmark::DoNotOptimize(s.GetFloat("setting_key_151", 0.0f));
}
BENCHMARK(BM_SettingsGetFloat);

void BM_SettingsGetStringView(benchmark::State& state) {
  engine::StoredSettings s;
  Fill(s);
  for (auto _ : state) benchmark::DoNotOptimize(s.GetStringView("playerSave"));
}
BENCHMARK(BM_SettingsGetStringView);

void BM_SettingsGetAbsent(benchmark::State& state) {
  engine::StoredSettings s;
  Fill(s);
  for (auto _ : state) benchmark::DoNotOptimize(s.GetInt("musicSettings", 1));
}
BENCHMARK(BM_SettingsGetAbsent);

void BM_SettingsSave100Changed(benchmark::State& state) {
  const TempDir dir;
  engine::StoredSettingsDef def;
  def.path = dir.File().string();
  engine::StoredSettings s(def);
  Fill(s);
  if (!s.Save()) state.SkipWithError("first save failed");
  const std::vector<std::string> keys = ChangedKeys();
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ++round;
    for (const std::string& k : keys) s.SetInt(k, round);
    state.ResumeTiming();
    if (!s.Save()) state.SkipWithError("save failed");
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_SettingsSave100Changed)->Unit(benchmark::kMillisecond);

// The bare baseline of the save: the same file settings (write-ahead log,
// full sync, the same table), the same rows, and one transaction of the same
// 100 upserts through one prepared statement.
void BM_BareSqliteSave100Upserts(benchmark::State& state) {
  const TempDir dir;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(dir.File().c_str(), &db,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    state.SkipWithError("cannot open the file");
    sqlite3_close_v2(db);
    return;
  }
  sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
  sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  sqlite3_exec(db, "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID", nullptr,
               nullptr, nullptr);
  sqlite3_stmt* upsert = nullptr;
  sqlite3_prepare_v3(db, "INSERT OR REPLACE INTO settings(key, value) VALUES(?1, ?2)", -1,
                     SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
  const auto put = [&](const std::string& key, auto bind) {
    sqlite3_reset(upsert);
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    bind();
    return sqlite3_step(upsert) == SQLITE_DONE;
  };
  // The rows Fill leaves in the settings' file.
  bool ok = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  const std::string text(200, 'x'), save(20000, 's');
  for (int i = 0; i < 300; ++i) {
    const std::string key = "setting_key_" + std::to_string(i);
    ok = ok && put(key, [&] {
           if (i % 3 == 0) sqlite3_bind_int(upsert, 2, i);
           if (i % 3 == 1) sqlite3_bind_double(upsert, 2, static_cast<double>(static_cast<float>(i) * 0.5f));
           if (i % 3 == 2)
             sqlite3_bind_text(upsert, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
         });
  }
  ok = ok && put("selectedQuality", [&] { sqlite3_bind_int(upsert, 2, 2); });
  ok = ok && put("playerSave", [&] {
         sqlite3_bind_text(upsert, 2, save.data(), static_cast<int>(save.size()), SQLITE_STATIC);
       });
  ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (!ok) state.SkipWithError("first save failed");
  const std::vector<std::string> keys = ChangedKeys();
  int round = 0;
  for (auto _ : state) {
    ++round;
    bool saved = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (const std::string& k : keys) saved = saved && put(k, [&] { sqlite3_bind_int(upsert, 2, round); });
    sqlite3_reset(upsert);
    saved = saved && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!saved) state.SkipWithError("save failed");
  }
  state.SetItemsProcessed(state.iterations() * 100);
  sqlite3_finalize(upsert);
  sqlite3_close_v2(db);
}
BENCHMARK(BM_BareSqliteSave100Upserts)->Unit(benchmark::kMillisecond);

}  // namespace
