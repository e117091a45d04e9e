// Animal ownership and state in a room of 8 phones: 300 virtual animals
// spread over a 400 m square, each phone's player walking a line through the
// middle so the players cross each other's areas, an animal active on a phone
// while it is within 80 m of that phone's player (about 40 on each), for
// 120 s of virtual time over the in-process transport (20 % of the unreliable
// packets lost, 200 ms each way). Each phone runs the ownership refresh over
// its active animals (every animal once per 2 s), gives up what leaves its
// range, and sends its owned animals' state blocks once a second. The
// players walk at 10, 2.5 and 1 m/s on average (the argument is the period
// of their walk): every animal that leaves its owner's range costs a give-up
// and a claim, so the request rate follows the walking speed.
// Figures: ownership requests per active animal per minute after a 20 s
// settling (goal under 1), the animals' state bytes per client per second
// (goal under 1 KB/s); and, alone, writing plus reading the blocks of 50
// owned animals with 4 shares each (goal under 20 µs, no allocation).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.hpp"
#include "bench/support/RoomPhone.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "orvane/common/characters/NetworkCharacterCache.hpp"
#include "orvane/network/NPCOwnershipManager.hpp"
#include "orvane/network/NetworkTime.hpp"
#include "orvane/network/NetworkVNPCList.hpp"
#include "orvane/network/NetworkVNPCSync.hpp"
#include "orvane/network/NetworkVirtualNPC.hpp"
#include "orvane/network/VNPCSyncBlock.hpp"
#include "orvane/network/connection/NetworkCallbacks.hpp"
#include "orvane/network/connection/NetworkCustomTypes.hpp"
#include "rooms/LoopbackNetwork.hpp"
#include "rooms/NetworkViewComponent.hpp"
#include "rooms/RoomClient.hpp"
#include "rooms/RoomServer.hpp"

using namespace orvane;

