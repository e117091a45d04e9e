/*
 * Times three pieces of the team code and counts their allocations: a frame of portals and portal
 * buttons, a team update, and a weighted difficulty pick. The first two build a room of connected
 * test phones, let it run for some simulated seconds, then measure inside the first phone's world;
 * the pick needs only an empty world and a list of records. Each benchmark reads the allocation
 * counter before and after its loop and reports the difference per iteration.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Button.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/common/characters/NetworkCharacterCache.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/game/animals/SpawnController.hpp"
#include "orvane/game/flow/GameModeManager.hpp"
#include "orvane/game/network/NetworkTeamPortalController.hpp"
#include "orvane/game/teams/OpenTeamPortalButton.hpp"
#include "orvane/game/teams/RoomDifficultyManager.hpp"
#include "orvane/game/teams/ScoreManager.hpp"
#include "orvane/game/teams/TeamController.hpp"
#include "orvane/game/teams/TeamLeaderController.hpp"
#include "orvane/game/teams/TeamManager.hpp"
#include "orvane/game/teams/TeamPortal.hpp"
#include "orvane/game/teams/TeamPortalButtonsMediator.hpp"
#include "orvane/game/teams/TeamPortalController.hpp"
#include "orvane/game/teams/TeamPortalMediator.hpp"
#include "orvane/game/teams/TeamSpawnController.hpp"
#include "orvane/game/teams/TeleportController.hpp"
#include "orvane/game/teams/UseTeamPortalButton.hpp"
#include "orvane/network/connection/NetworkCallbacks.hpp"
#include "orvane/network/connection/TeamProperty.hpp"
#include "rooms/NetworkViewComponent.hpp"
#include "tests/orvane/game/network/PortalScene.hpp"
#include "tests/platform/rooms/RoomsHarness.hpp"

namespace {

using namespace orvane;
using namespace orvane::gralmok;
using roomstest::TestClient;

// Phones in one player-against-player room; each has a character for every
// participant. The first creates the room.
struct Room {
  explicit Room(int phones) {
    for (int i = 0; i < phones; ++i) {
      TestClient& phone = h.AddClient("p" + std::to_string(i));
      h.Connect(phone);
      if (i == 0)
        phone->CreateRoom("arena", {});
      else
        phone->JoinRoom("arena");
      // Each phone is waited for before the next is added, so the room exists by the time the
      // second one asks to join it.
      h.StepUntil([&] { return phone->InRoom(); });
      this->phones.push_back(&phone);
    }
  }
  // Builds one character per participant in the given phone's world. It reads every phone's actor
  // number, so call it only once all of them are in the room.
  void Characters(TestClient& phone) {
    engine::World::Scope scope(*phone.world);
    for (TestClient* owner : phones) {
      engine::Object* c = engine::Object::Create("player");
      auto* view = c->AddComponent<rooms::NetworkViewComponent>();
      // The id depends on the owner alone, so the copies of one character carry the same id in
      // every phone's world: actor 2 gets 2001.
      view->SetViewID((*owner)->LocalActor() * 1000 + 1);
      view->SetOwner((*owner)->LocalActor());
      c->AddComponent<common::NetworkCharacterCache>();
      c->AddComponent<common::HealthController>();
    }
  }
  roomstest::Harness h;
  // Points at the clients that h handed out; the list owns none of them.
  std::vector<TestClient*> phones;
};

// Two phones, red and blue, each its team's leader, with the scene's teams,
// dens, teleports, portals (red's open for good) and portal buttons.
struct PortalScene {
  // The order matters: both worlds are built first, then the characters are placed and the start
  // of play is announced, and only then is the portal opened. The simulated seconds between the
  // steps let the phones take in what went before.
  PortalScene() : room(2) {
    for (TestClient* phone : room.phones) {
      room.Characters(*phone);
      engine::World::Scope scope(*phone->world);
      network::NetworkCallbacks::Instance();
      GameModeManager::Instance()->SetGameMode(GameMode::pvp);
      engine::Object* teams = engine::Object::Create("Teams");
      teams->AddComponent<TeamManager>();
      teams->AddComponent<ScoreManager>();
      teams->AddComponent<TeamController>();
      teams->AddComponent<TeamLeaderController>();
      portalstest::BuildPortalScene([](TeamPortalController& p) {
        // Both times are far longer than a run, so neither runs out while the loop is measured.
        p.portalDuration = 1e9f;
        p.createPortalCooldown = 1e9f;
      });
    }
    room.h.StepSeconds(2.0);
    for (TestClient* phone : room.phones) {
      engine::World::Scope scope(*phone->world);
      std::vector<common::CharacterCache*> characters;
      engine::FindAll(characters);
      // Characters are moved before the broadcast, so its listeners find them all at the origin.
      for (common::CharacterCache* c : characters) c->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
      common::Messenger<>::Broadcast("GameplayInitialized");
    }
    {
      TestClient& red = *room.phones[0];
      engine::World::Scope scope(*red.world);
      TeamPortalController::Instance()->OpenPortal(common::CharacterCaches::Instance()->GetPlayerCache());
    }
    room.h.StepSeconds(5.0);
    engine::World::Scope scope(*room.phones[0]->world);
    // Both pointers belong to the first phone's world. The scope opened here ends with the
    // constructor, so a benchmark must open that world's scope again before using them.
    portals = TeamPortalController::Instance();
    buttons = engine::FindFirst<TeamPortalButtonsMediator>();
  }
  Room room;
  TeamPortalController* portals = nullptr;
  TeamPortalButtonsMediator* buttons = nullptr;
};

void BM_PortalFrameTwoTeams(benchmark::State& state) {
  PortalScene scene;
  engine::World::Scope scope(*scene.room.phones[0]->world);
  // One unmeasured round, so that whatever is set up on first use is not charged to the loop.
  scene.portals->OnFrame();
  scene.buttons->RefreshButtons();
  const std::uint64_t before = bench::Allocations();
  std::int64_t n = 0;
  for (auto _ : state) {
    scene.portals->OnFrame();
    scene.buttons->RefreshButtons();
    ++n;
  }
  // The lower bound of 1 keeps the division valid if the loop never ran.
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(std::max<std::int64_t>(n, 1));
  // This counter and the next two are no measurements: they show the state the scene was in, so a
  // run whose portal was not open can be told from a good one.
  state.counters["red_open"] = scene.portals->PortalOf(Team::red)->IsOpen() ? 1 : 0;
  state.counters["use_shown"] =
      scene.buttons->usePortalButton->State() == UsePortalButtonState::normal ? 1 : 0;
  state.counters["open_state"] = static_cast<double>(scene.buttons->openPortalButton->State());
}
BENCHMARK(BM_PortalFrameTwoTeams);

void BM_UpdateTeams32Players(benchmark::State& state) {
  Room room(32);
  for (std::size_t i = 0; i < room.phones.size(); ++i) {
    TestClient& phone = *room.phones[i];
    engine::World::Scope scope(*phone.world);
    // Each phone sets the team of its own player, even indices red and odd ones blue, 16 of each.
    // The simulated second that follows gives the room time to carry these to the first phone,
    // whose manager is the one measured.
    network::TeamProperty::SetTeam(phone->LocalPlayer(), i % 2 == 0 ? Team::red : Team::blue);
  }
  room.h.StepSeconds(1.0);
  engine::World::Scope scope(*room.phones[0]->world);
  TeamManager* teams = TeamManager::Instance();
  teams->Initialize(GameMode::pvp);
  // The first update after Initialize stays outside the count, so the loop sees repeated updates
  // of unchanged teams.
  teams->UpdateTeams();
  const std::uint64_t before = bench::Allocations();
  std::int64_t n = 0;
  for (auto _ : state) {
    teams->UpdateTeams();
    ++n;
  }
  state.counters["allocs_per_update"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(std::max<std::int64_t>(n, 1));
  const TeamManager::Members* red = teams->MembersOf(Team::red);
  // Sixteen phones were set to red, so this figure tells whether their teams had reached the first
  // phone. A null list counts as zero members.
  state.counters["red_members"] = red ? static_cast<double>(red->size()) : 0.0;
}
BENCHMARK(BM_UpdateTeams32Players);

void BM_DifficultyPickAmong50(benchmark::State& state) {
  engine::World world;
  engine::World::Scope scope(world);
  std::vector<RoomDifficulty> records;
  for (int i = 0; i < 50; ++i) {
    RoomDifficulty record;
    record.id = i;
    // Switches off the multiples of 7, from 0 to 49, which leaves 42 of the 50 records enabled.
    record.isEnabled = i % 7 != 0;
    record.weight = 1.0f + static_cast<float>(i % 4);
    // Lower bounds run 1, 4, 7 up to 28, each with a span of 12. The level 12 used below falls
    // within the first four, 1 to 13 up to 10 to 22, so 20 records fit by level and 17 of those
    // are enabled.
    record.minLevel = 1 + (i % 10) * 3;
    record.maxLevel = record.minLevel + 12;
    // Ten records name their regions, and "eu", the one asked for below, is among them; the others
    // keep the default list.
    if (i % 5 == 0) record.availableRegions = {"eu", "us"};
    records.push_back(record);
  }
  RoomDifficultyManager* manager = RoomDifficultyManager::Instance();
  // A fixed answer, so the check costs next to nothing and is the same for every pick.
  manager->SetFlaggedCheck([] { return false; });
  // Counting starts without a warm-up round, so anything the first pick allocates once is spread
  // over the average.
  const std::uint64_t before = bench::Allocations();
  std::int64_t n = 0;
  int picked = 0;
  for (auto _ : state) {
    picked = manager->PickWeighted(records, 12, "eu");
    // Keeps the compiler from dropping a pick whose result is otherwise unused.
    benchmark::DoNotOptimize(picked);
    ++n;
  }
  state.counters["allocs_per_pick"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(std::max<std::int64_t>(n, 1));
}
BENCHMARK(BM_DifficultyPickAmong50);

}  // namespace

BENCHMARK_MAIN();
