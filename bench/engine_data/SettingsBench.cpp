// Stored settings: reads from the in-memory cache (goal: under 200 ns) and a
// save of 100 changed keys to the SQLite file (goal: under 5 ms).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/StoredSettings.hpp"

namespace {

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
  std::string pattern = (std::filesystem::temp_directory_path() / "settings-bench-XXXXXX").string();
  const std::filesystem::path dir = mkdtemp(pattern.data());
  {
    engine::StoredSettingsDef def;
    def.path = (dir / "bench.db").string();
    engine::StoredSettings s(def);
    Fill(s);
    if (!s.Save()) state.SkipWithError("first save failed");
    std::vector<std::string> keys;
    for (int i = 0; i < 100; ++i) keys.push_back("setting_key_" + std::to_string(i * 3));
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
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_SettingsSave100Changed)->Unit(benchmark::kMillisecond);

}  // namespace
