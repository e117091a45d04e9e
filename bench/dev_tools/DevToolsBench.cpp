#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "bench/support/AllocationCounter.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "log/Log.hpp"
#include "orvane/common/currencies/PurchaseHistoryEntry.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/game/config/CloudDataParserGenerated.hpp"
#include "orvane/game/progression/PlayerSaveHolder.hpp"
#include "orvane/tools/ShippedParserGeneration.hpp"
#include "tests/orvane/tools/DocumentVariants.hpp"
#include "tests/orvane/tools/FixtureDataParser.hpp"
#include "tests/orvane/tools/ParserFixtures.hpp"
#include "tests/orvane/tools/shipped_parser/GeneratedShippedParser.hpp"
#include "text/Json.hpp"
#include "text/JsonWriter.hpp"

namespace {

using orvane::gralmok::FixtureData;
using orvane::gralmok::FixtureDataParser;

// A save-sized document of every member kind: about 30 KB of export.
FixtureData Save() {
  FixtureData data;
  data.Version = 12;
  data.Stamp = 1735600000000;
  data.Speed = 1.25f;
  data.Label = "bench";
  for (int i = 0; i < 120; ++i) {
    data.Levels.push_back(i * 3);
    data.Names.push_back("name" + std::to_string(i));
    orvane::gralmok::FixtureEntry entry;
    entry.Id = i;
    entry.Name = "entry" + std::to_string(i);
    entry.Count = i * 7;
    entry.Enabled = i % 2 == 0;
    for (int t = 0; t < 2; ++t) entry.Tags.push_back({.Tag = "t" + std::to_string(t), .Level = t});
    data.Entries.push_back(entry);
  }
  for (int i = 0; i < 20; ++i) {
    orvane::gralmok::FixturePackage package;
    package.SourceCurrency.CurrencyName = "S" + std::to_string(i);
    package.ResultCurrency.CurrencyName = "R" + std::to_string(i);
    data.Packages.push_back(package);
    data.Rewards.push_back({.Kind = "chest", .Amount = i, .Currency = {.CurrencyName = "Gold", .Value = i}});
  }
  return data;
}

struct Fixture {
  Fixture() {
    logging::SetLevel(logging::Level::Warn);  // the parsers' information lines are not what is timed
    document = parser.ExportCustomData(&data);
  }
  FixtureDataParser parser;
  FixtureData data = Save();
  std::string document;
};

// Times `exportText` (a document each call), after one call that lets the
// kept writer grow, and counts what a call allocates.
template <class Export>
void TimeExports(benchmark::State& state, Export exportText) {
  const std::size_t bytes = exportText().size();
  const std::uint64_t before = bench::Allocations();
  for (auto _ : state) {
    std::string text = exportText();
    benchmark::DoNotOptimize(text);
  }
  state.counters["allocs/export"] = static_cast<double>(bench::Allocations() - before) /
                                    static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
  state.counters["bytes"] = static_cast<double>(bytes);
}

// Times `importText` (true when the document read cleanly).
template <class Import>
void TimeImports(benchmark::State& state, Import importText) {
  bool ok = true;
  for (auto _ : state) ok = importText() && ok;
  if (!ok) state.SkipWithError("the document did not import cleanly");
}

// Goal: under 40 us per export, allocating only the returned text.
void BM_GeneratedExport30KB(benchmark::State& state) {
  Fixture fixture;
  TimeExports(state, [&] { return fixture.parser.ExportCustomData(); });
}
BENCHMARK(BM_GeneratedExport30KB)->Unit(benchmark::kMicrosecond);

// Goal: under 150 us per import into the loaded objects (every element merges).
void BM_GeneratedImport30KB(benchmark::State& state) {
  Fixture fixture;
  TimeImports(state,
              [&] { return fixture.parser.ImportCustomData(std::string_view(fixture.document)).Ok(); });
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fixture.document.size()));
}
BENCHMARK(BM_GeneratedImport30KB)->Unit(benchmark::kMicrosecond);

// The share of an import that is the JSON parse alone.
void BM_ParseOnly30KB(benchmark::State& state) {
  Fixture fixture;
  for (auto _ : state) benchmark::DoNotOptimize(text::Json::Parse(fixture.document));
}
BENCHMARK(BM_ParseOnly30KB)->Unit(benchmark::kMicrosecond);

