// The init event a master sends a newcomer to a full room: eight players and
// forty packs, written into a fresh payload and read back. Goal: under 5 µs
// each; writing allocates the payload alone, reading nothing once warm.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "orvane/game/animals/GralGameDifficultyProvider.hpp"
#include "orvane/game/flow/InitEventHandler.hpp"
#include "orvane/network/connection/NpcTypeCodeTable.hpp"

namespace {

using orvane::gralmok::GralGameDifficultyProvider;
using orvane::gralmok::InitEventHandler;
using orvane::gralmok::PlayerInitRecord;
using orvane::network::NPCPackSpawnRecord;

// Members are built in declaration order: the world first, then the scope that takes it, so the
// constructor's body can create objects and reach instances in this world. Destruction runs the
// other way, ending the scope while its world still exists.
struct FullRoom {
  FullRoom() : scope(world) {
    // Both type names the packs below carry, Wolf and Rabbit, are in this table, which is filled
    // before any pack is written.
    orvane::network::NpcTypeCodeTable::SetNpcTypes({"Rabbit", "Wolf", "Boar", "Bear"});
    difficulty = engine::Object::Create("Difficulty")->AddComponent<GralGameDifficultyProvider>();
    difficulty->SetNpcsByTier({{{"Rabbit"}, {"Wolf", "Rabbit"}, {"Boar"}, {"Bear"}}});
    handler = InitEventHandler::Instance();
    for (int i = 0; i < 8; ++i) {
      PlayerInitRecord& p = players.emplace_back();
      p.ownerId = i + 1;
      // Owner 1 gets view id 1001 and owner 8 gets 8001, so no two players share an id.
      p.viewId = (i + 1) * 1000 + 1;
      p.position = {i * 3.5f, 0.05f, -i * 7.25f};
      p.name = "Player" + std::to_string(i);
      p.skin = "BasicSkin";
    }
    // Forty packs of three make 120 members. Even packs are rabbits and odd ones wolves. Member
    // ids run on without overlap: pack 0 has 100 to 102, pack 39 has 217 to 219. The flag is true
    // for the first member of each pack alone.
    for (int i = 0; i < 40; ++i) {
      NPCPackSpawnRecord& pack = packs.emplace_back();
      pack.AreaId = static_cast<std::uint8_t>(i);
      pack.TypeName = i % 2 ? "Wolf" : "Rabbit";
      for (int m = 0; m < 3; ++m)
        pack.Members.push_back({static_cast<std::int16_t>(100 + i * 3 + m), 0.5f, m == 0});
    }
  }
  engine::World world;
  engine::World::Scope scope;
  GralGameDifficultyProvider* difficulty = nullptr;
  InitEventHandler* handler = nullptr;
  std::vector<PlayerInitRecord> players;
  std::vector<NPCPackSpawnRecord> packs;
};

void Report(benchmark::State& state, std::uint64_t allocations, std::int64_t n, std::size_t bytes) {
  state.counters["allocs_per_event"] =
      static_cast<double>(allocations) / static_cast<double>(std::max<std::int64_t>(n, 1));
  state.counters["payload_bytes"] = static_cast<double>(bytes);
}

void BM_InitEventBuiltForEightPlayersAndFortyPacks(benchmark::State& state) {
  FullRoom room;
  std::size_t bytes = 0;
  // Read after the room is built, so the fixture's own allocations stay out of the count.
  const std::uint64_t before = bench::Allocations();
  std::int64_t n = 0;
  for (auto _ : state) {
    rooms::Bytes payload;  // each event is a payload of its own, handed to the room client
    InitEventHandler::Write(room.difficulty, room.players, room.packs, payload);
    // Kept outside the loop because the payload is gone when its iteration ends.
    bytes = payload.size();
    benchmark::DoNotOptimize(payload.data());
    ++n;
  }
  Report(state, bench::Allocations() - before, n, bytes);
}
BENCHMARK(BM_InitEventBuiltForEightPlayersAndFortyPacks);

void BM_InitEventParsedForEightPlayersAndFortyPacks(benchmark::State& state) {
  FullRoom room;
  rooms::Bytes payload;
  InitEventHandler::Write(room.difficulty, room.players, room.packs, payload);
  room.handler->Parse(payload);  // the handler's records grow once
  const std::uint64_t before = bench::Allocations();
  std::int64_t n = 0;
  bool ok = true;
  for (auto _ : state) {
    // Parse stands left of the && so that it still runs after an earlier failure; one failed pass
    // keeps ok false to the end.
    ok = room.handler->Parse(payload) && ok;
    ++n;
  }
  Report(state, bench::Allocations() - before, n, payload.size());
  // 1 needs every timed parse to succeed and the last one to leave all forty packs in the handler.
  state.counters["parsed"] = ok && room.handler->ParsedPacks().size() == 40 ? 1 : 0;
}
BENCHMARK(BM_InitEventParsedForEightPlayersAndFortyPacks);

}  // namespace
