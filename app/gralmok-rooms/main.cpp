// The room server as a process: one server per region, each on its own UDP
// port, until SIGINT or SIGTERM.
//   gralmok-rooms --port 5055                 one region ("eu") on 5055
//   gralmok-rooms --port 5055 --regions eu,us one region per port from 5055 up
//   gralmok-rooms --region eu=5055 --region us=6000
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/CommandLine.hpp"
#include "log/Log.hpp"
#include "orvane/network/connection/NetworkCustomTypeForms.hpp"
#include "rooms/EnetClientTransport.hpp"
#include "rooms/EnetServerTransport.hpp"
#include "rooms/RoomServer.hpp"

namespace {

struct RegionPort {
  std::string name;
  long port = 0;
};

struct Options {
  long port = 5055;
  std::vector<std::string> regionList;
  std::vector<RegionPort> regions;
  std::string bind;
  long maxPeers = 4000;
  long maxRooms = 10000;
};

void Usage() {
  std::puts(
      "usage: gralmok-rooms [--port N] [--regions a,b,...] [--region NAME=PORT ...]\n"
      "                     [--bind HOST] [--max-peers N] [--max-rooms N]\n"
      "  --port N        first UDP port (default 5055)\n"
      "  --regions LIST  region names, one port each counting up from --port (default eu)\n"
      "  --region N=P    a region on a port of its own (repeatable)\n"
      "  --bind HOST     address to listen on (default all)");
}

bool Parse(int argc, char** argv, Options& o) {
  cli::CommandLine args("gralmok-rooms", argc, argv);
  while (args.Next()) {
    if (args.IsHelp()) {
      Usage();
      std::exit(0);
    }
    const char* v = args.Value();
    if (!v) return false;
    const std::string_view a = args.Option();
    if (a == "--port") {
      if (!cli::ParsePort(v, 1, o.port)) {
        args.Complain(std::string("bad port ") + v);
        return false;
      }
    } else if (a == "--regions") {
      std::string list = v;
      std::size_t start = 0;
      while (start <= list.size()) {
        const std::size_t comma = list.find(',', start);
        const std::string name =
            list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!name.empty()) o.regionList.push_back(name);
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
    } else if (a == "--region") {
      const char* eq = std::strchr(v, '=');
      RegionPort rp;
      if (!eq || eq == v || !cli::ParsePort(eq + 1, 1, rp.port)) {
        args.Complain(std::string("--region wants NAME=PORT, got ") + v);
        return false;
      }
      rp.name.assign(v, eq);
      o.regions.push_back(rp);
    } else if (a == "--bind") {
      o.bind = v;
    } else if (a == "--max-peers") {
      o.maxPeers = std::max(1L, std::atol(v));
    } else if (a == "--max-rooms") {
      o.maxRooms = std::max(1L, std::atol(v));
    } else {
      args.ComplainUnknown();
      Usage();
      return false;
    }
  }
  if (o.regions.empty()) {
    if (o.regionList.empty()) o.regionList.push_back("eu");
    long port = o.port;
    for (const auto& name : o.regionList) {
      if (port > 65535) {
        args.Complain("too many regions for the port range");
        return false;
      }
      o.regions.push_back({name, port++});
    }
  }
  return true;
}

// Set by SIGUSR1: print the counters on the next turn.
volatile std::sig_atomic_t statsAsked = 0;

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!Parse(argc, argv, opt)) return 2;

  struct Running {
    rooms::EnetServerTransport* transport;
    std::unique_ptr<rooms::RoomServer> server;
  };
  std::vector<Running> servers;
  for (const auto& r : opt.regions) {
    auto t = std::make_unique<rooms::EnetServerTransport>(static_cast<std::uint16_t>(r.port),
                                                          static_cast<std::size_t>(opt.maxPeers), opt.bind);
    if (!t->Ok()) {
      std::fprintf(stderr, "gralmok-rooms: cannot listen on port %ld for region %s\n", r.port,
                   r.name.c_str());
      return 1;
    }
    rooms::ServerDef def;
    def.region = r.name;
    def.maxPeers = static_cast<std::size_t>(opt.maxPeers);
    def.maxRooms = static_cast<std::size_t>(opt.maxRooms);
    def.customTypes = orvane::network::NetworkCustomTypeForms::All();
    rooms::EnetServerTransport* raw = t.get();
    servers.push_back({raw, std::make_unique<rooms::RoomServer>(def, std::move(t))});
    std::printf("gralmok-rooms: region %s on UDP port %u\n", r.name.c_str(), raw->Port());
  }
  std::fflush(stdout);

  const std::atomic<bool>& stop = cli::StopOnSignals();
  // SIGUSR1 asks for the counters while running.
  std::signal(SIGUSR1, [](int) { statsAsked = 1; });
  auto printStats = [&] {
    for (auto& s : servers) std::printf("gralmok-rooms: %s\n", s.server->StatsLine().c_str());
    std::fflush(stdout);
  };
  while (!stop) {
    if (statsAsked) {
      statsAsked = 0;
      printStats();
    }
    const auto turn = std::chrono::steady_clock::now();
    std::uint32_t wait = 100;
    bool busy = false;
    for (auto& s : servers) {
      s.server->Update();
      wait = std::min(wait, s.server->WaitMilliseconds());
      busy = busy || s.server->PeerCount() > 0;
    }
    // Idle, sleep on the first socket; with several regions the others are
    // served on the next turn, which comes within the time the busiest allows.
    servers.front().transport->EndTurn(turn, wait, busy);
  }
  std::printf("gralmok-rooms: stopping\n");
  for (auto& s : servers) s.server->Shutdown();
  printStats();
  servers.clear();
  return 0;
}