// The hand-kept reader and writer on the same document, for comparison.
void BM_HandKeptExport30KB(benchmark::State& state) {
  Fixture fixture;
  text::JsonWriter writer;
  for (auto _ : state) {
    writer.Clear();
    writer.ObjectStart().MemberName("CustomObject").ObjectStart();
    FixtureData::Document().Write(fixture.data, writer);
    writer.ObjectEnd().ObjectEnd();
    std::string text(writer.Text());
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_HandKeptExport30KB)->Unit(benchmark::kMicrosecond);

void BM_HandKeptImport30KB(benchmark::State& state) {
  Fixture fixture;
  for (auto _ : state) {
    orvane::common::DocumentReader reader;
    const text::JsonParseResult parsed = text::Json::Parse(fixture.document);
    FixtureData::Document().Read(fixture.data, parsed.value.Find("CustomObject"), reader);
    benchmark::DoNotOptimize(reader.Result());
  }
}
BENCHMARK(BM_HandKeptImport30KB)->Unit(benchmark::kMicrosecond);

// The shipped save as the data holder keeps it, grown to about 30 KB of
// export by purchases, with the game's parser and the generated one on it.
struct ShippedSave {
  ShippedSave() {
    logging::SetLevel(logging::Level::Warn);
    game->ImportPlayerData(std::string_view(
        orvane::tools::test::ShippedDocument("../tests/orvane/game/config/FullPlayerSave.json")));
    auto& history = orvane::common::CommonDataHolder::Instance()
                        ->GetSave<orvane::gralmok::PlayerSaveHolder>()
                        ->PurchaseData()
                        .purchaseHistory;
    orvane::common::PurchaseHistoryEntry entry =
        history.empty() ? orvane::common::PurchaseHistoryEntry() : history[0];
    for (int i = 0; generated->ExportPlayerData().size() < 30000; ++i) {
      entry.uniqueID = "bench" + std::to_string(i);
      history.push_back(entry);
    }
    document = generated->ExportPlayerData();
  }
  engine::World world;
  engine::World::Scope scope{world};
  orvane::gralmok::CloudDataParserGenerated* game =
      engine::Object::Create("parser")->AddComponent<orvane::gralmok::CloudDataParserGenerated>();
  std::unique_ptr<orvane::common::ParserBase> generated = orvane::gralmok::MakeGeneratedShippedParser();
  std::string document;
};

// Goal: under 40 us per export of the save, allocating only the returned text.
void BM_ShippedGeneratedSaveExport(benchmark::State& state) {
  ShippedSave save;
  TimeExports(state, [&] { return save.generated->ExportPlayerData(); });
}
BENCHMARK(BM_ShippedGeneratedSaveExport)->Unit(benchmark::kMicrosecond);

// Goal: under 150 us per import of the save into the held one (every element merges).
void BM_ShippedGeneratedSaveImport(benchmark::State& state) {
  ShippedSave save;
  TimeImports(state, [&] { return save.generated->ImportPlayerData(std::string_view(save.document)).Ok(); });
}
BENCHMARK(BM_ShippedGeneratedSaveImport)->Unit(benchmark::kMicrosecond);

// The game's own parser on the same save, for comparison.
void BM_GameParserSaveExport(benchmark::State& state) {
  ShippedSave save;
  TimeExports(state, [&] { return save.game->ExportPlayerData(); });
}
BENCHMARK(BM_GameParserSaveExport)->Unit(benchmark::kMicrosecond);

void BM_GameParserSaveImport(benchmark::State& state) {
  ShippedSave save;
  TimeImports(state, [&] { return save.game->ImportPlayerData(std::string_view(save.document)).Ok(); });
}
BENCHMARK(BM_GameParserSaveImport)->Unit(benchmark::kMicrosecond);

// Goal: a generator run over every shipped class under 50 ms.
void BM_GeneratorRunOverShippedClasses(benchmark::State& state) {
  logging::SetLevel(logging::Level::Warn);
  std::size_t lines = 0;
  for (auto _ : state) {
    orvane::tools::CloudDataParserGenerator generator;
    orvane::tools::ShippedParserGeneration::Configure(generator);
    lines = orvane::tools::ShippedParserGeneration::Generate(generator).size();
  }
  if (lines == 0) state.SkipWithError("the run failed");
  state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_GeneratorRunOverShippedClasses)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