namespace {

constexpr float kDt = 1.0f / 60.0f;

common::CharacterCache* MakeAttacker(int viewId) {
  engine::Object* o = engine::Object::Create("attacker");
  auto* view = o->AddComponent<rooms::NetworkViewComponent>();
  view->SetViewID(viewId);
  view->SetOwner(viewId / 1000);
  return o->AddComponent<common::NetworkCharacterCache>();
}

void BM_WriteAndReadFiftyBlocks(benchmark::State& state) {
  engine::World writer;
  engine::World reader;
  std::vector<network::NetworkVirtualNPCPtr> written, read;
  for (engine::World* w : {&writer, &reader}) {
    engine::World::Scope scope(*w);
    std::vector<common::CharacterCache*> attackers;
    for (int k = 0; k < 4; ++k) attackers.push_back(MakeAttacker(2001 + 1000 * k));
    w->Step(0.0f);
    for (int id = 101; id < 151; ++id) {
      auto npc =
          std::make_shared<network::NetworkVirtualNPC>("Wolf", false, 0.5f, static_cast<std::int16_t>(id));
      npc->Level = 7;
      npc->StateTime = 100.0;
      for (common::CharacterCache* a : attackers)
        npc->DamageDealers()->push_back(
            {engine::Ref<common::CharacterCache>(a), common::DamageDealerShare(2001, 12.5f, 40.0f, false)});
      (w == &writer ? written : read).push_back(std::move(npc));
    }
  }
  rooms::Bytes bytes;
  bytes.reserve(50 * network::VNPCSyncBlock::Size(4));
  std::uint64_t allocations = 0;
  std::int64_t rounds = 0;
  for (auto _ : state) {
    const std::uint64_t before = bench::Allocations();
    {
      engine::World::Scope scope(writer);
      bytes.clear();
      for (const auto& npc : written) {
        const std::size_t at = bytes.size();
        bytes.resize(at + network::VNPCSyncBlock::SizeOf(*npc));
        network::VNPCSyncBlock::Write(*npc, npc->NetworkId(), bytes, at, 0.0);
      }
    }
    {
      engine::World::Scope scope(reader);
      benchmark::DoNotOptimize(network::NetworkVNPCSync::ReadAll(bytes, 0.0));
    }
    if (rounds++ > 0) allocations += bench::Allocations() - before;  // the first round grows the tables
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
  state.counters["allocations_per_round"] =
      rounds > 1 ? static_cast<double>(allocations) / static_cast<double>(rounds - 1) : 0.0;
}
BENCHMARK(BM_WriteAndReadFiftyBlocks)->Unit(benchmark::kMicrosecond);

constexpr int kPhones = 8;
constexpr int kAnimals = 300;
constexpr float kRange = 80.0f;
constexpr double kSeconds = 120.0;
constexpr double kSettle = 20.0;

struct Phone {
  std::unique_ptr<engine::World> world;
  std::unique_ptr<rooms::RoomClient> client;
  std::vector<network::NetworkVirtualNPCPtr> animals;
  std::vector<bool> active;
  std::vector<gralmok::VirtualNPC*> activeList;
  common::CharacterCache* instance = nullptr;
  network::NPCOwnershipManager* manager = nullptr;
  std::size_t cursor = 0;  // the refresh routine's place in its list
  double nextRefresh = 0.0;
};

glm::vec3 AnimalSpot(int k) {
  // A fixed scatter over the square, the same on every phone.
  const float x = std::fmod(static_cast<float>(k) * 137.508f, 400.0f);
  const float z = std::fmod(static_cast<float>(k) * 61.803f * 3.0f, 400.0f);
  return {x, 0.0f, z};
}

// Back and forth 150 m either side of the middle, once per `period` seconds:
// an average speed of 600 m / period.
glm::vec3 PlayerSpot(int phone, double t, double period) {
  const float angle = 3.14159265f * static_cast<float>(phone) / kPhones;
  const float along = 150.0f * static_cast<float>(std::sin(2.0 * 3.14159265 * t / period + phone));
  return {200.0f + along * std::cos(angle), 0.0f, 200.0f + along * std::sin(angle)};
}

void BM_EightPhonesCrossing(benchmark::State& state) {
  const double period = static_cast<double>(state.range(0));
  for (auto _ : state) {
    rooms::LoopbackNetwork net{23};
    rooms::FaultDef faults;
    faults.latency = 0.2;
    faults.loss = 0.2;
    net.SetFaults(faults);
    rooms::ServerDef def;
    def.region = "eu";
    rooms::RoomServer server(def, net.Listen("eu"));
    std::vector<std::unique_ptr<Phone>> phones;
    auto step = [&] {
      net.Advance(kDt);
      server.Update();
      for (auto& p : phones) p->world->Step(kDt);
    };
    auto stepUntil = [&](auto done) {
      for (int i = 0; i < 1200 && !done(); ++i) step();
    };
    for (int k = 0; k < kPhones; ++k) {
      auto phone = std::make_unique<Phone>();
      bench::OpenRoomPhone(net, k, phone->world, phone->client);
      phones.push_back(std::move(phone));
    }
    stepUntil([&] {
      for (auto& p : phones)
        if (!p->client->IsConnectedAndReady()) return false;
      return true;
    });
    for (int k = 0; k < kPhones; ++k) {
      if (k == 0)
        phones[0]->client->CreateRoom("arena", {});
      else
        phones[k]->client->JoinRoom("arena");
      stepUntil([&] { return phones[k]->client->InRoom(); });
    }
    for (auto& p : phones) {
      engine::World::Scope scope(*p->world);
      network::NetworkCallbacks::Instance();
      for (int k = 0; k < kAnimals; ++k) {
        auto npc = std::make_shared<network::NetworkVirtualNPC>("Wolf", false, 0.5f,
                                                                static_cast<std::int16_t>(101 + k));
        npc->Position = AnimalSpot(k);
        p->animals.push_back(std::move(npc));
      }
      p->active.assign(kAnimals, false);
      p->instance = engine::Object::Create("instance")->AddComponent<common::NetworkCharacterCache>();
      p->manager = engine::Object::Create("ownership")->AddComponent<network::NPCOwnershipManager>();
    }
    for (int i = 0; i < 60; ++i) step();

    double t = 0.0;
    double nextSync = 1.0;
    std::uint64_t requestsAtSettle = 0;
    double activeSum = 0.0;
    std::uint64_t activeSamples = 0;
    std::uint64_t stateBytes = 0;
    for (int frame = 0; t < kSeconds; ++frame) {
      t += kDt;
      const bool steady = t >= kSettle;
      if (steady && requestsAtSettle == 0)
        for (auto& p : phones) requestsAtSettle += p->manager->RequestCount();
      for (int k = 0; k < kPhones; ++k) {
        Phone& p = *phones[k];
        engine::World::Scope scope(*p.world);
        // Activation: what is within range of this phone's player.
        if (frame % 12 == 0) {
          const glm::vec3 me = PlayerSpot(k, t, period);
          for (int a = 0; a < kAnimals; ++a) {
            const glm::vec3 d = p.animals[a]->Position - me;
            const bool wanted = d.x * d.x + d.z * d.z < kRange * kRange;
            if (wanted == p.active[a]) continue;
            p.active[a] = wanted;
            network::NetworkVirtualNPC& npc = *p.animals[a];
            if (!wanted && npc.IsMine()) p.manager->RequestOwner(npc, network::NetworkVirtualNPC::kNoOwner);
            npc.Instance = wanted ? p.instance : nullptr;
          }
          p.activeList.clear();
          for (int a = 0; a < kAnimals; ++a)
            if (p.active[a]) p.activeList.push_back(p.animals[a].get());
          if (steady) {
            activeSum += static_cast<double>(p.activeList.size());
            ++activeSamples;
          }
        }
        // The refresh routine: one animal every refreshDelay / count seconds.
        if (t >= p.nextRefresh) {
          if (p.cursor >= p.activeList.size()) p.cursor = 0;
          if (!p.activeList.empty()) {
            p.manager->RefreshOwnership(static_cast<network::NetworkVirtualNPC*>(p.activeList[p.cursor++]));
            p.nextRefresh = t + p.manager->refreshDelay / static_cast<float>(p.activeList.size());
          }
        }
      }
      if (t >= nextSync) {
        nextSync += 1.0;
        for (auto& from : phones) {
          rooms::Bytes bytes;
          {
            engine::World::Scope scope(*from->world);
            const double now = network::NetworkTime::ServerTime(*from->world);
            for (gralmok::VirtualNPC* npc : from->activeList)
              if (static_cast<network::NetworkVirtualNPC*>(npc)->IsMine()) npc->StateTime = now;
            network::NetworkVNPCSync::WriteOwned(from->activeList, bytes,
                                                 network::NetworkTime::GameToServerTime(*from->world));
          }
          if (steady) stateBytes += bytes.size();
          for (auto& to : phones) {
            if (to == from) continue;
            engine::World::Scope scope(*to->world);
            network::NetworkVNPCSync::ReadAll(bytes, network::NetworkTime::GameToServerTime(*to->world));
          }
        }
      }
      step();
    }
    std::uint64_t requests = 0;
    for (auto& p : phones) requests += p->manager->RequestCount();
    const double minutes = (kSeconds - kSettle) / 60.0;
    const double activePerPhone = activeSamples ? activeSum / static_cast<double>(activeSamples) : 0.0;
    state.counters["active_per_phone"] = activePerPhone;
    state.counters["player_speed_m_per_s"] = 600.0 / period;
    state.counters["requests_per_active_animal_per_minute"] =
        static_cast<double>(requests - requestsAtSettle) / (activePerPhone * kPhones) / minutes;
    state.counters["state_bytes_per_client_per_second"] =
        static_cast<double>(stateBytes) / kPhones / (kSeconds - kSettle);
  }
}
BENCHMARK(BM_EightPhonesCrossing)->Arg(60)->Arg(240)->Arg(600)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
